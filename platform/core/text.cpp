#include "platform/core/text.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace folha {
namespace {

// The accented letters of Latin-1 are this byte followed by one whose bit 0x20 tells the case.
constexpr unsigned char kAccentedLead = 0xC3;
constexpr unsigned char kCaseBit = 0x20;

constexpr bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }
constexpr bool IsSpace(char byte) { return static_cast<unsigned char>(byte) <= ' '; }
constexpr char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c | kCaseBit) : c; }
constexpr char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c & ~kCaseBit) : c; }

/// The bytes of the character that starts at `at`: 1 for ASCII and for a stray byte.
std::size_t CharacterSize(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0xC2 || lead > 0xF4) return 1;

  const std::size_t size = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (text.size() - at < size || !std::ranges::all_of(text.substr(at + 1, size - 1), IsContinuation)) {
    return 1;
  }

  const auto second = static_cast<unsigned char>(text[at + 1]);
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

std::string ChangeCase(std::string_view text, bool upper) {
  constexpr unsigned char kMultiplySign = 0x97;
  constexpr unsigned char kSharpS = 0x9F;

  std::string changed(text);
  bool accented = false;
  for (char& c : changed) {
    const auto capital = static_cast<unsigned char>(c & ~kCaseBit);
    if (accented && IsContinuation(c) && capital != kMultiplySign && capital != kSharpS) {
      c = static_cast<char>(upper ? capital : capital | kCaseBit);
    } else {
      c = upper ? AsciiUpper(c) : AsciiLower(c);
    }
    accented = static_cast<unsigned char>(c) == kAccentedLead;
  }
  return changed;
}

/// Where a character stands in the reading order: by letter, then by accent, then small before capital.
struct Weight {
  std::uint32_t letter;
  char accent = '0';
  bool capital = false;
};

constexpr std::array<std::uint8_t, 128> kAsciiOrder = [] {
  constexpr std::string_view kOrder =
      "\t\n\r _-,;:!?.'\"()[]{}@*/\\&#%`^+<=>|~$0123456789abcdefghijklmnopqrstuvwxyz";
  std::array<std::uint8_t, 128> order{};
  for (std::size_t c = 0; c < order.size(); ++c) {
    order[c] = static_cast<std::uint8_t>(kOrder.find(AsciiLower(static_cast<char>(c))) + 1);
  }
  return order;
}();

/// The weight of the character at `at`, which then moves past it.
Weight NextWeight(std::string_view text, std::size_t& at) {
  // From À to ß: the plain letter, and the rank of the accent (acute, grave, circumflex and so on).
  constexpr std::string_view kLetters = "aaaaaa-ceeeeiiii-nooooo-ouuuuy--";
  constexpr std::string_view kAccents = "213654-821352135-621365-721351--";

  const char first = text[at];
  const auto lead = static_cast<unsigned char>(first);
  if (lead < kAsciiOrder.size()) {
    ++at;
    return {.letter = kAsciiOrder[lead], .capital = first != AsciiLower(first)};
  }

  const std::string_view bytes = text.substr(at, CharacterSize(text, at));
  at += bytes.size();
  if (lead == kAccentedLead && bytes.size() == 2) {
    const std::size_t index = static_cast<unsigned char>(bytes[1]) % kLetters.size();
    if (kLetters[index] != '-') {
      return {kAsciiOrder[kLetters[index]], kAccents[index], (bytes[1] & kCaseBit) == 0};
    }
  }
  std::uint32_t code = 0;
  for (const char byte : bytes) code = code << 8 | static_cast<unsigned char>(byte);
  return {.letter = code};
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t size = CharacterSize(text, at);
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
  const std::size_t begin = Advance(text, 0, start);
  return std::string(text.substr(begin, Advance(text, begin, count) - begin));
}

std::string Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  return TrimRight(text);
}

std::string TrimRight(std::string_view text) { return std::string(WithoutTrailingSpace(text)); }

bool IsBlank(std::string_view text) { return WithoutTrailingSpace(text).empty(); }

std::string UpperCase(std::string_view text) { return ChangeCase(text, true); }

std::string LowerCase(std::string_view text) { return ChangeCase(text, false); }

std::string PreencherEsquerda(std::string_view text, std::size_t width, char fill) {
  return std::string(width - std::min(width, Length(text)), fill).append(text);
}

std::string PreencherDireita(std::string_view text, std::size_t width, char fill) {
  return std::string(text).append(width - std::min(width, Length(text)), fill);
}

bool InStrArray(std::string_view text, std::initializer_list<std::string_view> list) {
  return std::ranges::find(list, text) != list.end();
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  if (from.empty()) return std::string(text);

  std::string replaced;
  for (std::size_t at = text.find(from); at != std::string_view::npos; at = text.find(from)) {
    replaced.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return replaced += text;
}

std::string ReplaceText(std::string_view text, std::string_view from, std::string_view to) {
  std::string replaced;
  while (!text.empty()) {
    const bool found = !from.empty() && SameText(text.substr(0, from.size()), from);
    replaced += found ? to : text.substr(0, 1);
    text.remove_prefix(found ? from.size() : 1);
  }
  return replaced;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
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
    if (&piece != &pieces.front()) joined += separator;
    joined += piece;
  }
  return joined;
}

int CompareText(std::string_view a, std::string_view b) {
  if (a == b) return 0;

  auto start = static_cast<std::size_t>(std::ranges::mismatch(a, b).in1 - a.begin());
  while (start > 0 && static_cast<unsigned char>(a[start - 1]) >= kAsciiOrder.size()) --start;

  int byAccent = 0;
  int byCase = 0;
  std::size_t atA = start;
  std::size_t atB = start;
  while (atA < a.size() && atB < b.size()) {
    const Weight left = NextWeight(a, atA);
    const Weight right = NextWeight(b, atB);
    if (left.letter != right.letter) return left.letter < right.letter ? -1 : 1;
    if (byAccent == 0) byAccent = left.accent - right.accent;
    if (byCase == 0) byCase = left.capital - right.capital;
  }
  if (atA < a.size()) return 1;
  if (atB < b.size()) return -1;
  if (byAccent != 0) return byAccent;
  return byCase != 0 ? byCase : a.compare(b);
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
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c | kCaseBit)) * 0x100000001B3;
  return hash;
}

}  // namespace folha
