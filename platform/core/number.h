#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace folha {

/// The quotient, or 0 for a zero divisor.
double Dividir(double dividend, double divisor);
/// Rounds in decimal terms, halves away from zero: 1.005 gives 1.01. Never gives -0.
double RoundValor(double value, int decimals = 2);
/// Truncates in decimal terms: 4.35 stays 4.35 and 0.1 + 0.2 gives 0.30. Never gives -0.
double TruncateValor(double value, int decimals = 2);
/// The nearest integer, halves away from zero, held within the range of int.
int RoundToInt(double value);

inline constexpr std::string_view kMoneyMask = "#,##0.00";
inline constexpr std::string_view kTwoDecimalsMask = "#0.00";

/// Brazilian number text by a mask of '0' (a digit), '#' (a digit if needed), '.' (the decimal comma)
/// and ',' (thousands are grouped): 1234.5 by "#,##0.00" is "1.234,50". Rounds as RoundValor does.
std::string FormatFloat(std::string_view mask, double value);
/// FormatFloat by kMoneyMask.
std::string FormatMoney(double value);
/// The shortest text of up to 15 significant digits, with a decimal comma.
std::string FloatToStr(double value);

/// Reads a signed 32-bit integer, with blanks around it; nothing for any other text.
std::optional<int> TryStrToInt(std::string_view text);
/// The same, but throws EConvertError showing the text.
int StrToInt(std::string_view text);
int StrToIntDef(std::string_view text, int fallback = 0);

/// Reads "1234,5" or "1.234,50"; nothing for any other text ("12.5" is not a number).
std::optional<double> TryStrToFloat(std::string_view text);
/// The same, but throws EConvertError showing the text.
double StrToFloat(std::string_view text);
double StrToFloatDef(std::string_view text, double fallback = 0);

}  // namespace folha
