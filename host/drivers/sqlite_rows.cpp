/*
 * Carries values into a prepared statement and its rows back out. BindValues comes before the
 * first step; result.columns must be filled before AppendRow, which reads each cell by its storage
 * class and uses the declared type to settle what that class leaves open. SettleColumnTypes runs
 * over the gathered cells at the end, because a computed column shows its type only through them.
 */
#include "host/drivers/sqlite_rows.h"

#include <cmath>

#include "platform/core/number.h"
#include "platform/core/text.h"

namespace folha::host {
namespace {

int BindValue(sqlite3_stmt* statement, int position, const Value& value) {
  const std::string_view bytes = value.View();
  switch (value.Type()) {
    case ValueType::Boolean:
    case ValueType::Integer: return sqlite3_bind_int64(statement, position, value.AsInt64());
    case ValueType::Real: return sqlite3_bind_double(statement, position, value.AsFloat());
    case ValueType::Text:
      return sqlite3_bind_text64(statement, position, bytes.data(), bytes.size(), SQLITE_STATIC, SQLITE_UTF8);
    case ValueType::Date:
    case ValueType::DateTime:
      // The ISO string dies at the end of this line, so SQLite must copy it; the texts and blobs
      // of the caller are only borrowed.
      return sqlite3_bind_text(statement, position, ToIsoText(value.AsDateTime()).c_str(), -1,
                               SQLITE_TRANSIENT);
    case ValueType::Blob:
      return sqlite3_bind_blob64(statement, position, bytes.data(), bytes.size(), SQLITE_STATIC);
    default: return sqlite3_bind_null(statement, position);
  }
}

std::string_view ColumnBytes(sqlite3_stmt* statement, int column) {
  // The pointer comes before the size, as any conversion happens while fetching it. The bytes last
  // only until the statement is stepped, reset or finalized.
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
  return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

/// SQLite adds amounts in binary, where 0.1 + 0.2 misses 0.3 by a hair that a server never shows.
double WithoutDrift(double computed) {
  const double decimal = RoundValor(computed, 6);
  // A sum of 0.30000000000000004 is within 1e-10 of 0.3 and becomes 0.3, while a third differs
  // from 0.333333 by about 3e-7 and is kept whole. The second term widens the allowance for large
  // amounts, whose doubles lie further apart: at 1,000,000 it is 1.01e-8.
  return std::abs(decimal - computed) < 1e-10 + std::abs(computed) * 1e-14 ? decimal : computed;
}

/// Dates are stored as text, and only their spelling tells a computed one from any other text.
Value ReadText(std::string_view text, ValueType declared, TextPool& texts) {
  const auto moment = declared == ValueType::Text ? std::nullopt : FromIsoText(text);
  if (!moment) return texts.Share(text);
  // Midnight stays a DateTime only in a column declared so; elsewhere a moment with no time of day
  // is taken for a plain date.
  return declared == ValueType::DateTime || moment->seconds != 0 ? Value(*moment) : Value(moment->date);
}

Value ReadCell(sqlite3_stmt* statement, int column, ValueType declared, TextPool& texts) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: return sqlite3_column_int64(statement, column);
    case SQLITE_FLOAT: {
      const double number = sqlite3_column_double(statement, column);
      return declared == ValueType::Real ? number : WithoutDrift(number);
    }
    case SQLITE_TEXT: return ReadText(ColumnBytes(statement, column), declared, texts);
    case SQLITE_BLOB: return Value::Blob(ColumnBytes(statement, column));
    default: return {};
  }
}

ValueType Wider(ValueType column, ValueType cell) {
  // Other mixtures, such as text among integers, keep the type that the column already has.
  const bool widens = column == ValueType::Null ||
                      (column == ValueType::Integer && cell == ValueType::Real) ||
                      (column == ValueType::Date && cell == ValueType::DateTime);
  return widens ? cell : column;
}

}  // namespace

void BindValues(sqlite3_stmt* statement, std::span<const Value> values) {
  const int count = sqlite3_bind_parameter_count(statement);
  for (int index = 0; index < count; ++index) {
    const int status = BindValue(statement, index + 1, BoundValue(values, index));
    if (status != SQLITE_OK) ThrowDatabaseError(sqlite3_errstr(status));
  }
}

std::vector<TableColumn> DeclaredColumns(sqlite3_stmt* statement) {
  std::vector<TableColumn> columns;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    // A name that a subquery repeats comes out as "name:1".
    const std::string_view name = sqlite3_column_name(statement, column);
    // SQLite gives null here for an expression, which ends as an empty type, so SettleColumnTypes
    // can take it from the cells.
    const char* declaration = sqlite3_column_decltype(statement, column);
    columns.push_back(
        {UpperCase(name.substr(0, name.find(':'))), ParseSqlType(declaration ? declaration : "")});
  }
  return columns;
}

void AppendRow(sqlite3_stmt* statement, TextPool& texts, QueryResult& result) {
  for (int index = 0; const Column& column : result.columns) {
    // Cells lie row after row in one flat list, and SettleColumnTypes counts on each row having
    // one cell per column.
    result.cells.push_back(ReadCell(statement, index++, column.type, texts));
  }
}

void SettleColumnTypes(QueryResult& result) {
  const auto forEachOddCell = [&result](auto visit) {
    for (auto cell = result.cells.begin(); cell != result.cells.end();) {
      for (Column& column : result.columns) {
        if (cell->Type() != column.type && !cell->IsNull()) visit(column.type, *cell);
        ++cell;
      }
    }
  };

  bool mixed = false;
  forEachOddCell([&mixed](ValueType& type, const Value& cell) {
    // This must read the type before the next line widens it. For cells 10.5 and 0 in an untyped
    // column, the first sets Real without mixing; the 0 then differs from a known type, so the
    // second pass runs and makes it 0.0.
    mixed = mixed || type != ValueType::Null;
    type = Wider(type, cell.Type());
  });
  if (!mixed) return;

  forEachOddCell([](ValueType type, Value& cell) {
    if (type == ValueType::Real && cell.Type() == ValueType::Integer) cell = cell.AsFloat();
    if (type == ValueType::DateTime && cell.Type() == ValueType::Date) cell = cell.AsDateTime();
  });
}

}  // namespace folha::host
