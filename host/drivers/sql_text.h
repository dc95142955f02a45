#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/sql_scanner.h"

namespace folha::host {

using folha::TokenKind;

/// The tokens from `begin` up to, but without, `end`.
struct TokenRange {
  std::size_t begin = 0;
  std::size_t end = 0;
};

/// One statement as tokens, which a dialect edits in place. Questions are always answered from the text
/// as it was given, and a position outside it holds an End token. The text must outlive this object.
class SqlText {
 public:
  explicit SqlText(std::string_view sql);

  std::size_t Size() const { return tokens_.size(); }
  TokenKind Kind(std::size_t at) const { return at < Size() ? tokens_[at].kind : TokenKind::End; }
  std::string_view Text(std::size_t at) const { return at < Size() ? tokens_[at].text : std::string_view(); }
  /// Whether the token is that keyword, in either case, or that symbol.
  bool Is(std::size_t at, std::string_view text) const;
  bool IsAny(std::size_t at, std::initializer_list<std::string_view> texts) const;

  /// The first of `texts` from `at` on, outside nested parentheses; failing that, the parenthesis that
  /// closes this level, or the end.
  std::size_t Find(std::size_t at, std::initializer_list<std::string_view> texts) const;
  /// What lies between the parenthesis at `open` and its partner.
  TokenRange Inside(std::size_t open) const { return {open + 1, Find(open + 1, {})}; }
  /// The comma-separated items of a range, without the empty ones.
  std::vector<TokenRange> Items(TokenRange range) const;
  /// The column definitions and constraints of a CREATE TABLE; none for any other statement.
  std::vector<TokenRange> TableDefinitions() const;
  /// The assignments after the SET of an UPDATE, or of an INSERT's conflict clause.
  std::vector<TokenRange> Assignments() const;

  void Replace(std::size_t at, std::string text);
  /// Puts texts around a range, outside those that are there already.
  void Wrap(TokenRange range, std::string_view before, std::string_view after);
  bool IsWrapped(std::size_t at) const { return !tokens_[at].before.empty(); }

  /// The statement with its edits.
  std::string Render() const;

 private:
  struct Token {
    TokenKind kind;
    std::string_view space;  ///< The blanks and comments before it.
    std::string_view text;
    std::string before;
    std::optional<std::string> replacement;
    std::string after;
  };

  std::vector<Token> tokens_;
};

/// Turns the assignment "TABLE.COLUMN = ...", which neither database takes, into "COLUMN = ...".
/// Returns where the column's name stands.
std::size_t DropTableOfTarget(SqlText& sql, TokenRange assignment);

/// The statements of a script, without their semicolons and without the empty ones.
std::vector<std::string_view> SplitScript(std::string_view script);

}  // namespace folha::host
