/*
 * Turns one SQL statement into SQLite's dialect by replacing and wrapping its tokens, then
 * rendering them. ToSqliteDialect picks the passes by the first word: a CREATE only has column
 * types renamed, a query or a change goes through the other passes, and anything else is just
 * rendered. The passes share one SqlText, so their order matters: values must be wrapped for
 * storage before the parameters are looked at. Column types come from the caller's lookup and
 * travel as plain numbers inside the calls that are written into the text.
 */
#include "host/drivers/sqlite_dialect.h"

#include <algorithm>

#include "host/drivers/cells.h"
#include "host/drivers/sql_text.h"
#include "platform/core/text.h"

namespace folha::host {
namespace {

/// What follows the value in a call of folha_cast or folha_store.
std::string TypeArguments(SqlType type) {
  return Format(", %d, %d, %d", {type.values, type.size, type.scale});
}

// CAST(x AS VARCHAR(10)) becomes folha_cast(x, t, 10, 0), where t is the number of
// ValueType::Text. AS gives way to the arguments and the tokens of the type are blanked rather
// than removed, so positions found earlier still hold. A type that ParseSqlType does not know
// leaves the cast to SQLite.
void RewriteCast(SqlText& sql, std::size_t at) {
  const std::size_t as = sql.Find(at + 2, {"AS"});
  const std::size_t close = sql.Inside(at + 1).end;

  std::string declaration;
  for (std::size_t i = as + 1; i < close; ++i) declaration.append(sql.Text(i)).append(" ");
  const SqlType type = ParseSqlType(declaration);
  if (type.values == ValueType::Null) return;

  sql.Replace(at, "folha_cast");
  sql.Replace(as, TypeArguments(type));
  for (std::size_t i = as + 1; i < close; ++i) sql.Replace(i, "");
}

void RewriteDateLiteral(SqlText& sql, std::size_t at) {
  const std::string_view quoted = sql.Text(at);
  const auto moment = FromIsoText(quoted.substr(1, quoted.size() - 2));
  if (!moment) return;

  sql.Replace(at, "'" + ToIsoText(*moment) + "'");
  // SQLite has no DATE '...' literal, so the word goes. Position at - 1 exists because the
  // statement's first token is one of the words that ToSqliteDialect matched.
  if (sql.IsAny(at - 1, {"DATE", "TIMESTAMP"})) sql.Replace(at - 1, "");
}

void RewriteExpressions(SqlText& sql) {
  for (std::size_t at = 0; at < sql.Size(); ++at) {
    if (sql.Kind(at) == TokenKind::String) {
      RewriteDateLiteral(sql, at);
    } else if (sql.Is(at, "CAST") && sql.Is(at + 1, "(")) {
      RewriteCast(sql, at);
    } else if (sql.Is(at, "EXTRACT") && sql.Is(at + 3, "FROM")) {
      // EXTRACT(YEAR FROM day) becomes folha_extract('YEAR', day). The field is put in upper case
      // because Extract compares it exactly.
      sql.Replace(at, "folha_extract");
      sql.Replace(at + 2, "'" + UpperCase(sql.Text(at + 2)) + "'");
      sql.Replace(at + 3, ",");
    } else if (sql.Is(at, "CURRENT_DATE")) {
      sql.Replace(at, "folha_today()");
    } else if (sql.Is(at, "CURRENT_TIMESTAMP")) {
      sql.Replace(at, "folha_now()");
    }
  }
}

void WrapStored(SqlText& sql, TokenRange value, SqlType type) {
  if (type.values != ValueType::Null) sql.Wrap(value, "folha_store(", TypeArguments(type) + ")");
}

SqlType TypeOf(const std::vector<TableColumn>& columns, std::string_view name) {
  const auto found =
      std::ranges::find_if(columns, [&](const auto& column) { return SameText(column.name, name); });
  // A name that is not among the columns gets an empty type, and WrapStored then leaves its value
  // alone.
  return found == columns.end() ? SqlType{} : found->type;
}

void RewriteAssignments(SqlText& sql, const std::vector<TableColumn>& columns) {
  for (const TokenRange item : sql.Assignments()) {
    const std::size_t name = DropTableOfTarget(sql, item);
    if (sql.Is(name + 1, "=")) WrapStored(sql, {name + 2, item.end}, TypeOf(columns, sql.Text(name)));
  }
}

/// The rows of a select are named and selected again, since its own columns may be a star or a union.
void RewriteInsertedSelect(SqlText& sql, TokenRange select, const std::vector<SqlType>& types) {
  std::vector<std::string> names;
  std::vector<std::string> stored;
  for (const SqlType type : types) {
    const std::string& name = names.emplace_back("c" + std::to_string(names.size()));
    stored.push_back(type.values == ValueType::Null ? name
                                                    : "folha_store(" + name + TypeArguments(type) + ")");
  }
  // With a second column that has no type, the outer select reads folha_store(c0, ...), c1 FROM
  // folha_rows WHERE TRUE. Without that WHERE, SQLite would take the ON of a following ON CONFLICT
  // for a join condition.
  sql.Wrap(select, " WITH folha_rows(" + Join(names, ", ") + ") AS (",
           ") SELECT " + Join(stored, ", ") + " FROM folha_rows WHERE TRUE");
}

void RewriteInsertedRows(SqlText& sql, std::size_t at, const std::vector<TableColumn>& columns) {
  std::vector<SqlType> types;
  if (sql.Is(at, "(")) {
    const TokenRange names = sql.Inside(at);
    for (const TokenRange name : sql.Items(names)) types.push_back(TypeOf(columns, sql.Text(name.begin)));
    at = names.end + 1;
  } else {
    for (const TableColumn& column : columns) types.push_back(column.type);
  }

  const std::size_t tail = sql.Find(at, {"CONFLICT", "RETURNING"});
  // The search stops at CONFLICT; the ON one token before it must stay outside the rows too.
  const std::size_t end = sql.Is(tail, "CONFLICT") ? tail - 1 : tail;
  if (sql.IsAny(at, {"SELECT", "WITH"})) {
    RewriteInsertedSelect(sql, {at, end}, types);
  } else if (sql.Is(at, "VALUES")) {
    for (const TokenRange row : sql.Items({at + 1, end})) {
      const auto values = sql.Items(sql.Inside(row.begin));
      for (std::size_t i = 0; i < std::min(values.size(), types.size()); ++i) {
        WrapStored(sql, values[i], types[i]);
      }
    }
  }
}

void RewriteStoredValues(SqlText& sql, const TableLookup& columnsOf) {
  // The verb is searched for because a WITH or an EXPLAIN may stand before it. A statement with
  // neither verb leaves before the lookup is called.
  const std::size_t verb = sql.Find(0, {"INSERT", "UPDATE"});
  const bool inserts = sql.Is(verb, "INSERT");
  if (!inserts && !sql.Is(verb, "UPDATE")) return;

  const std::size_t table = inserts ? sql.Find(verb, {"INTO"}) + 1 : verb + 1;
  const auto columns = columnsOf(sql.Text(table));
  if (inserts) RewriteInsertedRows(sql, table + 1, columns);
  RewriteAssignments(sql, columns);
}

void RewriteOrder(SqlText& sql, std::size_t first) {
  const std::size_t end = sql.Find(first, {"LIMIT", "OFFSET", "ROWS", "RANGE", "RETURNING"});
  for (const TokenRange term : sql.Items({first, end})) {
    // In "name DESC NULLS LAST", last steps back over NULLS LAST and then DESC, so COLLATE lands
    // right after name. Without NULLS, "name DESC" gains NULLS FIRST and "name" gains NULLS LAST,
    // the reverse of SQLite's default, which takes null as the smallest value.
    const bool placesNulls = sql.Is(term.end - 2, "NULLS");
    std::size_t last = term.end - (placesNulls ? 3 : 1);
    const bool descending = sql.Is(last, "DESC");
    if (descending || sql.Is(last, "ASC")) --last;

    sql.Wrap({term.begin, last + 1}, "", " COLLATE folha_reading");
    if (!placesNulls) sql.Wrap(term, "", descending ? " NULLS FIRST" : " NULLS LAST");
  }
}

void RewriteOrders(SqlText& sql) {
  for (std::size_t at = 0; at < sql.Size(); ++at) {
    if (sql.Is(at, "ORDER") && sql.Is(at + 1, "BY")) RewriteOrder(sql, at + 2);
  }
}

/// Left to sort a union by a collation itself, SQLite loses track of the GROUP BY of its last member.
void NestSortedUnion(SqlText& sql) {
  const std::size_t order = sql.Find(0, {"ORDER"});
  if (sql.Is(0, "SELECT") && sql.Is(order, "ORDER") && sql.Find(0, {"UNION"}) < order) {
    sql.Wrap({0, order}, "SELECT * FROM (", ")");
  }
}

void RewriteParameters(SqlText& sql) {
  const auto compares = [&](std::size_t at) {
    return sql.IsAny(at, {"=", "<>", "!=", "<", "<=", ">", ">=", "BETWEEN"});
  };
  for (std::size_t at = 0; at < sql.Size(); ++at) {
    if (sql.Kind(at) != TokenKind::Parameter) continue;

    const std::string parameter = "?" + std::string(sql.Text(at).substr(1));
    // In "x BETWEEN $1 AND $2" the first parameter follows BETWEEN and the second follows AND, so
    // both are wrapped. A value assigned in a SET follows an = as well, and IsWrapped keeps one
    // that is already inside folha_store out of this.
    const bool compared =
        !sql.IsWrapped(at) && (compares(at - 1) || compares(at + 1) || sql.Is(at - 1, "AND"));
    sql.Replace(at, compared ? "folha_operand(" + parameter + ")" : parameter);
  }
}

/// SQLite wants the AS before the alias of the table that is changed.
void RewriteTargetAlias(SqlText& sql) {
  // The alias is token 2 in UPDATE t a SET and token 3 in DELETE FROM t a WHERE. Without an alias,
  // SET or WHERE stands there itself, and the token after it fails the test below.
  const std::size_t alias = sql.Is(0, "UPDATE") ? 2 : 3;
  if (sql.IsAny(0, {"UPDATE", "DELETE"}) && sql.Kind(alias) == TokenKind::Word &&
      sql.IsAny(alias + 1, {"SET", "WHERE"})) {
    sql.Wrap({alias, alias + 1}, "AS ", "");
  }
}

void RewriteColumnTypes(SqlText& sql) {
  for (const TokenRange column : sql.TableDefinitions()) {
    const std::size_t type = column.begin + 1;
    // Only the word changes: the size in parentheses stays in the file, where ParseSqlType can
    // read it back.
    if (sql.IsAny(type, {"NUMERIC", "DECIMAL"})) sql.Replace(type, std::string(kStoredNumeric));
  }
}

}  // namespace

std::string ToSqliteDialect(std::string_view statement, const TableLookup& columnsOf) {
  SqlText sql(statement);
  if (sql.Is(0, "CREATE")) {
    // What stays in the file calls nothing of ours, so that any SQLite tool can open it.
    RewriteColumnTypes(sql);
  } else if (sql.IsAny(0, {"SELECT", "WITH", "INSERT", "UPDATE", "DELETE", "EXPLAIN"})) {
    RewriteExpressions(sql);
    RewriteOrders(sql);
    RewriteStoredValues(sql, columnsOf);
    RewriteTargetAlias(sql);
    RewriteParameters(sql);
    NestSortedUnion(sql);
  }
  return sql.Render();
}

}  // namespace folha::host
