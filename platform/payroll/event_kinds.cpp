/*
 * Classifies events by matching their structure code against the prefixes and lists in estrut,
 * without touching the database. Health-plan codes are also decoded, through a table indexed by
 * their last group. Two helpers stand apart: one searches a check list, the other builds an SQL
 * condition.
 */
#include "platform/payroll/event_kinds.h"

#include <algorithm>
#include <array>

#include "platform/core/number.h"
#include "platform/core/text.h"
#include "platform/payroll/codes.h"

namespace folha {
namespace {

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

// The length must match as well as the prefix, so a shorter group code or a longer one gives
// nothing.
std::optional<HealthPlanEvent> HealthPlanOf(std::string_view structure) {
  if (!structure.starts_with(estrut::kPrefixoPlanoSaude) || structure.size() != estrut::kPlanoSaude.size())
    return {};
  const int number = StrToIntDef(structure.substr(estrut::kPrefixoPlanoSaude.size()));
  if (number < 1 || number > std::ssize(kHealthPlanEvents)) return {};
  // Codes count from 1 and the array from 0: "97.09.05" reads entry 4, expense 2 on a vacation
  // receipt. The order of the table is therefore part of its meaning, and new entries belong at
  // the end.
  return kHealthPlanEvents[number - 1];
}

bool EhEstruturaPlanoSaude(std::string_view structure) { return HealthPlanOf(structure).has_value(); }

bool EhEstruturaPensaoRescisao(std::string_view structure) {
  return estrut::Contains(estrut::kPensaoRescisao, structure);
}

bool EhEstruturaPensao(std::string_view structure) { return estrut::Contains(estrut::kPensoes, structure); }

bool EhEstruturaHorasTrabalhadas(std::string_view structure) {
  return estrut::Contains(estrut::kHorasTrabalhadas, structure);
}

bool EhAuxilioDoenca(std::string_view structure) {
  return structure.starts_with(estrut::kPrefixoAuxilioDoenca);
}

bool EstruturaDeFalta(std::string_view structure) { return structure.starts_with(estrut::kPrefixoFaltas); }

// Items are compared as whole numbers, not as text, so 1 is not found in "12;3".
bool BitLigado(std::string_view list, int item) {
  return std::ranges::any_of(Split(list, ';'),
                             [item](const auto& text) { return TryStrToInt(text) == item; });
}

std::string ProcedimentoComMedia(std::string_view column) {
  std::string condition = std::string(column) + " IN (";
  for (const int procedure : proced::kComMedia) {
    // The comma is decided by value, not position, so the first procedure must not occur again in
    // kComMedia. A list of 3 and 5 on column P would give "P IN (3, 5)".
    if (procedure != proced::kComMedia.front()) condition += ", ";
    condition += std::to_string(procedure);
  }
  return condition + ")";
}

}  // namespace folha
