#include "platform/payroll/event_kinds.h"

#include <algorithm>
#include <array>

#include "platform/core/number.h"
#include "platform/core/text.h"
#include "platform/payroll/codes.h"

namespace folha {
namespace {

constexpr std::string_view kHealthPlanPrefix = "97.09.";
constexpr std::string_view kSicknessAidPrefix = "02.01";
constexpr std::string_view kAbsencePrefix = "96.01.";

/// By the last group of the structure code, from 01.
constexpr std::array<HealthPlanEvent, 14> kHealthPlanEvents{{
    {.expense = 1},
    {.expense = 2},
    {.expense = 3},
    {.expense = 1, .vacation = true},
    {.expense = 2, .vacation = true},
    {.expense = 3, .vacation = true},
    {.expense = 1, .employerShare = true},
    {.expense = 2, .employerShare = true},
    {.expense = 3, .employerShare = true},
    {.expense = 1, .vacation = true, .employerShare = true},
    {.expense = 2, .vacation = true, .employerShare = true},
    {.expense = 3, .vacation = true, .employerShare = true},
    {.expense = 4},
    {.expense = 5},
}};

}  // namespace

std::optional<HealthPlanEvent> HealthPlanOf(std::string_view structure) {
  if (!structure.starts_with(kHealthPlanPrefix) || structure.size() != estrut::kPlanoSaude.size()) return {};
  const int number = StrToIntDef(structure.substr(kHealthPlanPrefix.size()));
  if (number < 1 || number > std::ssize(kHealthPlanEvents)) return {};
  return kHealthPlanEvents[number - 1];
}

bool EhEstruturaPlanoSaude(std::string_view structure) { return HealthPlanOf(structure).has_value(); }

bool EhEstruturaPensaoRescisao(std::string_view structure) {
  return InStrArray(structure, {estrut::kPensao, estrut::kPensao13, "97.02.04", "97.02.05"});
}

bool EhEstruturaPensao(std::string_view structure) {
  return EhEstruturaPensaoRescisao(structure) || InStrArray(structure, {estrut::kPensaoFerias, "97.02.08"});
}

bool EhEstruturaHorasTrabalhadas(std::string_view structure) {
  return InStrArray(structure, {estrut::kSalario, "01.01.02.01", "01.01.01.02", "01.01.02.02",
                                estrut::kSaldoSalario, "05.01.02.01"});
}

bool EhAuxilioDoenca(std::string_view structure) { return structure.starts_with(kSicknessAidPrefix); }

bool EstruturaDeFalta(std::string_view structure) { return structure.starts_with(kAbsencePrefix); }

bool BitLigado(std::string_view list, int item) {
  return std::ranges::any_of(Split(list, ';'),
                             [item](const auto& text) { return TryStrToInt(text) == item; });
}

}  // namespace folha
