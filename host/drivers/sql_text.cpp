#include "host/drivers/sql_text.h"

#include <algorithm>
#include <utility>

#include "platform/core/text.h"

namespace folha::host {
namespace {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

constexpr bool IsWordCharacter(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
         static_cast<unsigned char>(c) >= 0x80;
}

/// Cuts a text into tokens, one at a time.
class Scanner {
 public:
  explicit Scanner(std::string_view sql) : rest_(sql) {}

  bool AtEnd() const { return rest_.empty(); }

  std::string_view TakeSpace() {
    std::size_t size = 0;
    while (size < rest_.size()) {
      if (rest_.substr(size).starts_with("--")) {
        size = After("\n", size);
      } else if (rest_.substr(size).starts_with("/*")) {
        size = After("*/", size + 2);
      } else if (static_cast<unsigned char>(rest_[size]) <= ' ') {
        ++size;
      } else {
        break;
      }
    }
    return Take(size);
  }

  std::pair<TokenKind, std::string_view> TakeToken() {
    const char first = rest_.front();
    if (first == '\'') return {TokenKind::String, Take(QuotedSize())};
    if (first == '"') return {TokenKind::Word, Take(QuotedSize())};
    if (first == '$') return {TokenKind::Parameter, Take(RunSize(IsDigit))};
    if (IsDigit(first)) {
      return {TokenKind::Number, Take(RunSize([](char c) { return IsDigit(c) || c == '.'; }))};
    }
    if (IsWordCharacter(first)) return {TokenKind::Word, Take(RunSize(IsWordCharacter))};
    return {TokenKind::Symbol, Take(InStrArray(rest_.substr(0, 2), {"<=", ">=", "<>", "!="}) ? 2 : 1)};
  }

 private:
  std::string_view Take(std::size_t size) {
    const std::string_view taken = rest_.substr(0, size);
    rest_.remove_prefix(size);
    return taken;
  }

  std::size_t After(std::string_view closer, std::size_t from) const {
    const std::size_t at = rest_.find(closer, from);
    return at == std::string_view::npos ? rest_.size() : at + closer.size();
  }

  std::size_t RunSize(bool (*belongs)(char)) const {
    return static_cast<std::size_t>(std::find_if_not(rest_.begin() + 1, rest_.end(), belongs) -
                                    rest_.begin());
  }

  /// A doubled quote stands for itself, and so reads as one quoted piece right after another.
  std::size_t QuotedSize() const {
    const std::string_view quote = rest_.substr(0, 1);
    std::size_t size = 0;
    while (rest_.substr(size).starts_with(quote)) size = After(quote, size + 1);
    return size;
  }

  std::string_view rest_;
};

}  // namespace

SqlText::SqlText(std::string_view sql) {
  Scanner scanner(sql);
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
    if (depth == 0 && (Is(at, ")") || IsAny(at, texts))) return at;
    if (Kind(at) == TokenKind::Symbol) depth += Is(at, "(") - Is(at, ")");
  }
  return Size();
}

std::vector<TokenRange> SqlText::Items(TokenRange range) const {
  std::vector<TokenRange> items;
  while (range.begin < range.end) {
    const std::size_t end = std::min(Find(range.begin, {","}), range.end);
    if (end > range.begin) items.push_back({range.begin, end});
    range.begin = end + 1;
  }
  return items;
}

std::vector<TokenRange> SqlText::TableDefinitions() const {
  const std::size_t open = Find(0, {"(", "AS"});
  if (!Is(0, "CREATE") || Find(0, {"TABLE"}) > open || !Is(open, "(")) return {};
  return Items(Inside(open));
}

std::vector<TokenRange> SqlText::Assignments() const {
  const std::size_t first = Find(Find(0, {"UPDATE"}), {"SET"}) + 1;
  return Items({first, Find(first, {"WHERE", "FROM", "RETURNING"})});
}

void SqlText::Replace(std::size_t at, std::string text) { tokens_.at(at).replacement = std::move(text); }

void SqlText::Wrap(TokenRange range, std::string_view before, std::string_view after) {
  if (range.begin >= range.end) return;
  tokens_.at(range.begin).before.insert(0, before);
  tokens_.at(range.end - 1).after += after;
}

std::string SqlText::Render() const {
  std::string sql;
  for (const Token& token : tokens_) {
    sql.append(token.space).append(token.before);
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
  Scanner scanner(script);
  for (scanner.TakeSpace(); !scanner.AtEnd(); scanner.TakeSpace()) {
    const std::string_view token = scanner.TakeToken().second;
    if (token == ";") {
      inStatement = false;
    } else if (std::exchange(inStatement, true)) {
      statements.back() = {statements.back().data(), token.data() + token.size()};
    } else {
      statements.push_back(token);
    }
  }
  return statements;
}

}  // namespace folha::host
