/*
 * Runs SQL on the shared connection in two ways: queries that leave an open data set with the
 * caller, and direct calls that give back one value or a number of rows. The Pegar lookups build
 * their SELECT in SelectFrom and end in QueryValue, so they open no data set. Table and column
 * names become part of the text itself, while values travel beside it for binding.
 */
#include "platform/data/sql.h"

#include <cmath>

#include "platform/core/text.h"
#include "platform/data/connection_module.h"

namespace folha {
namespace {

/// Company codes start at 1.
constexpr std::string_view kNoCompany = "0";

// One body serves positional and named arguments, as Open is chosen by their type. The data set
// has its owner before it opens, so it is freed when Open throws.
template <typename Arguments>
Cursor OpenCursor(const SqlFragment& sql, const Arguments& arguments) {
  auto cursor = std::make_unique<TnClientDataSet>();
  cursor->SetCommandText(sql);
  cursor->Open(arguments);
  return cursor;
}

// A blank condition drops the WHERE too, which would be a syntax error with nothing after it. The
// values of the condition's `?` come along through the `+`.
SqlFragment SelectFrom(std::string_view table, std::string_view columns, const SqlFragment& condition) {
  const SqlFragment select = Format("SELECT %s FROM %s", {columns, table});
  return IsBlank(condition.Text()) ? select : select + " WHERE " + condition;
}

// Each quote inside the text is doubled, so D'Oeste becomes 'D''Oeste'.
std::string Quoted(std::string_view text) {
  if (text.find('\0') != std::string_view::npos) throw EConvertError("Texto inválido para um comando SQL.");
  return "'" + ReplaceAll(text, "'", "''") + "'";
}

}  // namespace

Cursor ExecutarSQL(const SqlFragment& sql, const Values& values) { return OpenCursor(sql, values); }
Cursor ExecutarSQL(const SqlFragment& sql, const TParams& params) { return OpenCursor(sql, params); }

void RefreshSQL(TnClientDataSet& dataSet, const Values& values) { dataSet.Open(values); }
void RefreshSQL(TnClientDataSet& dataSet, const TParams& params) { dataSet.Open(params); }

TnClientDataSet& OpenOrRefresh(Cursor& cursor, const SqlFragment& sql, const Values& values) {
  if (cursor) {
    // `sql` is not looked at here, so a caller whose text varies needs a separate cursor for each
    // text.
    RefreshSQL(*cursor, values);
  } else {
    cursor = ExecutarSQL(sql, values);
  }
  return *cursor;
}

Value QueryValue(const SqlFragment& sql, const Values& values) {
  const QueryResult result = SharedConnection().Query(sql, values);
  // A null found in the first row and the lack of a row look the same to the caller.
  return result.cells.empty() ? Value() : result.cells.front();
}

std::int64_t ExecutarSQLDireto(const SqlFragment& sql, const Values& values) {
  return SharedConnection().Execute(sql, values);
}

std::int64_t ExecutarSQLDireto(const SqlFragment& sql, const TParams& params) {
  return SharedConnection().Execute(sql, params);
}

const std::string& PegarSQL(std::string_view name) { return SharedConnection().Repository().Text(name); }

Value PegarValorCampo(std::string_view table, std::string_view column, const SqlFragment& condition,
                      const Values& values) {
  // The limit comes after the condition, which may therefore end in an ORDER BY to choose the row,
  // but may not bring a LIMIT of its own.
  return QueryValue(SelectFrom(table, column, condition) + " LIMIT 1", values);
}

bool PegarTemRegistro(std::string_view table, const SqlFragment& condition, const Values& values) {
  // Selecting the constant 1 makes null mean that no row was found, whatever the columns hold.
  return !PegarValorCampo(table, "1", condition, values).IsNull();
}

int PegarQtdRegistro(std::string_view table, const SqlFragment& condition, const Values& values) {
  // COUNT(*) gives a row holding 0 when nothing matches. That holds only while the condition has
  // no GROUP BY, which would leave just the first group's count.
  return PegarValorCampo(table, "COUNT(*)", condition, values).AsInteger();
}

std::string EmpresasGrupoCalculo(int group, std::string_view companies) {
  if (group == 0) return Trim(companies);

  // The group is the only named value. What FilterInterval adds stands right after a complete
  // condition, so it must be blank or start with its own AND.
  const Cursor members =
      ExecutarSQL("SELECT CodigoEmpresa FROM GrupoProcEmpresa WHERE CodigoGrupoProc = :Grupo" +
                      FilterInterval("CodigoEmpresa", companies) + " ORDER BY 1",
                  {group});
  std::vector<std::string> codes;
  for (const auto& member : *members) codes.push_back(member["CodigoEmpresa"].AsString());
  // Codes 3 and 7 give "3,7". An empty result may not stay blank, because a blank list stands for
  // no restriction.
  return codes.empty() ? std::string(kNoCompany) : Join(codes, ",");
}

DatabaseType PegarTipoCon() { return SharedConnection().Type(); }

std::string ValorParaSQL(const Value& value) {
  switch (value.Type()) {
    case ValueType::Null: return "NULL";
    case ValueType::Integer:
    case ValueType::Real: {
      if (!std::isfinite(value.AsFloat())) throw EConvertError("Número inválido para um comando SQL.");
      // Bare, a negative number after a minus sign would start a comment.
      const std::string number = ReplaceAll(value.AsString(), ",", ".");
      // The decimal comma is a point by now: 1,5 gives 1.5 and -1,5 gives (-1.5).
      return number.starts_with('-') ? "(" + number + ")" : number;
    }
    case ValueType::Date: return Quoted(FormatDateTime("yyyy-mm-dd", value.AsDate()));
    // In this mask nn stands for the minutes, as mm is the month.
    case ValueType::DateTime: return Quoted(FormatDateTime("yyyy-mm-dd hh:nn:ss", value.AsDateTime()));
    default: return Quoted(value.AsString());
  }
}

}  // namespace folha
