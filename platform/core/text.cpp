/*
 * Works on UTF-8 strings at three levels: by character, by byte where only ASCII matters, and
 * through ICU for case, composition and reading order. Counting, cutting, padding, validation and
 * display all rest on CharacterSize, which takes a stray byte as a character of its own, so that
 * they carry ill-formed text along or detect it without failing. The locale, the collator and the
 * normalizer are obtained once and then shared.
 */
#include "platform/core/text.h"

#include <unicode/coll.h>
#include <unicode/normalizer2.h>
#include <unicode/ucol.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>

namespace folha {
namespace {

constexpr unsigned char kCaseBit = 0x20;

constexpr bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }
// Control characters and NUL are blank too. The cast matters where char is signed: bytes from 0x80
// up would be negative, and the ends of accented letters would be trimmed away.
constexpr bool IsSpace(char byte) { return static_cast<unsigned char>(byte) <= ' '; }
constexpr char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c | kCaseBit) : c; }
constexpr char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c & ~kCaseBit) : c; }

/// The bytes of the character that starts at `at`: 1 for ASCII and for a stray byte.
std::size_t CharacterSize(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  // Bytes from 0x80 to 0xC1 are continuations or could only start an overlong form, and past 0xF4
  // there is no Unicode character.
  if (lead < 0xC2 || lead > 0xF4) return 1;

  const std::size_t size = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  // The length is checked first, so that reading the second byte below stays inside the text.
  if (text.size() - at < size || !std::ranges::all_of(text.substr(at + 1, size - 1), IsContinuation)) {
    return 1;
  }

  const auto second = static_cast<unsigned char>(text[at + 1]);
  // The second byte settles what the lead leaves open: overlong forms after 0xE0 and 0xF0,
  // surrogates after 0xED, and code points past U+10FFFF after 0xF4.
  const bool overlong = (lead == 0xE0 && second < 0xA0) || (lead == 0xF0 && second < 0x90);
  const bool noCharacter = (lead == 0xED && second >= 0xA0) || (lead == 0xF4 && second >= 0x90);
  return overlong || noCharacter ? 1 : size;
}

/// The offset `count` characters after `at`, or the end of the text.
std::size_t Advance(std::string_view text, std::size_t at, std::size_t count) {
  for (; count > 0 && at < text.size(); --count) at += CharacterSize(text, at);
  return at;
}

std::string_view WithoutTrailingSpace(std::string_view text) {
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool IsAscii(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

/// Brazilian Portuguese, as PostgreSQL's "pt-BR-x-icu" has it, so that both databases file a name alike.
const icu::Locale& Brazilian() {
  static const icu::Locale locale("pt", "BR");
  return locale;
}

/// Letters first, then accents, then small before capital; a decomposed "José" files as the composed one.
/// Comparing with a shared collator is safe from several threads.
const icu::Collator& ReadingOrder() {
  static const std::unique_ptr<icu::Collator> collator = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> made(icu::Collator::createInstance(Brazilian(), status));
    if (U_FAILURE(status)) throw std::runtime_error("ICU has no collation for pt-BR");
    made->setAttribute(UCOL_NORMALIZATION_MODE, UCOL_ON, status);
    return made;
  }();
  return *collator;
}

const icu::Normalizer2& Composition() {
  UErrorCode status = U_ZERO_ERROR;
  static const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  if (nfc == nullptr) throw std::runtime_error("ICU has no NFC data");
  return *nfc;
}

/// A text that is not UTF-8 keeps its other bytes as they are.
std::string InAsciiCase(std::string_view text, char (*change)(char)) {
  std::string changed(text);
  std::ranges::transform(changed, changed.begin(), change);
  return changed;
}

icu::StringPiece Piece(std::string_view text) {
  // ICU counts in 32 bits, so a text must stay under 2 GiB.
  return {text.data(), static_cast<std::int32_t>(text.size())};
}

std::string ToUtf8(const icu::UnicodeString& text) {
  std::string bytes;
  return text.toUTF8String(bytes);
}

// Ill-formed bytes become U+FFFD, which is why the case functions check the text first.
icu::UnicodeString FromUtf8(std::string_view text) { return icu::UnicodeString::fromUTF8(Piece(text)); }

}  // namespace

// Control characters and stray bytes are escaped and the rest is copied. The limit counts typed
// characters, so escapes can make the result longer than kShownLength.
std::string Shown(std::string_view typed) {
  std::string shown;
  std::size_t characters = 0;
  for (std::size_t at = 0; at < typed.size(); ++characters) {
    // Reached only when another character follows, so a text of exactly kShownLength characters
    // gets no ellipsis.
    if (characters == kShownLength) return shown + "…";
    const std::size_t size = CharacterSize(typed, at);
    const auto lead = static_cast<unsigned char>(typed[at]);
    // C1 controls are the two bytes 0xC2 0x80 to 0xC2 0x9F.
    const bool control = lead < ' ' || lead == 0x7F ||
                         (size == 2 && lead == 0xC2 && static_cast<unsigned char>(typed[at + 1]) < 0xA0);
    if (lead == '\n') {
      shown += "\\n";
    } else if (lead == '\t') {
      shown += "\\t";
    } else if (lead == '\r') {
      shown += "\\r";
    } else if ((size == 1 && lead >= 0x80) || control) {
      constexpr char kDigits[] = "0123456789ABCDEF";
      // A C1 control has both its bytes written: U+0085 shows as \xC2\x85.
      for (std::size_t byte = at; byte < at + size; ++byte) {
        const auto code = static_cast<unsigned char>(typed[byte]);
        shown += {'\\', 'x', kDigits[code >> 4], kDigits[code & 0xF]};
      }
    } else {
      shown.append(typed.substr(at, size));
    }
    at += size;
  }
  return shown;
}

bool IsValidUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t size = CharacterSize(text, at);
    // A valid character has size 1 only when it is ASCII.
    if (size == 1 && static_cast<unsigned char>(text[at]) >= 0x80) return false;
    at += size;
  }
  return true;
}

std::size_t Length(std::string_view text) {
  std::size_t length = 0;
  for (std::size_t at = 0; at < text.size(); at += CharacterSize(text, at)) ++length;
  return length;
}

std::string Substring(std::string_view text, std::size_t start, std::size_t count) {
  // Both ends come from Advance, which stops at the end of the text, so a start beyond it gives an
  // empty string. Offsets count characters from 0: one character from 3 of a composed "José" is
  // both bytes of the "é".
  const std::size_t begin = Advance(text, 0, start);
  return std::string(text.substr(begin, Advance(text, begin, count) - begin));
}

std::string Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  return TrimRight(text);
}

std::string TrimRight(std::string_view text) { return std::string(WithoutTrailingSpace(text)); }

bool IsBlank(std::string_view text) { return WithoutTrailingSpace(text).empty(); }

std::string UpperCase(std::string_view text) {
  // The ASCII path keeps the length in bytes; the ICU one may not, as "ß" becomes "SS".
  if (IsAscii(text) || !IsValidUtf8(text)) return InAsciiCase(text, AsciiUpper);
  return ToUtf8(FromUtf8(text).toUpper(Brazilian()));
}

std::string LowerCase(std::string_view text) {
  if (IsAscii(text) || !IsValidUtf8(text)) return InAsciiCase(text, AsciiLower);
  return ToUtf8(FromUtf8(text).toLower(Brazilian()));
}

bool IsComposed(std::string_view text) {
  if (IsAscii(text)) return true;
  UErrorCode status = U_ZERO_ERROR;
  const bool composed = Composition().isNormalizedUTF8(Piece(text), status);
  return U_SUCCESS(status) && composed && IsValidUtf8(text);
}

std::string Composed(std::string_view text) {
  if (IsComposed(text)) return std::string(text);
  UErrorCode status = U_ZERO_ERROR;
  // Ill-formed text also arrives here, and its stray bytes come out as U+FFFD.
  return ToUtf8(Composition().normalize(FromUtf8(text), status));
}

std::string PreencherEsquerda(std::string_view text, std::size_t width, char fill) {
  // The width counts characters, not bytes. The min keeps the unsigned subtraction from wrapping,
  // so a text already wider comes back whole; "7" to width 3 with '0' gives "007".
  return std::string(width - std::min(width, Length(text)), fill).append(text);
}

std::string PreencherDireita(std::string_view text, std::size_t width, char fill) {
  return std::string(text).append(width - std::min(width, Length(text)), fill);
}

bool InStrArray(std::string_view text, std::initializer_list<std::string_view> list) {
  return std::ranges::find(list, text) != list.end();
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  // An empty `from` would be found at the start every time, and the loop would never end.
  if (from.empty()) return std::string(text);

  std::string replaced;
  for (std::size_t at = text.find(from); at != std::string_view::npos; at = text.find(from)) {
    replaced.append(text.substr(0, at)).append(to);
    // Goes on after the match and never searches `to`: replacing "aa" by "b" in "aaa" gives "ba".
    text.remove_prefix(at + from.size());
  }
  return replaced += text;
}

std::string ReplaceText(std::string_view text, std::string_view from, std::string_view to) {
  std::string replaced;
  while (!text.empty()) {
    // Near the end the piece is shorter than `from`, and SameText refuses unequal sizes. Accented
    // letters must match in case, as only ASCII is folded.
    const bool found = !from.empty() && SameText(text.substr(0, from.size()), from);
    replaced += found ? to : text.substr(0, 1);
    text.remove_prefix(found ? from.size() : 1);
  }
  return replaced;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // An empty text gives no pieces, while "a;" split at ';' gives "a" and an empty one.
  if (text.empty()) return pieces;

  for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + 1);
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string joined;
  for (const std::string& piece : pieces) {
    // Compares addresses and not contents, so that a later piece equal to the first still gets its
    // separator.
    if (&piece != &pieces.front()) joined += separator;
    joined += piece;
  }
  return joined;
}

int CompareText(std::string_view a, std::string_view b) {
  // Only identical bytes give 0. When ICU reports a failure, the byte order below decides alone.
  if (a == b) return 0;

  UErrorCode status = U_ZERO_ERROR;
  const UCollationResult order = ReadingOrder().compareUTF8(Piece(a), Piece(b), status);
  // Texts that read alike, such as a composed and a decomposed "José", are told apart by their bytes, as
  // PostgreSQL tells them apart.
  if (U_SUCCESS(status) && order != UCOL_EQUAL) return order;
  return a.compare(b) < 0 ? -1 : 1;
}

bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i] && AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

std::size_t CaseBlindHash::operator()(std::string_view name) const {
  // FNV-1a.
  std::uint64_t hash = 0xCBF29CE484222325;
  // Setting the case bit gives names that are equal under SameText the same hash. It also merges
  // pairs such as '[' and '{', which costs no more than a collision.
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c | kCaseBit)) * 0x100000001B3;
  return hash;
}

}  // namespace folha
