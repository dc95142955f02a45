/*
 * Words the cells of a termination form: the reference text under which an event is stored, and
 * the printed caption with its number. The reference side picks by field code and event; the
 * caption side works from the stored item and sub-item, so it can reuse the sub-item's text. Both
 * read the same termination and options through references, which have to outlive the object, and
 * both change their wording once the termination has agreement differences.
 */
#include "plugins/termination_term/item_wording.h"

#include "platform/core/number.h"
#include "plugins/common/form_fields.h"

namespace folha::term {
namespace {

std::string Percentage(double value) { return FormatMoney(value) + "%"; }

}  // namespace

// An empty result is still a key: events of a field that get it fall together, which is how 13th
// salaries and doubled vacations merge when they are not separated. Changing a wording here can
// split or join cells, not just alter the print.
std::string ItemWording::MontarReferenciaRubrica(int field, const TermEvent& event,
                                                 std::string_view period) const {
  switch (field) {
    case campo_trct::kHorasExtras: return FloatToStr(event.rate) + "%";
    case campo_trct::k13Proporcional:
      // Tests presence, not value: a stored count of 0 gives "0/12 avos ", while a missing count
      // gives no text.
      return termination_.twelfths13 ? Format("%d/12 avos ", {*termination_.twelfths13}) : "";
    case campo_trct::k13Exercicio:
    case campo_trct::kFeriasEmDobro: return options_.separateEvents ? event.description : "";
    case campo_trct::kFeriasProporcionais: return termination_.vacationTwelfths + "/12 avos";
    case campo_trct::kFeriasVencidas:
      return (options_.separateEvents ? event.description + " " : "").append(period);
    case campo_trct::kAvisoIndenizado:
      return termination_.noticeDays ? FloatToStr(*termination_.noticeDays) + " dias" : "";
    case campo_trct::kOutrasVerbas:
    case campo_trct::kOutrosDescontos: return OtherReference(event) + event.description;
    default: return std::string(WithholdingText(field, event.structure));
  }
}

std::string ItemWording::BlankReference(int field) const {
  switch (field) {
    case campo_trct::kHorasExtras: return "____%";
    case campo_trct::k13Proporcional: return termination_.twelfths13 ? "___/12 avos " : "";
    case campo_trct::kFeriasProporcionais: return "___/12 avos";
    case campo_trct::kAvisoIndenizado: return " ___ dias";
    default: return "";
  }
}

std::string ItemWording::OtherReference(const TermEvent& event) const {
  // With agreement differences the caption starts with "Diferença" instead, and the hour, percent
  // or day prefix is dropped.
  if (!options_.otherReferences || ExisteDissidio()) return "";

  switch (event.referenceKind) {
    case tipo_referencia::kHoras:
      return ConverteMinutoEmHoraStr(RoundToInt(event.reference), options_.hundredths, "%hhh:%mm") + " Hs - ";
    case tipo_referencia::kPercentual: return Percentage(event.reference) + " - ";
    case tipo_referencia::kDias: return FormatMoney(event.reference) + " Dias - ";
    default: return "";
  }
}

std::string ItemWording::MontarDescricaoRubrica(const TRubricaItem& item, std::size_t index) const {
  // The sub-item is read only when the caption is not bare, so an index without a sub-item must be
  // one for which HasBareCaption is true.
  return SubItemNumber(item, index) + " " +
         (HasBareCaption(item, index) ? item.caption : Caption(item, item.SubItems()[index]));
}

std::string ItemWording::Caption(const TRubricaItem& item, const TSubItem& cell) const {
  const auto& premiums = termination_.premiums;
  switch (item.Campo()) {
    case campo_trct::kSaldoSalario:
      if (options_.blank) return "Saldo de ___/dias Salário (líquido de  ___/faltas acrescidas do DSR)";
      return SalaryBalanceCaption(FloatToStr(termination_.balanceDays), FloatToStr(termination_.absences));
    case campo_trct::kInsalubridade:
      if (premiums) return "Adic. de Insalubridade " + Percentage(premiums->insalubrity);
      break;
    case campo_trct::kPericulosidade:
      if (premiums) return "Adic. de Periculosidade " + Percentage(premiums->danger);
      break;
    case campo_trct::kAdicionalNoturno:
      if (item.referenceKind == tipo_referencia::kPercentual) {
        return "Adicional Noturno " + FloatToStr(cell.reference) + "% " + cell.text;
      }
      return HoursCaption("Adicional Noturno ", cell, options_.hundredths);
    case campo_trct::kHorasExtras: return HoursCaption("Horas-Extras ", cell, options_.hundredths);
    case campo_trct::k13Proporcional: return Caption13th(item, cell);
    case campo_trct::kOutrasVerbas:
    case campo_trct::kOutrosDescontos:
      if (ExisteDissidio()) return "Diferença " + CaptionWithText(item.caption, cell.text);
      break;
  }
  return CaptionWithText(item.caption, cell.text);
}

std::string ItemWording::Caption13th(const TRubricaItem& item, const TSubItem& cell) const {
  // An empty optional compares below 0, so a missing count goes on to the leave calculation just
  // as a count of 0 does.
  if (termination_.twelfths13 > 0) return item.caption + " " + cell.text;

  // The twelfths of a maternity leave are paid by social security, so the event does not count them.
  const int onLeave = AvosLicMatDedGPS(termination_.company, termination_.contract, termination_.date);
  // With 2 twelfths on leave and a cell reference of 3, the caption is built for 5.
  return Proportional13thCaption(onLeave + cell.reference);
}

}  // namespace folha::term
