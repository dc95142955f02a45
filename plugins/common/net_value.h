#pragma once

#include <string_view>

namespace folha {

/// The warning that a termination's net value is not its listed earnings less its deductions, as the
/// statement and the mutual-termination form word it. The other term forms list it without the warning's
/// head.
inline constexpr std::string_view kAtencaoLiquidoDivergente =
    "ATENÇÃO: O valor líquido da rescisão não está igual ao demonstrado na listagem dos eventos.";
inline constexpr std::string_view kAtencao = "ATENÇÃO: ";
static_assert(kAtencaoLiquidoDivergente.starts_with(kAtencao));
inline constexpr std::string_view kLiquidoDivergente = kAtencaoLiquidoDivergente.substr(kAtencao.size());

}  // namespace folha
