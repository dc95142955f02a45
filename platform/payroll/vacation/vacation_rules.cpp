/*
 * Works out what an acquisition period has earned and keeps stored periods in step with the leaves
 * that cost them their vacation. Served days become twelfths, and twelfths become days at the
 * union's rate, scaled down for absences and capped by the absence scale. Leaves come from one
 * query, `Afastamento04`, which takes the last day before the first, and are clipped to the
 * stretch asked for. `RecountAcquisitionPeriods` is where rows are changed; the other functions
 * read or compute, so `PeriodSituation` can report a period as settled while its row is still
 * open.
 */
#include "platform/payroll/vacation/vacation_rules.h"

#include <algorithm>

#include "platform/core/number.h"
#include "platform/data/sql.h"
#include "platform/payroll/codes.h"
#include "platform/payroll/contract_facts.h"
#include "platform/payroll/labour_law.h"

namespace folha {
namespace {

constexpr std::string_view kPeriodKey =
    "CODIGOEMPRESA = :Company AND CODIGOFUNCCONTR = :Contract AND DATAINICIAL = :PeriodStart";

constexpr std::string_view kDaysPerTwelfth = R"(
    SELECT AVODIASFERIAS FROM SINDCONVENCAO
     WHERE CODIGOSIND = :UnionCode AND DATAINICIAL <= :Day
     ORDER BY DATAINICIAL DESC LIMIT 1)";

constexpr std::string_view kSettleLostPeriod = R"(
    UPDATE PERIODOAQUIS SET SITPERIODO = :Situation, DATAFINAL = :LastDay
     WHERE CODIGOEMPRESA = :Company AND CODIGOFUNCCONTR = :Contract AND DATAINICIAL = :PeriodStart)";

// Only open periods go; settled ones keep their rows. A period that already begins on the return
// day is spared too, and the insert that follows then leaves it as it is.
constexpr std::string_view kDropMovedPeriods = R"(
    DELETE FROM PERIODOAQUIS
     WHERE CODIGOEMPRESA = :Company AND CODIGOFUNCCONTR = :Contract AND DATAINICIAL > :PeriodStart
       AND DATAINICIAL <> :Return AND SITPERIODO = :Open)";

constexpr std::string_view kOpenPeriodFromReturn = R"(
    INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, SITPERIODO)
    VALUES (:Company, :Contract, :Return, :LastDay, :Open)
        ON CONFLICT (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL) DO NOTHING)";

Value BonusColumn(int code, std::string_view column) {
  return PegarValorCampo("ASSIDUIDADE", column, "CODIGOASSIDUIDADE = :Code", {code});
}

/// The leaves that may cost a period its vacation (CLT art. 133, II and IV).
enum class Stoppage { None, Benefit, PaidLeave };

Stoppage StoppageOf(const TnClientDataSet& leave) {
  switch (leave["TipoSit"].AsInteger()) {
    case tipo_situacao::kAuxilioDoenca:
    case tipo_situacao::kAcidenteTrabalho: return Stoppage::Benefit;
    case tipo_situacao::kLicencaRemunerada: return Stoppage::PaidLeave;
    default: return Stoppage::None;
  }
}

/// The day on which an employee whose leave ended on the eve of `day` comes back to work: a leave of the same
/// kind that runs on from that day, as an extended benefit is recorded, keeps him away. Zero while he is.
Date ReturnToService(int company, int contract, Stoppage kind, Date day) {
  // Each pass asks for the leaves on `day` alone. If one of the same kind runs from 11 to 20
  // March, the next pass asks about 21 March; a pass that moves nothing ends the search.
  for (;;) {
    Date further = day;
    const Cursor leaves = ExecutarSQL("Afastamento04", {company, contract, day, day});
    for (const auto& leave : *leaves) {
      if (StoppageOf(leave) != kind) continue;
      const Date end = leave["DataTermino"].AsDate();
      if (end.IsZero()) return Date();
      further = std::max(further, end + 1);
    }
    if (further == day) return day;
    day = further;
  }
}

}  // namespace

int DaysThatEarnATwelfth(const Value& agreed) {
  return agreed.IsNull() || agreed.AsInteger() <= 0 ? kDaysThatMakeAMonth : agreed.AsInteger();
}

int CalcularAvosFerias(const ServedPeriod& period) {
  // Military service shortens the stretch at its end, wherever in it the service fell.
  const Date last = period.last - period.militaryServiceDays;
  if (period.proportionalByDay) return std::max(last - period.first + 1, 0);

  const Date origin =
      period.counting == contagem_avos::kCalendario ? period.first.FirstOfMonth() : period.first;
  const int daysPerTwelfth = DaysThatEarnATwelfth(period.daysPerTwelfth);
  int twelfths = 0;
  for (int month = 0; twelfths < kTwelfthsInAYear && MonthsAfter(origin, month) <= last; ++month) {
    const Date from = std::max(MonthsAfter(origin, month), period.first);
    const Date to = std::min(MonthsAfter(origin, month + 1) - 1, last);
    // With 15 days needed and calendar counting, a period that begins on 20 January has 12 days in
    // that month and earns nothing for it. A month served in full counts whatever its length, so
    // February earns its twelfth even where a convention asks for 30 days.
    const bool whole = from == MonthsAfter(origin, month) && to + 1 == MonthsAfter(origin, month + 1);
    if (whole || to - from + 1 >= daysPerTwelfth) ++twelfths;
  }
  return twelfths;
}

double TwelfthsServed(const ServedPeriod& period) {
  const int count = CalcularAvosFerias(period);
  if (!period.proportionalByDay) return count;
  // A leap year gives 366 / 30.41666667 = 12.03, which the cap brings back to 12.
  return std::min<double>(RoundValor(count / kDaysInAnAverageMonth), kTwelfthsInAYear);
}

Date GetDataFinalAtual(Date periodStart, Date periodEnd, Date vacationStart) {
  const Date end = periodEnd.IsZero() ? FullPeriodEnd(periodStart) : periodEnd;
  return vacationStart.IsZero() ? end : std::min(end, vacationStart - 1);
}

Value PeriodColumn(int company, int contract, Date periodStart, std::string_view column) {
  return PegarValorCampo("PERIODOAQUIS", column, kPeriodKey, {company, contract, periodStart});
}

int DaysByAbsenceScale(int absenceDays) {
  constexpr struct {
    int absencesUpTo;
    int days;
  } kScale[] = {{5, kFullVacationDays}, {14, 24}, {23, 18}, {32, 12}};
  // The steps must stay in ascending order, because the first that fits wins: 6 absences give 24
  // days, 15 give 18, and 33 fall through to none.
  for (const auto& step : kScale) {
    if (absenceDays <= step.absencesUpTo) return step.days;
  }
  return 0;
}

VacationRight DiasDirFerias(int company, int contract, int absenceDays, Date periodStart) {
  const int scaleDays = DaysByAbsenceScale(absenceDays);
  const Value granted = PeriodColumn(company, contract, periodStart, "DIASDIREITO");
  const Value agreed =
      QueryValue(kDaysPerTwelfth, {PegarCodigoSindicato(company, contract, periodStart), periodStart});
  // A convention that leaves the days of a twelfth at zero has not set them: the law's 2,5 stand.
  const double perTwelfth =
      agreed.AsFloat() > 0 ? agreed.AsFloat() : Dividir(kFullVacationDays, kTwelfthsInAYear);
  // The rate is agreed for a full 30 days, so absences shrink it in proportion: 6 of them turn 2,5
  // into 2,5 * 24 / 30 = 2 days per twelfth. A smaller grant stored in the period lowers
  // `grantedDays` alone.
  return {.daysPerTwelfth = perTwelfth * scaleDays / kFullVacationDays,
          .scaleDays = scaleDays,
          .grantedDays = granted.IsNull() ? scaleDays : std::min(scaleDays, granted.AsInteger())};
}

double PegarDiasDireitoFerias(const VacationRight& right, double twelfths) {
  // A generous convention cannot exceed the scale: 12 twelfths at 3 days make 36, held to 30.
  return std::min<double>(RoundValor(twelfths * right.daysPerTwelfth), right.scaleDays);
}

bool CostsVacationDays(const TnClientDataSet& leave) {
  const int kind = leave["TipoSit"].AsInteger();
  return (kind == tipo_situacao::kSuspensao || kind == tipo_situacao::kFaltas) &&
         leave["PerdeFerias"].AsBoolean() && leave["SitPerdeFerias"].AsInteger() != perde_ferias::kNunca;
}

LeaveDays DiasAfastamento(int company, int contract, Date first, Date last) {
  LeaveDays away;
  const Cursor leaves = ExecutarSQL("Afastamento04", {company, contract, last, first});
  for (const auto& leave : *leaves) {
    // The first days of a sickness are paid by the employer, and count as worked.
    const Date from = std::max(first, leave["DataAfast"].AsDate() + leave["DiasLicMedica"].AsInteger());
    const Date to = leave["DataTermino"].IsNull() ? last : std::min(last, leave["DataTermino"].AsDate());
    // A sickness from 1 to 10 May with 15 days paid by the employer would start to count on 16
    // May, after its own end; the resulting -5 becomes 0.
    const int days = std::max(to - from + 1, 0);
    switch (leave["TipoSit"].AsInteger()) {
      case tipo_situacao::kAuxilioDoenca:
      case tipo_situacao::kAcidenteTrabalho:
      case tipo_situacao::kLicencaSemRemuneracao: away.leave += days; break;
      case tipo_situacao::kServicoMilitar: away.militaryService += days; break;
      case tipo_situacao::kLicencaMaternidade:
      case tipo_situacao::kProrrogacaoMaternidade: away.maternity += days; break;
      case tipo_situacao::kLicencaRemunerada: away.paidLeave += days; break;
      default:
        if (CostsVacationDays(leave)) away.absences += days;
    }
  }
  return away;
}

std::optional<LostVacation> VacationLostIn(int company, int contract, Date first, Date last) {
  // More than six months: months of thirty days, as a month of pay has.
  constexpr int kMostDaysOnBenefit = 6 * kDaysOfPay;
  constexpr int kMostDaysOfPaidLeave = 30;
  int onBenefit = 0;
  int paidLeave = 0;
  const Cursor leaves = ExecutarSQL("Afastamento04", {company, contract, last, first});
  for (const auto& leave : *leaves) {
    const Stoppage kind = StoppageOf(leave);
    if (kind == Stoppage::None) continue;

    const bool benefit = kind == Stoppage::Benefit;
    const Date start = leave["DataAfast"].AsDate() + (benefit ? leave["DiasLicMedica"].AsInteger() : 0);
    const Date end = leave["DataTermino"].AsDate();
    const int days = std::max((end.IsZero() ? last : std::min(end, last)) - std::max(start, first) + 1, 0);
    const auto lost = [&](int situation) {
      return LostVacation{situation,
                          end.IsZero() ? Date() : ReturnToService(company, contract, kind, end + 1)};
    };
    // The sums run across leaves, one for each kind, so two benefits of 100 days cross the limit
    // of 180 at the second. The return day is worked out from the leave that crosses it.
    if (benefit && (onBenefit += days) > kMostDaysOnBenefit) return lost(sit_periodo::kQuitadoAfastamento);
    if (!benefit && (paidLeave += days) > kMostDaysOfPaidLeave) return lost(sit_periodo::kQuitadoLicenca);
  }
  return std::nullopt;
}

int PeriodSituation(int company, int contract, Date periodStart) {
  const int stored = PeriodColumn(company, contract, periodStart, "SITPERIODO").AsInteger();
  // Only an open period is judged again, and the answer is returned without being stored.
  if (stored != sit_periodo::kAberto) return stored;
  const Date last = PeriodColumn(company, contract, periodStart, "DATAFINAL").AsDate();
  const auto lost = VacationLostIn(company, contract, periodStart, last);
  return lost ? lost->situation : stored;
}

Date RecountAcquisitionPeriods(int company, int contract, Date periodStart, Date day) {
  for (;;) {
    const Value last = PeriodColumn(company, contract, periodStart, "DATAFINAL");
    if (last.IsNull()) return periodStart;
    // Days after `day` do not count yet, so a leave that lies ahead cannot settle the period now.
    const auto lost = VacationLostIn(company, contract, periodStart, std::min(last.AsDate(), day));
    if (!lost || lost->returnDay.IsZero() || lost->returnDay > day) return periodStart;

    // With a return on 10 August, the period is closed on 9 August and a new one starts on the
    // 10th. The loop then tests that one as well, since a later leave may have cost it its
    // vacation too.
    ExecutarSQLDireto(kSettleLostPeriod,
                      {lost->situation, lost->LastDay(last.AsDate()), company, contract, periodStart});
    ExecutarSQLDireto(kDropMovedPeriods,
                      {company, contract, periodStart, lost->returnDay, sit_periodo::kAberto});
    ExecutarSQLDireto(kOpenPeriodFromReturn, {company, contract, lost->returnDay,
                                              FullPeriodEnd(lost->returnDay), sit_periodo::kAberto});
    periodStart = lost->returnDay;
  }
}

int PegarCodigoAssiduidade(int company, int contract, Date date) {
  return PegarValorCampo("ASSIDUIDADE", "MAX(CODIGOASSIDUIDADE)", "CODIGOSIND = :UnionCode",
                         {PegarCodigoSindicato(company, contract, date)})
      .AsInteger();
}

bool PagarAssiduidadeRetornoFerias(int code) { return BonusColumn(code, "PAGARETORNOFERIAS").AsBoolean(); }

double PegarPremioAssiduidade(int company, int contract, int code, Date periodStart, Date periodEnd) {
  const int absences = DiasAfastamento(company, contract, periodStart, periodEnd).absences;
  // Absences equal to the limit still earn the bonus, and in full.
  if (absences > BonusColumn(code, "LIMITEFALTAS").AsInteger()) return 0;
  return BonusColumn(code, "DIASPREMIO").AsFloat();
}

Date TnPylUtilFeriasDataLimite::CalcularDatasPeriodoAquisitivo() const {
  const Date lastDay = ConcessionPeriodEnd(periodEnd);
  if (!staysOpen) return lastDay;

  const int absences = DiasAfastamento(company, contract, periodStart, periodEnd).absences;
  const int due = DiasDirFerias(company, contract, absences, periodStart).grantedDays - daysTaken - daysSold;
  // With 30 days due, the limit lies 29 days before the last day, so that the thirtieth day of
  // leave falls on it. With nothing due, it is the last day itself.
  return lastDay - std::max(due - 1, 0);
}

}  // namespace folha
