/*
 * Cuts SQL into tokens, finds the parts that a dialect changes, and puts the statement together
 * again. Edits are kept beside a token and never add or remove one, so positions and ranges found
 * earlier stay valid. The searches by structure rest on Find, which skips nested parentheses.
 */
#include "host/drivers/sql_text.h"

#include <algorithm>
#include <utility>

#include "platform/core/text.h"

namespace folha::host {

// Blanks after the last token are dropped. With no tokens, Size() - 1 wraps to a position outside
// the text, which matches no semicolon.
SqlText::SqlText(std::string_view sql) {
  SqlScanner scanner(sql);
  for (auto space = scanner.TakeSpace(); !scanner.AtEnd(); space = scanner.TakeSpace()) {
    const auto [kind, text] = scanner.TakeToken();
    tokens_.push_back({.kind = kind, .space = space, .text = text});
  }
  while (Is(Size() - 1, ";")) tokens_.pop_back();
}

bool SqlText::Is(std::size_t at, std::string_view text) const { return SameText(Text(at), text); }

bool SqlText::IsAny(std::size_t at, std::initializer_list<std::string_view> texts) const {
  return std::ranges::any_of(texts, [&](std::string_view text) { return Is(at, text); });
}

std::size_t SqlText::Find(std::size_t at, std::initializer_list<std::string_view> texts) const {
  for (int depth = 0; at < Size(); ++at) {
    // Tested before the depth changes, so an opening parenthesis can itself be sought. In "A (B,
    // C), D" a comma is found at token 6, not 3.
    if (depth == 0 && (Is(at, ")") || IsAny(at, texts))) return at;
    if (Kind(at) == TokenKind::Symbol) depth += Is(at, "(") - Is(at, ")");
  }
  return Size();
}

std::vector<TokenRange> SqlText::Items(TokenRange range) const {
  std::vector<TokenRange> items;
  while (range.begin < range.end) {
    // Find knows nothing of the range and may run past its end, as it does after the last item.
    const std::size_t end = std::min(Find(range.begin, {","}), range.end);
    if (end > range.begin) items.push_back({range.begin, end});
    range.begin = end + 1;
  }
  return items;
}

std::vector<TokenRange> SqlText::TableDefinitions() const {
  // CREATE TABLE ... AS stops at AS, and CREATE INDEX has no TABLE before its parenthesis; both
  // give no items.
  const std::size_t open = Find(0, {"(", "AS"});
  if (!Is(0, "CREATE") || Find(0, {"TABLE"}) > open || !Is(open, "(")) return {};
  return Items(Inside(open));
}

std::vector<TokenRange> SqlText::Assignments() const {
  // Without an UPDATE or SET, the range begins past its end, and Items returns nothing.
  const std::size_t first = Find(Find(0, {"UPDATE"}), {"SET"}) + 1;
  return Items({first, Find(first, {"WHERE", "FROM", "RETURNING"})});
}

void SqlText::Replace(std::size_t at, std::string text) { tokens_.at(at).replacement = std::move(text); }

void SqlText::Wrap(TokenRange range, std::string_view before, std::string_view after) {
  // Around an empty range, the closing text would land before the opening one.
  if (range.begin >= range.end) return;
  tokens_.at(range.begin).before.insert(0, before);
  tokens_.at(range.end - 1).after += after;
}

std::string SqlText::Render() const {
  std::string sql;
  for (const Token& token : tokens_) {
    sql.append(token.space).append(token.before);
    // An empty replacement still counts as one: DropTableOfTarget removes tokens that way.
    sql.append(token.replacement ? *token.replacement : token.text).append(token.after);
  }
  return sql;
}

std::size_t DropTableOfTarget(SqlText& sql, TokenRange assignment) {
  if (!sql.Is(assignment.begin + 1, ".")) return assignment.begin;
  sql.Replace(assignment.begin, "");
  sql.Replace(assignment.begin + 1, "");
  return assignment.begin + 2;
}

std::vector<std::string_view> SplitScript(std::string_view script) {
  std::vector<std::string_view> statements;
  bool inStatement = false;
  SqlScanner scanner(script);
  for (scanner.TakeSpace(); !scanner.AtEnd(); scanner.TakeSpace()) {
    const std::string_view token = scanner.TakeToken().second;
    if (token == ";") {
      inStatement = false;
    } else if (std::exchange(inStatement, true)) {
      // Stretches the view to the end of this token, taking in the blanks and comments between.
      statements.back() = {statements.back().data(), token.data() + token.size()};
    } else {
      statements.push_back(token);
    }
  }
  return statements;
}

}  // namespace folha::host
