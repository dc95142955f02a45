#include "plugins/termination_statement/vacation_periods.h"

#include <algorithm>

#include "platform/core/number.h"
#include "platform/data/sql.h"
#include "platform/payroll/vacation/vacation_rules.h"

namespace folha::statement {

DateRange AcquisitionPeriod::Served(const Termination& termination) const {
  return {dates.first, std::min(dates.last, termination.date)};
}

std::vector<AcquisitionPeriod> AcquisitionPeriods::AbrirPeriodosAquisitivos(const Termination& termination) {
  if (!periods_) {
    const Selection& selection = context_.selection;
    periods_ = selection.Read(
        FormatSql(PegarSQL("PeriodoAquis07"),
                  {context_.options.source.TableSuffix(), selection.Employees("P")}),
        Values{tipo_recibo::kRescisao, kMainReceipt, context_.months.first, context_.months.last});
    periods_->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL");
  }
  std::vector<AcquisitionPeriod> periods;
  const ScopedRange ofContract(*periods_, {termination.company, termination.contract});
  for (const TnClientDataSet& row : *periods_) {
    // A period that the contract had not begun by its termination is none of the termination's, though it
    // stands open today.
    if (row["DataInicial"].AsDate() > termination.date) continue;
    periods.push_back({.dates = {row["DataInicial"].AsDate(), row["DataFinal"].AsDate()},
                       .vacationDays = row["DiasFerias"].AsFloat(),
                       .leaveDays = row["DiasAfast"].AsFloat(),
                       .absenceDays = row["DiasFaltas"].AsFloat(),
                       .militaryServiceDays = row["DiasServMilit"].AsInteger()});
  }
  return periods;
}

double PeriodTwelfths(const Termination& termination, const AcquisitionPeriod& period) {
  const DateRange served = period.Served(termination);
  ServedPeriod rule = termination.twelfthsRule;
  rule.first = served.first;
  rule.last = served.last;
  rule.militaryServiceDays = period.militaryServiceDays;
  return TwelfthsServed(rule);
}

void ImprimirPeriodosFerias(Context& context, const Termination& termination,
                            const std::vector<AcquisitionPeriod>& periods) {
  Printer& printer = context.printer;
  // The title and the column header go with the first period, or with them all beside the averages, and the
  // header heads again a page that the periods run onto; the closing rule goes with the last line.
  KeepTogether block = printer.Keep({.head = context.options.averages ? kWholeGroup : 3, .tail = 1});
  printer.PrintText(Section::Title, "Informações dos Períodos de Férias");
  if (periods.empty()) return block.End();

  printer.ImprimirSecao(Section::PeriodsHeader);
  printer.SetContinuation(Section::PeriodsHeader);
  for (const AcquisitionPeriod& period : periods) {
    const DateRange served = period.Served(termination);
    // A cause that pays nothing of the running period, a just cause, shows none of its twelfths, as the
    // header does.
    const bool unpaid = served.last < period.dates.last && period.vacationDays == 0 &&
                        StrToIntDef(termination.vacationTwelfths, -1) == 0;
    printer.SetColumns({DateToStr(served.first), DateToStr(served.last),
                        unpaid ? "0" : FloatToStr(PeriodTwelfths(termination, period)),
                        FormatMoney(period.vacationDays), FloatToStr(period.absenceDays),
                        FloatToStr(period.leaveDays)});
    if (!context.options.absences || period.absenceDays <= 0) {
      printer.ImprimirSecao(Section::PeriodLine);
      continue;
    }
    // The period's line and the absences' heading go with the first absence, and the total with the last;
    // a page that the absences run onto repeats, over them, the period whose absences they are.
    KeepTogether withAbsences = printer.Keep({.head = 3, .tail = 1});
    printer.ImprimirSecao(Section::PeriodLine);
    for (const Section heading : {Section::PeriodsHeader, Section::PeriodLine, Section::AbsencesHeader}) {
      printer.SetContinuation(heading);
    }
    DemonstrarFaltas(printer, termination, period.dates, withAbsences);
    withAbsences.End();
  }
  block.Closing();
  // The rule closes the block, and no separator follows it, so it asks room for itself alone.
  printer.Print(Section::Rule);
  block.End();
}

}  // namespace folha::statement
