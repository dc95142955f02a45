#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/core/error.h"
#include "platform/core/value.h"

namespace folha {

class TnClientDataSet;

/// The row of another table that a field refers to.
struct FieldLookup {
  std::string table;  ///< A table, or a join such as "FuncContrato JOIN FuncPessoa USING (CodigoFuncPessoa)".
  std::string keys;   ///< The columns, separated by ";", that the record and that table have in common.
};

/// A column of a data set that is built in memory or edited through a data module.
struct FieldDef {
  std::string name;
  ValueType type = ValueType::Null;  ///< Null takes any value as it comes.
  bool required = false;
  std::string label;   ///< The name shown to the user; the column's name when empty.
  Value defaultValue;  ///< What a new row starts with.
  FieldLookup lookup;
  std::function<Value()> calculation;  ///< Computes the value whenever it is read; it is never stored.
};

/// One column of a data set, showing the current row. It lives as long as the data set, also across
/// refreshes, and reads as null when there is no row.
class TField {
 public:
  TField(TnClientDataSet& dataSet, FieldDef definition, std::size_t column);
  TField(const TField&) = delete;
  TField& operator=(const TField&) = delete;

  const std::string& FieldName() const { return definition_.name; }
  const std::string& DisplayLabel() const;
  const FieldDef& Definition() const { return definition_; }
  FieldDef& Definition() { return definition_; }

  /// The reference holds until the data set is changed or refreshed.
  const Value& GetValue() const;
  /// What the row held when its editing began: null in a new row, the value itself while browsing.
  const Value& OldValue() const;
  bool IsNull() const { return GetValue().IsNull(); }
  int AsInteger() const { return GetValue().AsInteger(); }
  double AsFloat() const { return GetValue().AsFloat(); }
  bool AsBoolean() const { return GetValue().AsBoolean(); }
  Date AsDate() const { return GetValue().AsDate(); }
  DateTime AsDateTime() const { return GetValue().AsDateTime(); }
  std::string AsString() const { return GetValue().AsString(); }

  /// Stores a value in the row being edited, converted to the field's type. The zero date, and a blank
  /// text in a field that is no text, are stored as null.
  void SetValue(const Value& value);
  void Clear() { SetValue({}); }

 private:
  friend class TnClientDataSet;

  TnClientDataSet& dataSet_;
  FieldDef definition_;
  std::size_t column_;
  mutable Value calculated_;
};

/// Refuses the value of one field.
class EnField : public Exception {
 public:
  EnField(const TField& field, const std::string& message);
  ~EnField() override;

  const std::string& FieldName() const { return fieldName_; }

 private:
  std::string fieldName_;
};

}  // namespace folha
