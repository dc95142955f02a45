/*
 * Turns the codes of weekdays, day types and situations into the Portuguese texts shown for them,
 * and decides which situation a day of leave counts as. The texts are literals, so the returned
 * views stay valid for the whole run.
 */
#include "platform/payroll/timekeeping/day_texts.h"

#include <algorithm>
#include <array>

#include "platform/payroll/codes.h"

namespace folha {
namespace {

constexpr std::array<std::string_view, kDaysInWeek> kWeekdays{"Dom", "Seg", "Ter", "Qua",
                                                              "Qui", "Sex", "Sáb"};

struct Situation {
  int type;
  std::string_view name;
};

// The codes have gaps, such as 12, so the table is searched by code and not indexed. Codes 6 and
// 14 share one name.
constexpr Situation kSituations[] = {
    {1, "Trabalhando"},
    {2, "Férias"},
    {3, "Auxílio Doença"},
    {4, "Acidente de Trabalho"},
    {5, "Serviço Militar"},
    {6, "Licença Maternidade"},
    {7, "Rescisão"},
    {8, "Licença sem Remuneração"},
    {9, "Licença Remunerada"},
    {10, "Licença Médica"},
    {11, "Mandato Sindical"},
    {13, "Transferência para outra empresa"},
    {14, "Licença Maternidade"},
    {15, "Prêmio Férias"},
    {80, "Aviso Prévio Indenizado"},
    {81, "Aviso Prévio Reavido"},
    {82, "Estabilidade"},
    {83, "Fim de Contrato Empresa"},
    {84, "Fim de Contrato Empregado"},
    {85, "Férias Vencidas"},
    {86, "Férias Proporcionais"},
    {87, "DSR Indenizado"},
    {88, "DSR Trabalhados"},
    {90, "Abono de Férias"},
    {97, "DSR Normal"},
    {98, "DSR Faltas"},
    {99, "Faltas"},
};

}  // namespace

// `at` throws for a day outside 1 to 7; 0 wraps to a huge index and is caught too.
std::string_view ShortWeekdayName(int dayOfWeek) { return kWeekdays.at(dayOfWeek - 1); }

std::string_view DayTypeText(DayType type) {
  switch (type) {
    case DayType::Normal: return "Normal";
    case DayType::Off: return "Folga";
    case DayType::Holiday:
    case DayType::HolidayOnRest: return "Feriado";
    case DayType::Compensated: return "Compensado";
    case DayType::WeeklyRest: return "DSR";
    // Leaves the switch for the text below, which also serves a value outside the enumeration.
    case DayType::None: break;
  }
  return "Nenhum";
}

std::string_view PegarDescTipoSit(int type) {
  const auto found = std::ranges::find(kSituations, type, &Situation::type);
  return found == std::end(kSituations) ? "" : found->name;
}

int SituationOnLeave(int leaveType, int paidDays, int daysSinceStart) {
  // Days count from 0: with 15 paid days, 0 to 14 are medical leave and 15 is the first of the
  // leave's own kind.
  return daysSinceStart < paidDays ? tipo_situacao::kLicencaMedica : leaveType;
}

}  // namespace folha
