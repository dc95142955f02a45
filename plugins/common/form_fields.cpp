/*
 * Maps a payroll event's HomologNet code to a signed field of the termination form, and words the
 * texts that go beside the fields. SignedField does the lookup; CampoTRCTDoEvento tests its answer
 * against one field and filters the two catch-all fields by event type; CampoDoEvento runs both
 * for the earnings side and then the deductions side. The only state between calls is the twelfths
 * counter, which the caller owns and resets for each field.
 */
#include "plugins/common/form_fields.h"

#include <array>
#include <cstdlib>

#include "platform/core/number.h"
#include "platform/core/text.h"
#include "platform/core/value.h"
#include "platform/payroll/codes.h"
#include "platform/payroll/termination_rules.h"

namespace folha {
namespace {

constexpr int kNoField = 0;

/// HomologNet codes `first` to `last` go to consecutive fields. A negative field is subtracted from.
struct CodeRun {
  int first;
  int last;
  int field;
};

// Code 20 lies in the run 18 to 34 and gets 77 + 2 = 79. Codes 5 and 35 share field 50, from which
// 10002 is subtracted. A negative run can hold only one code, because the offset is added to the
// signed field: -50 + 1 would be -49.
constexpr CodeRun kCodeRuns[] = {
    {1, 1, kNoField},    {2, 2, kNoField},    {3, 3, kNoField},    {4, 4, 56},          {5, 5, 50},
    {6, 6, 72},          {7, 7, 51},          {8, 8, 73},          {9, 9, 60},          {10, 10, 74},
    {11, 11, 57},        {12, 12, 55},        {13, 14, 53},        {15, 16, 75},        {17, 17, 52},
    {18, 34, 77},        {35, 35, 50},        {36, 36, 98},        {10000, 10001, 101}, {10002, 10002, -50},
    {10003, 10003, 106}, {10004, 10004, 108}, {10005, 10005, 107}, {10006, 10006, 109}, {10007, 10007, 105},
    {10008, 10008, 104}, {10009, 10009, 113}, {10010, 10010, 110}, {10011, 10011, 115}, {10012, 10012, 111},
    {10013, 10013, 118},
};

int SignedField(int code, bool deductions) {
  // Codes from here up carry their field in themselves, as the base plus the field number, and
  // never reach the table.
  if (code >= kBaseHomolognet + campo_trct::kPrimeiraVerba) {
    return code - kBaseHomolognet;
  }
  for (const CodeRun& run : kCodeRuns) {
    if (code >= run.first && code <= run.last) return run.field + (code - run.first);
  }
  return deductions ? campo_trct::kOutrosDescontos : campo_trct::kOutrasVerbas;
}

/// The 13th salary proper has its twelfths as its reference; an average of it has them as its base.
double TwelfthsOf(const EventFigures& event) {
  if (estrut::Contains(estrut::kAvos13NaReferencia, event.structure)) return event.reference;
  // Averages are matched by the first eight characters of their structure alone; a shorter
  // structure is compared whole.
  return estrut::Contains(estrut::kAvos13NaBase, event.structure.substr(0, 8)) ? event.base : 0;
}

/// Informative deductions stay on the deductions' side, as withholdings do.
bool IsDeduction(int eventType) {
  return eventType == tipo_evento::kDesconto || eventType == tipo_evento::kDescontoInformativo;
}

}  // namespace

int CampoTRCTDoEvento(int homolognetCode, int field, int eventType, bool deductions) {
  const int mapped = SignedField(homolognetCode, deductions);
  // The sign is dropped for the comparison, so code 10002 also finds field 50 and ends up
  // returning -1, where code 5 returns 1.
  if (std::abs(mapped) != field) return 0;

  // Each event goes to one of the two, so that none is counted on both sides.
  const bool deduction = IsDeduction(eventType);
  // The event type decides only for the two catch-all fields. An event mapped to any other field
  // enters it whatever its type.
  if (mapped == campo_trct::kOutrosDescontos && !deduction) return 0;
  if (mapped == campo_trct::kOutrasVerbas && deduction) return 0;
  return mapped > 0 ? 1 : -1;
}

int CampoDoEvento(int homolognetCode, int eventType) {
  for (const bool deductions : {false, true}) {
    const int field = std::abs(SignedField(homolognetCode, deductions));
    // A code with a field of its own maps alike in both passes, so the range picks its side. An
    // unlisted code of a deduction is turned away from "other earnings" in the first pass and
    // finds "other deductions" in the second.
    const bool ofThisSide = deductions
                                ? field >= campo_trct::kPrimeiraDeducao && field <= campo_trct::kUltimaDeducao
                                : field >= campo_trct::kPrimeiraVerba && field < campo_trct::kPrimeiraDeducao;
    if (ofThisSide && CampoTRCTDoEvento(homolognetCode, field, eventType, deductions) != 0) return field;
  }
  return kNoField;
}

double ValorReferenciaCampoTRCT(int field, const EventFigures& event, int unit, double& twelfths) {
  if (field == campo_trct::kSaldoSalario && unit != folha_hora_dia::kHoras) return event.base;
  if (field != campo_trct::k13Proporcional) return event.reference;
  // Once an event has brought twelfths, later ones add nothing: two events of 7 return 7 and then
  // 0. An event without any leaves the counter at 0, so the next one can still set it.
  if (twelfths > 0) return 0;

  twelfths = TwelfthsOf(event);
  return twelfths;
}

std::string_view DescricaoTipoInstrumento(int instrument) {
  constexpr std::array<std::string_view, 5> kNames{
      "Acordo Coletivo", "Legislação federal, estadual, municipal ou distrital", "Convenção Coletiva",
      "Dissídio", "Conversão de Licença Saúde em Acidente de Trabalho"};
  // Instruments count from 1, so 3 gives "Convenção Coletiva", while 0 and 6 give an empty text.
  // The views point at literals, which outlive the local array.
  return instrument >= 1 && instrument <= std::ssize(kNames) ? kNames[instrument - 1] : "";
}

std::string_view WithholdingText(int field, std::string_view structure) {
  if (field == campo_trct::kPrevidencia && estrut::Contains(estrut::kInssSobre13, structure)) {
    return kOn13thSalary;
  }
  if (field == campo_trct::kIrrf && structure == estrut::kIrrf13) return kOn13thSalary;
  if (field == campo_trct::kIrrf && structure == estrut::kIrrfLucros) return "S/Participação nos Lucros";
  return "";
}

std::string AcquisitionPeriodText(Date start, Date end, double twelfths) {
  return Format("Per. Aquis. %s à %s %s/12", {start, end, FloatToStr(twelfths)});
}

std::string SubItemNumber(const TRubricaItem& item, std::size_t index) {
  return item.Count() > 1 ? Format("%d.%d", {item.Campo(), index + 1}) : std::to_string(item.Campo());
}

bool HasBareCaption(const TRubricaItem& item, std::size_t index) {
  const int field = item.Campo();
  // Rounding first makes a residue such as 0.004 count as no amount. The three fields excluded
  // here keep their full caption even at zero.
  return RoundValor(item.SubItems().at(index).value) == 0 && field != campo_trct::kSaldoSalario &&
         field != campo_trct::kPrevidencia && field != campo_trct::kIrrf;
}

std::string CaptionWithText(std::string_view caption, std::string_view text) {
  return text.empty() ? std::string(caption) : Format("%s - %s", {caption, text});
}

std::string SalaryBalanceCaption(std::string_view days, std::string_view absences) {
  return Format("Saldo de %s/dias Salário (líquido de %s/faltas acrescidas do DSR)", {days, absences});
}

std::string HoursCaption(std::string_view lead, const TSubItem& subItem, bool hundredths) {
  const std::string hours = ConverteMinutoEmHoraStr(RoundToInt(subItem.reference), hundredths, "%h:%mm");
  // Nothing separates the lead from the hours, so a lead must bring its own trailing space.
  return Format("%s%s horas %s", {lead, hours, subItem.text});
}

std::string Proportional13thCaption(double twelfths) {
  return "13º Salário Proporcional " + FloatToStr(twelfths) + "/12 avos ";
}

}  // namespace folha
