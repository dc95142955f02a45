/*
 * Does decimal arithmetic on doubles and turns them to and from Brazilian number text. Rounding
 * and truncation share one cut that forgives the binary error of a double, and text made by a mask
 * goes through it before its digits are written, so printed and computed amounts agree. The
 * readers take the whole text or nothing; the forms that throw or fall back only wrap the optional
 * ones.
 */
#include "platform/core/number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/core/error.h"
#include "platform/core/text.h"

namespace folha {
namespace {

constexpr int kSignificantDigits = 15;
constexpr std::array<double, kSignificantDigits + 1> kPowersOfTen = {
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// A double holds 1.005 as 1.00499999..., and sums of amounts drift a little further. An amount that
// falls short of a decimal boundary by no more than this, in units of the last place kept, is on it.
constexpr double kDrift = 5e-8;
constexpr double kRelativeDrift = 3e-16;

// Room for the largest double written out in full, with its decimals.
using DigitBuffer = std::array<char, std::numeric_limits<double>::max_exponent10 + kSignificantDigits + 4>;

/// Cuts `value` to `decimals` places after moving it away from zero by `bias` units of the last place.
double CutDecimals(double value, int decimals, double bias) {
  const double scale = kPowersOfTen[std::clamp(decimals, 0, kSignificantDigits)];
  const double scaled = std::abs(value) * scale;
  // Negated so that NaN leaves here too, along with infinities and amounts of 1e15 units or more.
  if (!(scaled < kPowersOfTen.back())) return value;

  // Rounding 1.005 to 2 places scales it to about 100.49999999999999; the bias of 0.5 and the
  // drift lift that just past 101, so the result is 1.01. Truncating 4.35 has no bias:
  // 434.99999999999994 passes 435 by the drift alone.
  const double units = std::floor(scaled + (bias + kDrift + scaled * kRelativeDrift));
  return units == 0 ? 0.0 : std::copysign(units / scale, value);
}

// The prefix and the suffix are views into the mask's text, which must outlive them.
struct NumberMask {
  std::string_view prefix;
  std::string_view suffix;
  std::size_t minWhole = 0;
  int minDecimals = 0;
  int maxDecimals = 0;
  bool grouped = false;
};

NumberMask ParseMask(std::string_view text) {
  const auto isPattern = [](char c) { return c == '0' || c == '#' || c == '.' || c == ','; };
  // Only the first run of pattern characters counts; whatever follows it is suffix, even another
  // '0'.
  const auto first = std::ranges::find_if(text, isPattern);
  const auto last = std::find_if_not(first, text.end(), isPattern);

  NumberMask mask{.prefix = {text.begin(), first}, .suffix = {last, text.end()}};
  bool inDecimals = false;
  for (const char c : std::string_view(first, last)) {
    if (c == '.') {
      inDecimals = true;
    } else if (c == ',') {
      mask.grouped = true;
    } else if (inDecimals) {
      mask.maxDecimals = std::min(mask.maxDecimals + 1, kSignificantDigits);
      // The last '0' sets how many decimals are kept: ".0#" shows one or two, ".#0" always two.
      if (c == '0') mask.minDecimals = mask.maxDecimals;
    } else if (c == '0' || mask.minWhole > 0) {
      ++mask.minWhole;
    }
  }
  return mask;
}

void AppendWhole(std::string& text, std::string_view digits, const NumberMask& mask) {
  // `left` counts the digits still to write, this one included: in "1234" the point follows the
  // '1', where `left` is 4.
  for (std::size_t left = std::max(digits.size(), mask.minWhole); left > 0; --left) {
    text += left > digits.size() ? '0' : digits[digits.size() - left];
    if (mask.grouped && left > 1 && left % 3 == 1) text += '.';
  }
}

std::string ApplyMask(const NumberMask& mask, double value) {
  if (!std::isfinite(value)) return FloatToStr(value);

  // to_chars rounds the binary value and would write 1.005 as 1.00; after RoundValor it writes
  // 1.01. The sign comes from the rounded value too, so -0.001 by "0.00" shows as "0,00".
  const double rounded = RoundValor(value, mask.maxDecimals);
  DigitBuffer buffer;
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::abs(rounded),
                                     std::chars_format::fixed, mask.maxDecimals);
  const std::string_view digits(buffer.data(), written.ptr);

  std::string_view whole = digits.substr(0, digits.find('.'));
  std::string_view decimals = digits.substr(digits.size() - mask.maxDecimals);
  // A lone zero is left to the mask: 0.5 gives ",50" by "#.00" and "0,50" by "0.00".
  if (whole == "0") whole = {};
  while (std::ssize(decimals) > mask.minDecimals && decimals.back() == '0') decimals.remove_suffix(1);

  std::string text = rounded < 0 ? "-" : "";
  text += mask.prefix;
  AppendWhole(text, whole, mask);
  if (!decimals.empty()) text.append(",").append(decimals);
  return text += mask.suffix;
}

bool AllDigits(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// True for digits that are either not grouped at all or grouped by thousands.
bool IsWholePart(std::string_view text) {
  constexpr std::size_t kGroup = 4;
  if (AllDigits(text)) return true;
  // Strips groups from the right: "1.234.567" becomes "1.234", then "1". What is left must be one
  // to three digits with no leading zero, which refuses "1234.567" and "0.123".
  while (text.size() > kGroup && text[text.size() - kGroup] == '.' &&
         AllDigits(text.substr(text.size() - kGroup + 1))) {
    text.remove_suffix(kGroup);
  }
  return text.size() < kGroup && AllDigits(text) && text.front() != '0';
}

}  // namespace

double Dividir(double dividend, double divisor) { return divisor == 0 ? 0 : dividend / divisor; }

double RoundValor(double value, int decimals) { return CutDecimals(value, decimals, 0.5); }

double TruncateValor(double value, int decimals) { return CutDecimals(value, decimals, 0); }

int RoundToInt(double value) {
  using Limits = std::numeric_limits<int>;
  // NaN would pass through the clamp, and casting it, or a value outside the range of int, is
  // undefined.
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp<double>(RoundValor(value, 0), Limits::min(), Limits::max()));
}

std::string FormatFloat(std::string_view mask, double value) { return ApplyMask(ParseMask(mask), value); }

std::string FormatMoney(double value) {
  static const NumberMask kMask = ParseMask(kMoneyMask);
  return ApplyMask(kMask, value);
}

std::string FloatToStr(double value) {
  if (value == 0) return "0";

  DigitBuffer buffer;
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                     std::chars_format::general, kSignificantDigits);
  std::string text(buffer.data(), written.ptr);
  std::ranges::replace(text, '.', ',');
  return text;
}

std::optional<int> TryStrToInt(std::string_view text) {
  const std::string trimmed = Trim(text);
  std::string_view digits = trimmed;
  // from_chars takes a '-' but no '+'. In "+-5" the plus stays, so that the text is refused and
  // not read as -5.
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);

  int number = 0;
  const char* end = digits.data() + digits.size();
  const auto read = std::from_chars(digits.data(), end, number);
  if (read.ec != std::errc() || read.ptr != end) return std::nullopt;
  return number;
}

int StrToInt(std::string_view text) {
  if (const auto number = TryStrToInt(text)) return *number;
  throw EConvertError("'" + std::string(text) + "' não é um número inteiro válido.");
}

int StrToIntDef(std::string_view text, int fallback) { return TryStrToInt(text).value_or(fallback); }

std::optional<double> TryStrToFloat(std::string_view text) {
  const std::string trimmed = Trim(text);
  std::string_view rest = trimmed;
  const bool negative = rest.starts_with('-');
  if (negative || rest.starts_with('+')) rest.remove_prefix(1);

  const std::size_t comma = rest.find(',');
  const std::string_view whole = rest.substr(0, comma);
  const std::string_view decimals = comma == std::string_view::npos ? "" : rest.substr(comma + 1);
  // Keeps out the exponents, "inf" and "nan" that from_chars would read. One side of the comma may
  // be empty: ",5" is 0.5, while "," becomes a lone point and fails below.
  if (!IsWholePart(whole) || !AllDigits(decimals)) return std::nullopt;

  const std::string plain = ReplaceAll(whole, ".", "").append(".").append(decimals);
  double number = 0;
  if (std::from_chars(plain.data(), plain.data() + plain.size(), number).ec != std::errc()) {
    return std::nullopt;
  }
  return negative && number != 0 ? -number : number;
}

double StrToFloat(std::string_view text) {
  if (const auto number = TryStrToFloat(text)) return *number;
  throw EConvertError("'" + std::string(text) + "' não é um número válido.");
}

double StrToFloatDef(std::string_view text, double fallback) {
  return TryStrToFloat(text).value_or(fallback);
}

}  // namespace folha
