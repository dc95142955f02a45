#include "plugins/termination_statement/vacation_periods.h"

#include <algorithm>

#include "platform/core/number.h"
#include "platform/data/sql.h"
#include "platform/payroll/vacation/vacation_rules.h"

namespace folha::statement {

DateRange AcquisitionPeriod::Served(const Termination& termination) const {
  return {dates.first, std::min(dates.last, termination.date)};
}

std::vector<AcquisitionPeriod> AbrirPeriodosAquisitivos(const Termination& termination) {
  std::vector<AcquisitionPeriod> periods;
  const Cursor rows = ExecutarSQL("PeriodoAquis07", Values{termination.company, termination.contract});
  for (const TnClientDataSet& row : *rows) {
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
  if (!periods.empty()) {
    // Where absences come between the periods, only the first one need stay with the headings.
    const int kept = context.options.averages ? static_cast<int>(periods.size()) : 1;
    printer.KeepTogether(
        {{Section::Title}, {Section::PeriodsHeader}, {Section::PeriodLine, kept}, {Section::Separator}});
  }
  printer.PrintText(Section::Title, "Informações dos Períodos de Férias");
  if (periods.empty()) return;

  printer.ImprimirSecao(Section::PeriodsHeader);
  for (const AcquisitionPeriod& period : periods) {
    const DateRange served = period.Served(termination);
    printer.SetColumns({DateToStr(served.first), DateToStr(served.last),
                        FloatToStr(PeriodTwelfths(termination, period)), FormatMoney(period.vacationDays),
                        FloatToStr(period.absenceDays), FloatToStr(period.leaveDays)});
    printer.ImprimirSecao(Section::PeriodLine);
    if (context.options.absences && period.absenceDays > 0) {
      DemonstrarFaltas(printer, termination, period.dates);
    }
  }
  printer.ImprimirSecao(Section::Rule);
}

}  // namespace folha::statement
