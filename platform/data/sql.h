#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/data/code_list.h"
#include "platform/data/data_set.h"

// SQL on the shared connection. `sql` is a statement's text or the name of a repository statement, and
// its parameters are written `:name`. `Values` are bound to the distinct names in order of first
// appearance and must match their number; `TParams` are bound by name and may hold more.

namespace folha {

/// An open data set and its owner.
using Cursor = std::unique_ptr<TnClientDataSet>;

/// Runs a query, and returns its rows standing on the first.
Cursor ExecutarSQL(std::string_view sql, const Values& values = {});
Cursor ExecutarSQL(std::string_view sql, const TParams& params);

/// Runs the data set's statement again with new values; its fields, mappers and index stay.
void RefreshSQL(TnClientDataSet& dataSet, const Values& values);
void RefreshSQL(TnClientDataSet& dataSet, const TParams& params);

/// Opens `cursor` on the first call, and refreshes it on later ones with the statement of the first.
TnClientDataSet& OpenOrRefresh(Cursor& cursor, std::string_view sql, const Values& values = {});

/// The first column of a query's first row; null when there is no row.
Value QueryValue(std::string_view sql, const Values& values = {});

/// Runs a statement without a result, and returns the number of rows changed.
std::int64_t ExecutarSQLDireto(std::string_view sql, const Values& values = {});
std::int64_t ExecutarSQLDireto(std::string_view sql, const TParams& params);

/// The text of a repository statement.
const std::string& PegarSQL(std::string_view name);

/// A column or expression of the first row that meets the condition; null when none does.
Value PegarValorCampo(std::string_view table, std::string_view column, std::string_view condition,
                      const Values& values = {});
bool PegarTemRegistro(std::string_view table, std::string_view condition, const Values& values = {});
int PegarQtdRegistro(std::string_view table, std::string_view condition, const Values& values = {});

/// The companies of a processing group, as a code list, narrowed to `companies` unless that is blank.
/// Group 0 gives `companies` itself. When no company is left the list matches none.
std::string EmpresasGrupoCalculo(int group, std::string_view companies);

DatabaseType PegarTipoCon();

/// `:123`, a whole number, and `:'text'`, a text quoted as an SQL literal is, are values written in
/// place. The statement binds them, so that texts that differ in such values alone are one statement,
/// prepared once. A code list is written so, for it may change with every employee.
std::string WrittenValue(int number);
std::string WrittenValue(std::string_view text);

/// The value as an SQL literal, escaped. Prefer a bound value.
std::string ValorParaSQL(const Value& value);

}  // namespace folha
