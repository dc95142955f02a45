#pragma once

#include <cstddef>
#include <string_view>
#include <utility>

namespace folha {

enum class TokenKind { Word, Number, String, Parameter, Symbol, End };

/// Cuts SQL into tokens, one at a time, as both databases read it. The one reader of SQL text: the
/// statement cache numbers parameters with it, and the drivers edit statements with it.
///
/// A String is a quoted text, written '...', E'...' with its backslash escapes, or $$...$$ and
/// $tag$...$tag$; a Word is a name, also one quoted "..."; a Parameter is `:name`, `?` or `$1`. `::` is
/// one Symbol, the cast, and no parameter.
class SqlScanner {
 public:
  explicit SqlScanner(std::string_view sql) : rest_(sql) {}

  bool AtEnd() const { return rest_.empty(); }

  /// The blanks and comments before the next token.
  std::string_view TakeSpace();
  std::pair<TokenKind, std::string_view> TakeToken();

 private:
  std::string_view Take(std::size_t size);
  std::size_t After(std::string_view closer, std::size_t from) const;
  std::size_t RunSize(std::size_t from, bool (*belongs)(char)) const;
  std::size_t QuotedSize(std::size_t from) const;
  std::size_t EscapedSize() const;
  std::size_t DollarQuotedSize() const;

  std::string_view rest_;
};

}  // namespace folha
