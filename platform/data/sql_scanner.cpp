/*
 * Splits SQL into blanks and tokens, returned as views into the caller's text, which must outlive
 * them. The scanner keeps only the unread rest: the size functions measure from its front, and
 * Take cuts that much off. Callers alternate TakeSpace and TakeToken until AtEnd, and the pieces
 * joined in order give the text back unchanged. A quote or comment that is never closed runs to
 * the end of the text.
 */
#include "platform/data/sql_scanner.h"

#include <algorithm>

#include "platform/core/text.h"

namespace folha {
namespace {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Bytes from 0x80 on belong to UTF-8 letters, so a name such as Situação stays one word.
constexpr bool IsWordCharacter(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
         static_cast<unsigned char>(c) >= 0x80;
}

}  // namespace

std::string_view SqlScanner::TakeSpace() {
  std::size_t size = 0;
  while (size < rest_.size()) {
    if (rest_.substr(size).starts_with("--")) {
      size = After("\n", size);
    } else if (rest_.substr(size).starts_with("/*")) {
      size = After("*/", size + 2);
    } else if (static_cast<unsigned char>(rest_[size]) <= ' ') {
      // Without the cast, bytes from 0x80 on would be negative where char is signed, and pass for
      // blanks.
      ++size;
    } else {
      break;
    }
  }
  return Take(size);
}

// Needs at least one unread character, with TakeSpace called before it; otherwise the "--" of a
// comment would come out as symbols. The order of the tests matters: the E of E'...' is also a
// word character.
std::pair<TokenKind, std::string_view> SqlScanner::TakeToken() {
  const char first = rest_.front();
  const char second = rest_.size() > 1 ? rest_[1] : '\0';
  if (first == '\'') return {TokenKind::String, Take(QuotedSize(0))};
  if ((first == 'E' || first == 'e') && second == '\'') return {TokenKind::String, Take(EscapedSize())};
  if (first == '"') return {TokenKind::Word, Take(QuotedSize(0))};
  if (first == '$' && IsDigit(second)) return {TokenKind::Parameter, Take(RunSize(1, IsDigit))};
  if (first == '$') {
    if (const std::size_t quoted = DollarQuotedSize()) return {TokenKind::String, Take(quoted)};
  }
  if (first == ':' && IsWordCharacter(second))
    return {TokenKind::Parameter, Take(RunSize(1, IsWordCharacter))};
  if (first == '?') return {TokenKind::Parameter, Take(1)};
  if (IsDigit(first)) {
    return {TokenKind::Number, Take(RunSize(0, [](char c) { return IsDigit(c) || c == '.'; }))};
  }
  if (IsWordCharacter(first)) return {TokenKind::Word, Take(RunSize(0, IsWordCharacter))};
  // Taking "::" whole keeps the second colon of a::date from starting a parameter named date.
  const bool pair = InStrArray(rest_.substr(0, 2), {"<=", ">=", "<>", "!=", "::"});
  return {TokenKind::Symbol, Take(pair ? 2 : 1)};
}

std::string_view SqlScanner::Take(std::size_t size) {
  const std::string_view taken = rest_.substr(0, size);
  rest_.remove_prefix(size);
  return taken;
}

std::size_t SqlScanner::After(std::string_view closer, std::size_t from) const {
  const std::size_t at = rest_.find(closer, from);
  return at == std::string_view::npos ? rest_.size() : at + closer.size();
}

/// The size of the run of characters that belong, from `from` on; at least one.
std::size_t SqlScanner::RunSize(std::size_t from, bool (*belongs)(char)) const {
  // The character at `from` is taken as belonging without a test. For ":ano)" and `from` 1 the
  // search starts at the n and stops at the parenthesis, which gives 4.
  return static_cast<std::size_t>(std::find_if_not(rest_.begin() + from + 1, rest_.end(), belongs) -
                                  rest_.begin());
}

/// A doubled quote stands for itself, and so reads as one quoted piece right after another.
std::size_t SqlScanner::QuotedSize(std::size_t from) const {
  // In 'a''b' the first piece ends at 3, where another quote starts the second, which ends at 6.
  const std::string_view quote = rest_.substr(from, 1);
  std::size_t size = from;
  while (rest_.substr(size).starts_with(quote)) size = After(quote, size + 1);
  return size;
}

/// E'...': a backslash takes the character after it as it stands, a quote too.
std::size_t SqlScanner::EscapedSize() const {
  // Starts after the E and the opening quote. In E'a\'b' the backslash skips the inner quote, so
  // the size is 7.
  for (std::size_t at = 2; at < rest_.size(); ++at) {
    if (rest_[at] == '\\') {
      ++at;
    } else if (rest_[at] == '\'') {
      if (at + 1 >= rest_.size() || rest_[at + 1] != '\'') return at + 1;
      ++at;
    }
  }
  return rest_.size();
}

/// $tag$...$tag$, whose tag may be empty; 0 when `$` starts none.
std::size_t SqlScanner::DollarQuotedSize() const {
  const std::size_t tagEnd =
      rest_.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789", 1);
  // For $$it's$$ the tag is "$$" and the size 8; the lone quote inside opens no string.
  if (tagEnd == std::string_view::npos || rest_[tagEnd] != '$') return 0;
  return After(rest_.substr(0, tagEnd + 1), tagEnd + 1);
}

}  // namespace folha
