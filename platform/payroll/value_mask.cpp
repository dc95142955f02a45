/*
 * Picks out the mask clauses that affect the digits and turns them into a `FormatFloat` picture;
 * without them an amount has no decimals, is truncated and is not grouped.
 */
#include "platform/payroll/value_mask.h"

#include <algorithm>

#include "platform/core/number.h"

namespace folha {
namespace {

constexpr int kMostDecimals = 9;

/// What stands between the clause's opening, such as "TR(", and its closing parenthesis.
std::string_view Argument(std::string_view mask, std::string_view opening) {
  const auto start = mask.find(opening);
  if (start == std::string_view::npos) return {};
  mask.remove_prefix(start + opening.size());
  return mask.substr(0, mask.find(')'));
}

int Decimals(std::string_view mask) {
  const std::string_view size = Argument(mask, "TR(");
  const auto comma = size.find(',');
  if (comma == std::string_view::npos) return 0;
  return std::clamp(StrToIntDef(size.substr(comma + 1)), 0, kMostDecimals);
}

}  // namespace

std::string nFormatStr(std::string_view mask, double value) {
  const int decimals = Decimals(mask);
  const bool rounds = mask.find(";AR") != std::string_view::npos;
  const bool groups = Argument(mask, "MP(").find('.') != std::string_view::npos;

  std::string picture = groups ? "#,##0" : "0";
  if (decimals > 0) picture.append(".").append(decimals, '0');
  // With two decimals, 1234.567 is cut to 1234.56 before formatting; under "AR" it arrives whole
  // and the picture rounds it to 1234.57.
  return FormatFloat(picture, rounds ? value : TruncateValor(value, decimals));
}

}  // namespace folha
