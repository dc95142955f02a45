#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/data/code_list.h"
#include "platform/data/data_set.h"

// SQL on the shared connection. `sql` is a statement's text or the name of a repository statement, and
// its parameters are written `:name`; a condition built at run time brings its own values (SqlFragment).
// `Values` are bound to the distinct names in order of first appearance and must match their number;
// `TParams` are bound by name and may hold more.

namespace folha {

/// An open data set and its owner.
using Cursor = std::unique_ptr<TnClientDataSet>;

/// Runs a query, and returns its rows standing on the first.
Cursor ExecutarSQL(const SqlFragment& sql, const Values& values = {});
Cursor ExecutarSQL(const SqlFragment& sql, const TParams& params);

/// Runs the data set's statement again with new values; its fields, mappers and index stay.
void RefreshSQL(TnClientDataSet& dataSet, const Values& values);
void RefreshSQL(TnClientDataSet& dataSet, const TParams& params);

/// Opens `cursor` on the first call, and refreshes it on later ones with the statement of the first.
TnClientDataSet& OpenOrRefresh(Cursor& cursor, const SqlFragment& sql, const Values& values = {});

/// The first column of a query's first row; null when there is no row.
Value QueryValue(const SqlFragment& sql, const Values& values = {});

/// Runs a statement without a result, and returns the number of rows changed.
std::int64_t ExecutarSQLDireto(const SqlFragment& sql, const Values& values = {});
std::int64_t ExecutarSQLDireto(const SqlFragment& sql, const TParams& params);

/// The text of a repository statement.
const std::string& PegarSQL(std::string_view name);

/// A column or expression of the first row that meets the condition; null when none does.
Value PegarValorCampo(std::string_view table, std::string_view column, const SqlFragment& condition,
                      const Values& values = {});
bool PegarTemRegistro(std::string_view table, const SqlFragment& condition, const Values& values = {});
int PegarQtdRegistro(std::string_view table, const SqlFragment& condition, const Values& values = {});

/// The companies of a processing group, as a code list, narrowed to `companies` unless that is blank.
/// Group 0 gives `companies` itself. When no company is left the list matches none.
std::string EmpresasGrupoCalculo(int group, std::string_view companies);

DatabaseType PegarTipoCon();

/// The value as an SQL literal, escaped. Prefer a bound value.
std::string ValorParaSQL(const Value& value);

}  // namespace folha
