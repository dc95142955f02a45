#pragma once

#include <string>
#include <string_view>

namespace folha {

/// The value mask of money: two decimals, rounded, with thousands grouped.
inline constexpr std::string_view kMascFloat = "TR(11,2);AR;ED;FSM,JD;MP(99.999.999.99Z,ZZ)";

/// An amount by a value mask, whose clauses are separated by ";". "TR(w,d)" gives d decimals, "AR" rounds
/// where the default truncates, and a dot in the picture "MP(...)" groups thousands. Width and
/// justification are left to the layout, so an amount is never cut.
std::string nFormatStr(std::string_view mask, double value);

}  // namespace folha
