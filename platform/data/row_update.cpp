#include "platform/data/row_update.h"

#include "platform/data/sql.h"

namespace folha {
namespace {

/// Collects the values of a statement while its text is put together.
class Bindings {
 public:
  std::string Bind(const Value& value) {
    values_.push_back(value);
    return ":p" + std::to_string(values_.size());
  }
  std::int64_t Run(const std::string& sql) const { return ExecutarSQLDireto(sql, values_); }

 private:
  Values values_;
};

std::string KeyCondition(std::string_view key, const TParams& row, Bindings& bindings) {
  std::vector<std::string> terms;
  for (const std::string& column : Split(key, ';')) {
    terms.push_back(column + " = " + bindings.Bind(row[column]));
  }
  return Join(terms, " AND ");
}

/// Null columns are left to the table's defaults.
std::int64_t Insert(std::string_view table, const TParams& row) {
  Bindings bindings;
  std::vector<std::string> columns;
  std::vector<std::string> parameters;
  for (const auto& [column, value] : row) {
    if (value.IsNull()) continue;
    columns.push_back(column);
    parameters.push_back(bindings.Bind(value));
  }
  return bindings.Run(
      Format("INSERT INTO %s (%s) VALUES (%s)", {table, Join(columns, ", "), Join(parameters, ", ")}));
}

std::int64_t Modify(std::string_view table, std::string_view key, const TParams& before,
                    const TParams& after) {
  Bindings bindings;
  std::vector<std::string> assignments;
  for (const auto& [column, value] : after) {
    if (value != before[column]) assignments.push_back(column + " = " + bindings.Bind(value));
  }
  if (assignments.empty()) return 1;
  const std::string condition = KeyCondition(key, before, bindings);
  return bindings.Run(Format("UPDATE %s SET %s WHERE %s", {table, Join(assignments, ", "), condition}));
}

std::int64_t Delete(std::string_view table, std::string_view key, const TParams& row) {
  Bindings bindings;
  const std::string condition = KeyCondition(key, row, bindings);
  return bindings.Run(Format("DELETE FROM %s WHERE %s", {table, condition}));
}

}  // namespace

RowUpdate::RowUpdate(TParams before, TParams after) : before_(std::move(before)), after_(std::move(after)) {}

UpdateKind RowUpdate::Kind() const {
  if (before_.IsEmpty()) return UpdateKind::Insert;
  return after_.IsEmpty() ? UpdateKind::Delete : UpdateKind::Modify;
}

const Value& RowUpdate::operator[](std::string_view column) const {
  return after_.IsEmpty() ? before_[column] : after_[column];
}

void RowUpdate::WriteTo(std::string_view table, std::string_view key) const {
  const std::int64_t rows = Kind() == UpdateKind::Insert   ? Insert(table, after_)
                            : Kind() == UpdateKind::Modify ? Modify(table, key, before_, after_)
                                                           : Delete(table, key, before_);
  if (rows == 0) throw EDatabaseError("Registro não encontrado ou alterado por outro usuário.");
}

}  // namespace folha
