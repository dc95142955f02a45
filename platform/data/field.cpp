/*
 * Gives each column a handle on the current row of its data set. Reads come from the calculation,
 * the edited row or the stored row, while writes go only to the edited row.
 */
#include "platform/data/field.h"

#include "platform/data/data_set.h"

namespace folha {
namespace {

// Blank text becomes null before the switch, so two spaces put in an Integer field are stored as
// null and never parsed.
Value Converted(const Value& value, ValueType type) {
  if (value.IsNull() || type == ValueType::Null || type == ValueType::Blob) return value;
  if (value.Type() == ValueType::Text) {
    if (type == ValueType::Text) return value;
    if (IsBlank(value.View())) return {};
  }
  switch (type) {
    case ValueType::Boolean: return value.AsBoolean();
    case ValueType::Integer: return value.AsInt64();
    case ValueType::Real: return value.AsFloat();
    case ValueType::Date: return value.AsDate().IsZero() ? Value() : Value(value.AsDate());
    case ValueType::DateTime: return value.AsDate().IsZero() ? Value() : Value(value.AsDateTime());
    default: return value.AsString();
  }
}

}  // namespace

TField::TField(TnClientDataSet& dataSet, FieldDef definition, std::size_t column)
    : dataSet_(dataSet), definition_(std::move(definition)), column_(column) {}

const std::string& TField::DisplayLabel() const {
  return definition_.label.empty() ? definition_.name : definition_.label;
}

// A calculation wins even over the edited row. Its result is kept in calculated_ so that a
// reference can be returned, and the next read of this field overwrites it.
const Value& TField::GetValue() const {
  if (definition_.calculation && !dataSet_.IsEmpty()) return calculated_ = definition_.calculation();
  return dataSet_.IsEditing() ? dataSet_.editedRow_[column_] : dataSet_.StoredValue(column_);
}

const Value& TField::OldValue() const { return dataSet_.StoredValue(column_); }

void TField::SetValue(const Value& value) {
  if (!dataSet_.IsEditing()) {
    throw EDatabaseError("O campo '" + FieldName() + "' foi alterado fora do modo de edição.");
  }
  dataSet_.editedRow_[column_] = Converted(value, definition_.type);
  if (dataSet_.OnFieldChange) dataSet_.OnFieldChange(*this);
}

EnField::EnField(const TField& field, const std::string& message)
    : Exception(message), fieldName_(field.FieldName()) {}

EnField::~EnField() = default;

}  // namespace folha
