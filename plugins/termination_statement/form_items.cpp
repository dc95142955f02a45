#include "plugins/termination_statement/form_items.h"

#include <algorithm>
#include <utility>

#include "platform/core/number.h"
#include "platform/payroll/codes.h"
#include "platform/payroll/termination_rules.h"
#include "plugins/common/form_fields.h"
#include "plugins/termination_statement/queries.h"

namespace folha::statement {
namespace {

bool IsEarningOf(const Difference& difference) { return tipo_evento::IsEarning(difference.event.type); }
bool IsDeductionOf(const Difference& difference) { return difference.event.type == tipo_evento::kDesconto; }

/// The amounts of one of the termination's events, as the run shows money.
TEventoUtilizado InCurrency(TEventoUtilizado event, const Currency& currency) {
  event.base = currency.ConverterMoeda(event.base);
  event.value = currency.ValueOf(event);
  return event;
}

/// The amounts of what is no event of the termination itself: a difference of an agreement, a receipt's
/// event.
TEventoUtilizado AloneInCurrency(TEventoUtilizado event, const Currency& currency) {
  event.base = currency.ConverterMoeda(event.base);
  event.value = RoundValor(currency.ConverterMoeda(event.value));
  return event;
}

TEventoUtilizado ClassShareOf(TEventoUtilizado event, const ClassLine& line, double share) {
  event.base = line.base;
  event.reference = line.reference * share;
  event.value = RoundValor(line.value * share);
  event.classType = line.classType.code;
  event.classCaption = line.classType.description;
  return event;
}

}  // namespace

std::vector<FormField> LoadFormFields() {
  std::vector<FormField> fields;
  const Cursor rows = ExecutarSQL(sql::kFormFields);
  for (const TnClientDataSet& row : *rows) {
    const int number = row["CODIGOEVENTOHOMOLOGNET"].AsInteger() - kBaseHomolognet;
    if (number >= campo_trct::kPrimeiraVerba && number <= campo_trct::kUltimaDeducao) {
      fields.push_back({number, row["DESCREVENTOHOMOLOGNET"].AsString()});
    }
  }
  return fields;
}

FormItems::FormItems(const Context& context, const Termination& termination,
                     const std::vector<FormField>& fields, std::vector<OverdueEvent> overdue,
                     std::vector<Difference> differences)
    : context_(context),
      termination_(termination),
      fields_(fields),
      overdue_(std::move(overdue)),
      differences_(std::move(differences)) {}

TRubricaItem FormItems::MontarRubricasFuncionario(const FormField& field,
                                                  const TeacherDetail& teacher) const {
  TRubricaItem item(field.number);
  item.caption = field.caption;

  double twelfths = 0;
  for (const Entry& entry : EntriesOf(field.number)) {
    const TEventoUtilizado& event = entry.event;
    const double reference = ValorReferenciaCampoTRCT(
        field.number, {event.structure, event.base, event.reference}, termination_.referenceUnit, twelfths);
    TSubItem& cell =
        item.SubItem(item.Armazenar(DescricaoItemRubrica(field.number, entry), event.value, reference));
    const std::vector<ClassLine> shares = teacher.LinesOf(event.code);
    // By event, one that no class type shares stands whole in its field; by class type it follows them.
    if (teacher.mode == TeacherSplit::None || (teacher.DetalhaProfessorPorEvento() && shares.empty())) {
      cell.AddEventoUtilizado(event);
      continue;
    }
    for (const ClassLine& line : shares) {
      cell.AddEventoUtilizado(ClassShareOf(event, line, entry.share));
    }
  }
  return item;
}

TRubricaItem FormItems::MontarRubricaDiferencas(const FormField& field) const {
  TRubricaItem item(field.number);
  item.caption = field.caption;

  for (const Difference& difference : differences_) {
    const bool belongs = (field.number == campo_trct::kOutrasVerbas && IsEarningOf(difference)) ||
                         (field.number == campo_trct::kOutrosDescontos && IsDeductionOf(difference));
    if (!belongs || difference.event.value <= 0 || PaidInAFieldOfItsOwn(difference)) continue;

    const TEventoUtilizado event = AloneInCurrency(difference.event, context_.currency);
    const std::size_t cell = item.Armazenar(DescricaoItemRubrica(field.number, {event}), event.value,
                                            event.reference, TTipoRubrica::AgreementDifference);
    item.SubItem(cell).AddEventoUtilizado(event);
  }
  return item;
}

bool FormItems::NaoListado(const EventRow& event) const {
  if (HasField(event)) return false;
  const bool deduction = event.type == tipo_evento::kDesconto;
  return !(deduction || tipo_evento::IsEarning(event.type)) || !BooksDifferences(deduction);
}

bool FormItems::HasField(const EventRow& event) const {
  if (!event.homolognetCode) return false;
  const int field = CampoDoEvento(*event.homolognetCode, event.type);
  if (std::ranges::none_of(fields_, [&](const FormField& shown) { return shown.number == field; })) {
    return false;
  }
  // Where the receipts fill the field, an event that none of them pays would be missing from it.
  return !UsaRecibosFeriasVencidas(field) || SomarFeriasVencidasEvento(overdue_, event.code) != 0;
}

/// A complement books the differences under events of its own, which the form leaves out: it shows them
/// from their own table instead. Those events are recognised by coming to the same amount.
bool FormItems::BooksDifferences(bool deductions) const {
  double owed = 0;
  for (const Difference& difference : differences_) {
    if ((deductions ? IsDeductionOf(difference) : IsEarningOf(difference)) && difference.event.value > 0 &&
        !PaidInAFieldOfItsOwn(difference)) {
      owed += difference.event.value;
    }
  }
  if (owed <= 0) return false;

  double booked = 0;
  for (const EventRow& event : termination_.events) {
    const bool ofSide =
        deductions ? event.type == tipo_evento::kDesconto : tipo_evento::IsEarning(event.type);
    if (ofSide && event.code < evento::kPrimeiroTotal && event.value > 0 && !HasField(event)) {
      booked += event.value;
    }
  }
  return RoundValor(booked - owed) == 0;
}

/// A complement may book a difference under its own event where that has a field, as the IRRF has: the field
/// shows it, and the differences leave it out.
bool FormItems::PaidInAFieldOfItsOwn(const Difference& difference) const {
  return std::ranges::any_of(termination_.events, [&](const EventRow& event) {
    return event.code == difference.event.code && event.value != 0 && HasField(event);
  });
}

/// The termination itself pays overdue vacations through receipts. Its complements have only their events,
/// and so has a termination whose receipts a reintegration took away.
bool FormItems::UsaRecibosFeriasVencidas(int field) const {
  return field == campo_trct::kFeriasVencidas && !termination_.IsComplementary() && !overdue_.empty();
}

std::vector<FormItems::Entry> FormItems::EntriesOf(int field) const {
  if (UsaRecibosFeriasVencidas(field)) return EntriesOfReceipts();

  const bool deductions = field >= campo_trct::kPrimeiraDeducao;
  std::vector<Entry> entries;
  for (const EventRow& event : termination_.events) {
    if (event.code >= evento::kPrimeiroTotal || !event.homolognetCode) continue;
    const int sign = CampoTRCTDoEvento(*event.homolognetCode, field, event.type, deductions);
    if (sign == 0 || event.value == 0) continue;

    Entry entry{.event = InCurrency(event, context_.currency), .premium = event.premium};
    entry.event.value *= sign;
    // What is subtracted from a field lessens that field, as absences lessen the balance of salary, so it
    // stands on the field's side of the page, and its totals.
    if (sign < 0) entry.event.type = deductions ? tipo_evento::kDesconto : tipo_evento::kProvento;
    if (field == campo_trct::kFeriasVencidas) {
      SplitOverPeriods(std::move(entry), entries);
    } else {
      entries.push_back(std::move(entry));
    }
  }
  return entries;
}

std::vector<FormItems::Entry> FormItems::EntriesOfReceipts() const {
  std::vector<Entry> entries;
  for (const auto& [event, period] : overdue_) {
    if (event.code >= evento::kPrimeiroTotal) continue;
    const double share = Dividir(event.value, SomarFeriasVencidasEvento(overdue_, event.code));
    entries.push_back({.event = AloneInCurrency(event, context_.currency), .share = share, .period = period});
  }
  return entries;
}

/// Each period takes the proportion that its receipt has of the event. The latest takes what is left.
void FormItems::SplitOverPeriods(Entry whole, std::vector<Entry>& entries) const {
  const double value = whole.event.value;
  const double paid = SomarFeriasVencidasEvento(overdue_, whole.event.code);
  for (const auto& [event, period] : overdue_) {
    if (paid <= 0 || event.code != whole.event.code) continue;

    Entry& part = entries.emplace_back(whole);
    part.share = Dividir(event.value, paid);
    part.event.value = RoundValor(part.share * value);
    part.period = period;
    whole.share -= part.share;
    whole.event.value -= part.event.value;
  }
  if (!overdue_.empty()) whole.period = overdue_.back().period;
  entries.push_back(std::move(whole));
}

std::string FormItems::DescricaoItemRubrica(int field, const Entry& entry) const {
  const bool separate = context_.options.separateEvents;
  switch (field) {
    case campo_trct::kHorasExtras: return FloatToStr(entry.premium) + "%";
    case campo_trct::k13Exercicio:
    case campo_trct::kFeriasEmDobro:
    case campo_trct::kOutrasVerbas:
    case campo_trct::kOutrosDescontos: return separate ? entry.event.description : "";
    case campo_trct::kFeriasProporcionais: return termination_.vacationTwelfths + "/12 avos";
    case campo_trct::kFeriasVencidas: return (separate ? entry.event.description + " " : "") + entry.period;
    case campo_trct::kAvisoIndenizado: return FloatToStr(termination_.noticeDays) + " dias";
    default: return std::string(WithholdingText(field, entry.event.structure));
  }
}

std::string FormItems::DescricaoSubItem(const TRubricaItem& item, std::size_t index) const {
  return SubItemNumber(item, index) + " " +
         (HasBareCaption(item, index) ? item.caption : Wording(item, item.SubItems()[index]));
}

std::string FormItems::Wording(const TRubricaItem& item, const TSubItem& subItem) const {
  if (subItem.kind == TTipoRubrica::AgreementDifference) {
    return CaptionWithText(
        "Diferença " + std::string(DescricaoTipoInstrumento(differences_.back().instrument)), subItem.text);
  }
  switch (item.Campo()) {
    case campo_trct::kSaldoSalario:
      return SalaryBalanceCaption(FloatToStr(termination_.salaryBalanceDays), FloatToStr(DaysAbsent()));
    case campo_trct::kAdicionalNoturno:
      return HoursCaption(context_.traits.nightWorkCaption, subItem, termination_.hours.hundredths);
    case campo_trct::kHorasExtras:
      return HoursCaption("Horas-Extras ", subItem, termination_.hours.hundredths);
    case campo_trct::k13Proporcional:
      return Proportional13thCaption(
                 AvosLicMat(termination_.company, termination_.contract, termination_.date) +
                 subItem.reference) +
             subItem.text;
    default: return CaptionWithText(item.caption, subItem.text);
  }
}

double FormItems::DaysAbsent() const {
  const ScopedBookmark position(context_.main);
  const ScopedFilter ofTermination(context_.main, {{"CodigoEmpresa", termination_.company},
                                                   {"CodigoFuncContr", termination_.contract},
                                                   {"Complementar", termination_.complement}});
  return PegarDiasFaltas(
      context_.main, PegarCargaHoraDiaria(termination_.company, termination_.contract, termination_.date));
}

}  // namespace folha::statement
