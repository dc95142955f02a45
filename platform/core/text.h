#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// All text is UTF-8, and widths and positions count characters. A stray byte counts as one character.

namespace folha {

bool IsValidUtf8(std::string_view text);
std::size_t Length(std::string_view text);
/// Up to `count` characters from position `start`, which counts from 0.
std::string Substring(std::string_view text, std::size_t start, std::size_t count = std::string::npos);

/// A text that someone typed, as a message shows it: cut after `kShownLength` characters, and with each
/// byte that is no text and each control character written as an escape, such as "\xFF" or "\n".
inline constexpr std::size_t kShownLength = 60;
std::string Shown(std::string_view typed);

/// Without the blanks and control characters at both ends, or at the right one.
std::string Trim(std::string_view text);
std::string TrimRight(std::string_view text);
/// True when nothing is left after trimming.
bool IsBlank(std::string_view text);

/// Every letter that has a case changes it, by Unicode's full mapping: "ß" becomes "SS".
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);

/// True when the text is valid UTF-8 in its composed form (NFC), as names are printed: "é" as one
/// character rather than "e" and a combining accent.
bool IsComposed(std::string_view text);
/// The text in its composed form; a stray byte becomes U+FFFD.
std::string Composed(std::string_view text);

/// Pads on the left, or on the right, to `width` characters; a longer text stays whole.
std::string PreencherEsquerda(std::string_view text, std::size_t width, char fill);
std::string PreencherDireita(std::string_view text, std::size_t width, char fill);

bool InStrArray(std::string_view text, std::initializer_list<std::string_view> list);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// The same, without regard to ASCII case.
std::string ReplaceText(std::string_view text, std::string_view from, std::string_view to);
/// The pieces between the separators, empty ones too; none for an empty text.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

/// Orders texts as a Brazilian reads them, and as PostgreSQL's "pt-BR-x-icu" does: Álvaro before Bruno,
/// Łukasz among the L. Accents and then case only break ties, a decomposed accent weighs as a composed
/// one, and the result is 0 for identical texts alone.
int CompareText(std::string_view a, std::string_view b);

/// Equality of identifiers, without regard to ASCII case.
bool SameText(std::string_view a, std::string_view b);

struct CaseBlindHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const;
};

struct CaseBlindEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return SameText(a, b); }
};

/// A table of things by case-blind name; `find` takes a string_view without copying it.
template <typename T>
using NameMap = std::unordered_map<std::string, T, CaseBlindHash, CaseBlindEqual>;

}  // namespace folha
