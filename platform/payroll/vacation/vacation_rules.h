#pragma once

#include <optional>
#include <string_view>

#include "platform/core/value.h"
#include "platform/payroll/labour_law.h"

// What an acquisition period has earned: twelfths, days of right and the leaves that bear on them.

namespace folha {

class TnClientDataSet;

inline constexpr int kFullVacationDays = 30;
/// The days of service that earn a twelfth, when the contract is proportional by day.
inline constexpr double kDaysInAnAverageMonth = 30.41666667;
inline constexpr int kTwelfthsInAYear = 12;

/// How a union counts twelfths (`SINDCONVENCAO.CONTRPERAQUIS`).
namespace contagem_avos {
inline constexpr int kPeriodoAquisitivo = 1;  ///< In months that run from the period's first day.
inline constexpr int kCalendario = 2;
}  // namespace contagem_avos

/// A stretch of an acquisition period, with the rules by which it earns twelfths.
struct ServedPeriod {
  Date first;
  Date last;
  int counting = contagem_avos::kPeriodoAquisitivo;
  int daysPerTwelfth = kDaysThatMakeAMonth;  ///< The days of a month that earn its twelfth.
  bool proportionalByDay = false;
  int militaryServiceDays = 0;  ///< They earn nothing (CLT art. 132).
};

/// The days of service that earn a twelfth by a union's convention (`SINDCONVENCAO.DIASAVOFERIAS`). A
/// convention that leaves them null or at 0 has not set them, and the law's fifteen stand (CLT art. 146,
/// parágrafo único).
int DaysThatEarnATwelfth(const Value& agreed);

/// The twelfths earned, at most twelve; the days served, when the contract is proportional by day.
int CalcularAvosFerias(const ServedPeriod& period);
/// The same in twelfths for every contract, to two decimals.
double TwelfthsServed(const ServedPeriod& period);
/// The day up to which twelfths count: the eve of the vacation, while the period is still running.
Date GetDataFinalAtual(Date periodStart, Date periodEnd, Date vacationStart);

/// A column of a contract's acquisition period; null when none begins on that day.
Value PeriodColumn(int company, int contract, Date periodStart, std::string_view column);

/// The vacation days that a whole period gives after so many absences (CLT art. 130).
int DaysByAbsenceScale(int absenceDays);

/// What a whole acquisition period is worth.
struct VacationRight {
  double daysPerTwelfth = 0;
  int scaleDays = 0;    ///< By the absence scale.
  int grantedDays = 0;  ///< The same, unless the period itself grants fewer.
};

VacationRight DiasDirFerias(int company, int contract, int absenceDays, Date periodStart);
/// The days that so many twelfths have earned.
double PegarDiasDireitoFerias(const VacationRight& right, double twelfths);

/// An employee's days away, by kind.
struct LeaveDays {
  int leave = 0;  ///< On sickness or accident benefit, or unpaid.
  int militaryService = 0;
  int maternity = 0;
  int paidLeave = 0;
  int absences = 0;  ///< Those that cost vacation days.
};

/// Whether the current row of `leave` (columns TipoSit, PerdeFerias and SitPerdeFerias) is an absence that
/// shortens the vacation.
bool CostsVacationDays(const TnClientDataSet& leave);

/// The days away from `first` to `last`, both included. A leave without an end is still running.
LeaveDays DiasAfastamento(int company, int contract, Date first, Date last);

/// How an acquisition period lost its vacation (CLT art. 133): it is settled by the leave, and a new period
/// starts on the return to work (§ 2).
struct LostVacation {
  int situation = 0;  ///< `sit_periodo::kQuitadoAfastamento` or `sit_periodo::kQuitadoLicenca`.
  Date returnDay;     ///< The first day back at work; zero while the employee is still away.

  /// The last day of the period that lost its vacation.
  Date LastDay(Date periodLast) const { return returnDay.IsZero() ? periodLast : returnDay - 1; }
};

/// Whether the period from `first` to `last` has earned no vacation: more than six months of sickness or
/// accident benefit in it, though not in a row, or more than 30 days of paid leave. The days that the
/// employer pays at the start of a sickness are no benefit. The law's other case, leaving and not being
/// readmitted within 60 days, ends the contract, whose periods the termination settles.
std::optional<LostVacation> VacationLostIn(int company, int contract, Date first, Date last);
/// The situation of a stored period, as the law leaves it: an open one that has lost its vacation is settled.
int PeriodSituation(int company, int contract, Date periodStart);
/// Brings a contract's stored periods up to the law from the open one that starts on `periodStart`, as
/// they stand on `day`: each that has lost its vacation is settled up to the eve of the return, and the open
/// periods after it give way to one counted from the return. Returns the first day of the period then open;
/// `periodStart` when it lost nothing, or when the leave that lost it has not ended by `day`.
Date RecountAcquisitionPeriods(int company, int contract, Date periodStart, Date day);

/// The code of the attendance bonus that the employee's union grants at a date; 0 when it grants none.
int PegarCodigoAssiduidade(int company, int contract, Date date);
/// Whether that bonus is given as days off that follow the vacation.
bool PagarAssiduidadeRetornoFerias(int code);
/// The bonus days earned in an acquisition period; none after more absences than the bonus allows.
double PegarPremioAssiduidade(int company, int contract, int code, Date periodStart, Date periodEnd);

/// An acquisition period after its receipts.
struct TnPylUtilFeriasDataLimite {
  int company = 0;
  int contract = 0;
  Date periodStart;
  Date periodEnd;
  int daysTaken = 0;
  int daysSold = 0;
  bool staysOpen = true;

  /// The payment limit date: the last day on which the days still due can start without being paid
  /// double. For a settled period, the end of the twelve months in which it could be granted.
  Date CalcularDatasPeriodoAquisitivo() const;
};

}  // namespace folha
