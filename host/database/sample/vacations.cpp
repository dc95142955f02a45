#include <algorithm>
#include <optional>

#include "host/database/sample/topics.h"
#include "platform/payroll/labour_law.h"
#include "platform/payroll/vacation/vacation_rules.h"

namespace folha::host::sample {
namespace {

struct Vacation {
  Date start;
  int sold = 0;
  bool advance13 = false;

  int Taken() const { return kFullVacationDays - sold; }
  Date LastDayTaken() const { return start + (Taken() - 1); }
};

std::optional<Vacation> VacationOf(const Employee& employee) {
  switch (employee.role) {
    case Role::VacationAcrossMonths: return Vacation{{2025, 8, 18}};
    case Role::VacationSoldDays: return Vacation{.start = {2025, 7, 7}, .sold = 10};
    case Role::VacationAdvance: return Vacation{.start = {2025, 8, 4}, .advance13 = true};
    case Role::TeacherVacation: return Vacation{{2025, 7, 1}};
    case Role::LateVacation: return Vacation{{2025, 7, 14}};
    case Role::SecondCompanyVacation: return Vacation{{2025, 9, 1}};
    default: return std::nullopt;
  }
}

bool HasVacationDue(const Employee& employee) {
  return employee.role != Role::Dismissed && employee.role != Role::DismissedTeacher &&
         employee.role != Role::Differences && employee.role != Role::Mutual &&
         employee.role != Role::SimulatedResignation && employee.role != Role::SecondCompanyDismissed;
}

/// The first day of the acquisition period that is running at the end of the sample, or of the contract.
Date RunningPeriod(const Employee& employee) {
  const Date day = employee.dismissal.IsZero() ? LastMonth().LastOfMonth() : employee.dismissal;
  return YearsAfter(employee.admission, YearsReached(employee.admission, day));
}

Values Period(const Employee& employee, Date start, int taken, int sold) {
  const Date end = FullPeriodEnd(start);
  const auto absences =
      std::ranges::count_if(AbsencesOf(employee), [&](Date day) { return start <= day && day <= end; });
  return {employee.company,
          employee.contract,
          start,
          end,
          taken > 0 ? sit_periodo::kQuitado : sit_periodo::kAberto,
          taken,
          sold,
          absences,
          ConcessionPeriodEnd(end) - (kFullVacationDays - 1)};
}

Values Receipt(const Employee& employee, Date period, const Vacation& vacation) {
  const bool sold = vacation.sold > 0;
  Date back = vacation.LastDayTaken() + 1;
  if (back.DayOfWeek() == kSunday) ++back;
  return {employee.company,
          employee.contract,
          period,
          vacation.start,
          vacation.start + (kFullVacationDays - 1),
          vacation.Taken(),
          vacation.sold,
          sold ? concessao_abono::kFim : concessao_abono::kSemAbono,
          sold ? Value(vacation.LastDayTaken() + 1) : Value(),
          back,
          vacation.advance13 ? "1" : "0",
          WeekdayOnOrBefore(vacation.start - 2),
          WeekdayOnOrBefore(vacation.start - kVacationNoticeDays),
          1,
          DateTime{WeekdayOnOrBefore(vacation.start - kVacationNoticeDays), 9 * 3600}};
}

}  // namespace

bool IsOnVacation(const Employee& employee, Date day) {
  const auto vacation = VacationOf(employee);
  return vacation && vacation->start <= day && day <= vacation->LastDayTaken();
}

// The records begin with each employee's last complete acquisition period.
void AddVacations(const Staff& staff) {
  Rows periods;
  Rows receipts;
  Rows leaves;
  for (const Employee& employee : staff) {
    const Date running = RunningPeriod(employee);
    const Date complete = running.AddYears(-1);
    periods.push_back(Period(employee, running, 0, 0));
    if (const auto vacation = VacationOf(employee)) {
      periods.push_back(Period(employee, complete, vacation->Taken(), vacation->sold));
      receipts.push_back(Receipt(employee, complete, *vacation));
      leaves.push_back({employee.company, employee.contract, vacation->start, vacation->LastDayTaken(),
                        situacao::kFerias, origem_dado::kCalculado});
    } else if (complete >= employee.admission && HasVacationDue(employee)) {
      periods.push_back(Period(employee, complete, 0, 0));
    }
  }
  InsertRows("PERIODOAQUIS",
             "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, SITPERIODO, DIASJAPAGOS, DIASABONO, "
             "DIASFALTAS, DATALIMPGTO",
             periods);
  InsertRows("RECIBOFERIAS",
             "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, DATAFINALFERIAS, DIASFERIAS, "
             "DIASABONO, CONCESSAOABONO, DATAABONO, DATARETORNOFERIAS, PAGAADTO13, DATAPGTO, DATAAVISO, "
             "CODIGOUSUARIO, DATAHORALCTO",
             receipts);
  InsertRows("AFASTAMENTO", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, DATATERMINO, CODIGOSIT, ORIGEMDADO",
             leaves);
}

}  // namespace folha::host::sample
