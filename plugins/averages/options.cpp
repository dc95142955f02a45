/*
 * Turns the report's parameters into Options, with a fallback for each number that cannot be read.
 */
#include "plugins/averages/options.h"

#include <algorithm>

#include "platform/core/environment.h"
#include "platform/core/number.h"

namespace folha::averages {

Options ReadOptions(const TnrwBaseDll& report, const AveragesTraits& traits) {
  const auto number = [&](std::string_view name, int fallback) {
    return StrToIntDef(report.RepParam(name), fallback);
  };
  // The form counts the levels from 1, the company.
  const auto level = [&](std::string_view name) { return number(name, 1) - 1 + kCompanyLevel; };

  // A pQuebra of 1 gives level 3, the company, and 3 gives level 5. The page break is held to
  // pQuebra, so it is never deeper than the breaks asked for.
  Options options{.lastLevel = level("pQuebra"),
                  .unitLevels = number("pNivelOrg", 0),
                  .pageBreakLevel = std::min(level("pQuebraPagina"), level("pQuebra")),
                  .byName = number("pOrdenar", 0) == 1 || number(traits.secondSortParam, 0) == 1,
                  .pagePerEmployee = number("pQuebraFunc", 1) == 1,
                  .showDiscarded = number("pMediasNaoUtilizadas", 1) == 1,
                  .hundredths = ExternalVar("gHoraCent") == sim_nao::kSim,
                  .teachers = static_cast<TeacherSplit>(number("pDetalharEventosProfessores", 1))};
  // Level 5 is only the first unit level, so pQuebra 3 with pNivelOrg 3 ends at 5 + 2 = 7.
  // pageBreakLevel stays at 5 or less there, so a change at level 6 or 7 does not end the page.
  if (options.lastLevel >= kFirstUnitLevel && options.unitLevels >= 1) {
    options.lastLevel += options.unitLevels - 1;
  }
  return options;
}

}  // namespace folha::averages
