#include "host/drivers/postgres_dialect.h"

#include <optional>

#include "host/drivers/sql_text.h"
#include "platform/core/number.h"
#include "platform/core/text.h"

namespace folha::host {
namespace {

std::optional<Slot> SlotAt(const SqlText& sql, std::size_t at) {
  if (sql.Is(at, "CURRENT_DATE")) return Slot{Slot::Source::Today};
  if (sql.Is(at, "CURRENT_TIMESTAMP")) return Slot{Slot::Source::Now};
  if (sql.Kind(at) != TokenKind::Parameter) return std::nullopt;
  return Slot{.index = static_cast<std::size_t>(StrToIntDef(sql.Text(at).substr(1)) - 1),
              .onlyTested = sql.Is(at + 1, "IS") && (sql.Is(at + 2, "NULL") || sql.Is(at + 3, "NULL"))};
}

std::vector<Slot> RewriteParameters(SqlText& sql) {
  std::vector<Slot> slots;
  for (std::size_t at = 0; at < sql.Size(); ++at) {
    if (const auto slot = SlotAt(sql, at)) {
      slots.push_back(*slot);
      sql.Replace(at, "$" + std::to_string(slots.size()));
    }
  }
  return slots;
}

/// Whether a value stands among those tokens.
bool HoldsParameter(const SqlText& sql, TokenRange range) {
  for (std::size_t at = range.begin; at < range.end; ++at) {
    if (sql.Kind(at) == TokenKind::Parameter) return true;
  }
  return false;
}

/// Whether a value stands at either end of a BETWEEN, as in "COMPET BETWEEN $1 AND $2".
bool BoundsARange(const SqlText& sql) {
  for (std::size_t at = 0; at < sql.Size(); ++at) {
    if (!sql.Is(at, "BETWEEN")) continue;
    const std::size_t conjunction = sql.Find(at + 1, {"AND"});
    const std::size_t upper = conjunction + 1;
    const std::size_t end = sql.Is(upper + 1, "(") ? sql.Inside(upper + 1).end + 1 : upper + 1;
    if (HoldsParameter(sql, {at + 1, end})) return true;
  }
  return false;
}

/// The name of the column that the word at `at` begins, as in "FC.CODIGOEMPRESA", and that at `at` ends.
std::string_view ColumnFrom(const SqlText& sql, std::size_t at) {
  while (sql.Is(at + 1, ".") && sql.Kind(at + 2) == TokenKind::Word) at += 2;
  return sql.Text(at);
}

/// Whether a column is compared for equality with a value, as a key is: "CODIGOFUNCCONTR = $1". The company
/// alone looks nothing up: most rows of a database are of one company, so a range bounded besides it, such
/// as a selection's contracts, still makes a plan of its own values.
bool LooksUpByAValue(const SqlText& sql) {
  for (std::size_t at = 1; at + 1 < sql.Size(); ++at) {
    if (!sql.Is(at, "=")) continue;
    const TokenKind before = sql.Kind(at - 1);
    const TokenKind after = sql.Kind(at + 1);
    std::string_view column;
    if (before == TokenKind::Word && after == TokenKind::Parameter) column = sql.Text(at - 1);
    if (before == TokenKind::Parameter && after == TokenKind::Word) column = ColumnFrom(sql, at + 1);
    if (!column.empty() && !SameText(column, "CODIGOEMPRESA")) return true;
  }
  return false;
}

/// A list that SQLite reads with json_each, PostgreSQL reads with this, as texts.
void RewriteJsonLists(SqlText& sql) {
  for (std::size_t at = 0; at < sql.Size(); ++at) {
    if (!sql.Is(at, "json_each") || !sql.Is(at + 1, "(")) continue;
    sql.Replace(at, "json_array_elements_text");
    sql.Wrap(sql.Inside(at + 1), "CAST(", " AS JSON)");
  }
}

void RewriteColumnTypes(SqlText& sql, bool collate) {
  for (const TokenRange column : sql.TableDefinitions()) {
    const std::size_t type = column.begin + 1;
    if (sql.Is(type, "BLOB")) {
      sql.Replace(type, "BYTEA");
    } else if (collate && sql.IsAny(type, {"VARCHAR", "CHAR", "TEXT"})) {
      const std::size_t last = sql.Is(type + 1, "(") ? sql.Inside(type + 1).end : type;
      sql.Wrap({type, last + 1}, "", " COLLATE " + std::string(kReadingCollation));
    }
  }
}

}  // namespace

PostgresSql ToPostgresDialect(std::string_view statement, bool collate) {
  SqlText sql(statement);
  PostgresSql rewritten{.controlsTransaction =
                            sql.IsAny(0, {"BEGIN", "COMMIT", "ROLLBACK", "SAVEPOINT", "RELEASE"})};
  if (sql.Is(0, "CREATE")) {
    RewriteColumnTypes(sql, collate);
  } else {
    rewritten.planDependsOnValues = BoundsARange(sql) && !LooksUpByAValue(sql);
    rewritten.slots = RewriteParameters(sql);
    RewriteJsonLists(sql);
    for (const TokenRange assignment : sql.Assignments()) DropTableOfTarget(sql, assignment);
  }
  rewritten.text = sql.Render();
  return rewritten;
}

}  // namespace folha::host
