/*
 * Builds, without running them, the statements that add or remove a movement of value 0 for the
 * third on days taken or on sold days. The public methods choose the event and the day count,
 * while `HoldBack` and `Release` fill in the receipt's key. Both find the row by the same key,
 * with the event as its `SEQ`, so a second hold-back updates the first one's days and a release
 * removes what it wrote.
 */
#include "platform/payroll/vacation/vacation_third.h"

#include "platform/payroll/codes.h"

namespace folha {
namespace {

// A held-back third is numbered as its event, far above the movement that users type.
constexpr std::string_view kHoldBack = R"(
    INSERT INTO FERIASMOVIM (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS,
                             SEQ, CODIGOEVENTO, REFEREVENTO, VALOREVENTO, ORIGEMDADO)
    VALUES (:Company, :Contract, :PeriodStart, :VacationStart, :Sequence, :Event, :Event, :Days, 0, :Origin)
        ON CONFLICT (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, SEQ)
        DO UPDATE SET REFEREVENTO = EXCLUDED.REFEREVENTO)";

// Matching `SEQ` as well as the event spares a line of the same event that has another number.
constexpr std::string_view kRelease = R"(
    DELETE FROM FERIASMOVIM
     WHERE CODIGOEMPRESA = :Company AND CODIGOFUNCCONTR = :Contract AND DATAINICIAL = :PeriodStart
       AND DATAINICIALFERIAS = :VacationStart AND SEQRECIBOFERIAS = :Sequence
       AND SEQ = :Event AND CODIGOEVENTO = :Event)";

// The values follow the order in which the names first appear, so `:Event` is given once though
// the statement uses it twice.
SqlCommand HoldBack(const TnPylUtilFeriasUmTerco& receipt, int event, double days) {
  return {std::string(kHoldBack),
          {receipt.company, receipt.contract, receipt.periodStart, receipt.start, receipt.sequence, event,
           days, origem_dado::kCalculado}};
}

SqlCommand Release(const TnPylUtilFeriasUmTerco& receipt, int event) {
  return {std::string(kRelease),
          {receipt.company, receipt.contract, receipt.periodStart, receipt.start, receipt.sequence, event}};
}

}  // namespace

SqlCommand TnPylUtilFeriasUmTerco::GetSQLMergeFeriasFeriasMovim() const {
  return HoldBack(*this, evento::kTercoFerias, days);
}

SqlCommand TnPylUtilFeriasUmTerco::GetSQLMergeAbonoFeriasMovim() const {
  return HoldBack(*this, evento::kTercoAbono, soldDays);
}

SqlCommand TnPylUtilFeriasUmTerco::GetSQLDeleteFerias() const { return Release(*this, evento::kTercoFerias); }

SqlCommand TnPylUtilFeriasUmTerco::GetSQLDeleteAbono() const { return Release(*this, evento::kTercoAbono); }

}  // namespace folha
