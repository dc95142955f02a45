#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/date.h"
#include "platform/payroll/codes.h"

namespace folha::host::sample {

/// What an employee is there to show. The cast repeats every forty contracts, and each role's value is the
/// contract of its first holder. Contracts 10, 20, 30, ... belong to company 2, all others to company 1.
enum class Role {
  Ordinary = 0,  ///< The rest of each forty.
  Plain = 1,     ///< Earns 3.000,00 and nothing else; has no dependants and thirty days due.
  Overtime = 2,  ///< Also has thirty days due.
  NightWork = 3,
  Commission = 4,
  Teacher = 5,        ///< Of two class types, as every teacher.
  HealthPlan = 6,     ///< Four beneficiaries at two operators, as every plan.
  Alimony = 7,        ///< A percentage and a fixed amount, as every alimony.
  ServiceTakers = 8,  ///< 60 and 40 percent.
  ProfitSharing = 9,
  SecondCompany = 10,
  VacationAcrossMonths = 11,  ///< 18/08 to 16/09/2025; overtime and health plan.
  VacationSoldDays = 12,      ///< From 07/07/2025, twenty days taken and ten sold; commission.
  VacationAdvance = 13,       ///< From 04/08/2025, with the 13th-salary advance; overtime and night work.
  TeacherVacation = 14,       ///< From 01/07/2025.
  Dismissed = 15,             ///< Indemnified notice; overtime and commission.
  DismissedOverdue = 16,  ///< The same with an overdue vacation; overtime, absences, alimony, health plan.
  Resigned = 17,          ///< After less than a year, having worked the notice.
  ResignedOverdue = 18,   ///< Without working the notice; an overdue vacation and commission.
  DismissedTeacher = 19,
  SecondCompanyVacation = 20,  ///< From 01/09/2025; overtime.
  SimulatedDismissal = 21,     ///< Still employed; an overdue vacation and overtime.
  SimulatedResignation = 22,   ///< Still employed.
  Differences = 23,            ///< Dismissed, and owed the differences of a collective agreement.
  Reintegrated = 24,           ///< Employed again after a dismissal was undone.
  Mutual = 25,                 ///< Left by mutual agreement, so has no row in RESCISAO.
  MedicalLeave = 26,           ///< 08/09 to 12/09/2025.
  Absent = 27,                 ///< Misses a day every third month, the last on 09/09/2025.
  Hourly = 28,
  SocialName = 29,
  SecondCompanyDismissed = 30,
  NewHire = 31,       ///< Admitted on 10/09/2025.
  Transferred = 32,   ///< Moved from establishment 1 to 2 on 01/04/2025.
  LateVacation = 33,  ///< From 14/07/2025, for a period older than the first payroll; overtime.
};

inline constexpr int kCastSize = 40;

constexpr int ContractOf(Role role) { return static_cast<int>(role); }
constexpr int CompanyOf(int contract) { return contract % 10 == 0 ? 2 : 1; }

/// What an employee has besides a salary; they combine as bits.
enum Trait : unsigned {
  kOvertime = 1 << 0,
  kNightWork = 1 << 1,
  kCommission = 1 << 2,
  kAbsences = 1 << 3,
  kTeaches = 1 << 4,
  kHealthPlan = 1 << 5,
  kAlimony = 1 << 6,
};

/// `ESCALA` codes.
enum Schedule {
  kOfficeHours = 1,  ///< Monday to Friday, with Saturday compensated.
  kShopHours = 2,    ///< Monday to Saturday.
  kEveningShift = 3,
  kTeachingHours = 4,  ///< Mornings; lists only the days with lessons.
};

/// `SINDICATO` codes.
enum LabourUnion { kCommerceUnion = 1, kTeachersUnion = 2, kIndustryUnion = 3 };

/// `TIPOLOGRAD` codes.
enum StreetType { kStreet = 1, kAvenue = 2 };

/// `CAUSADEMISSAO` codes: the sample's terminations use the first three; the others are there to be chosen,
/// one for each eSocial motive that changes what a termination pays.
enum Cause {
  kDismissal = 1,
  kResignation = 2,
  kMutualAgreement = 3,
  kJustCause = 4,
  kEndOfTerm = 5,
  kEarlyEndByEmployer = 6,
  kEarlyEndByEmployee = 7,
  kBothAtFault = 8,
  kIndirectDismissal = 9,
  kDeathOfEmployee = 10,
};

/// A job, with the place and the hours at which it is done. Its code in `CARGO` is its position, from 1.
struct Job {
  std::string_view title;
  std::string_view cbo;
  int establishment;
  std::string_view unit;
  Schedule schedule;
  LabourUnion labourUnion;
  double salary;  ///< What it usually pays.
};

std::span<const Job> Jobs();

struct Employee {
  int company = 0;
  int contract = 0;  ///< Unique across the companies, and the person's code too.
  Role role = Role::Ordinary;
  unsigned traits = 0;
  std::string name;
  Date admission;
  Date dismissal;     ///< A day of September 2025; zero while employed.
  double salary = 0;  ///< By the month, since the raise.
  int dependants = 0;
  int job = 0;
  int establishment = 0;
  std::string_view unit;
  int labourUnion = 0;
  Schedule schedule = kOfficeHours;

  bool Has(Trait trait) const { return (traits & trait) != 0; }
  bool IsEmployedOn(Date day) const { return admission <= day && (dismissal.IsZero() || day <= dismissal); }
};

using Staff = std::vector<Employee>;

/// The first `count` employees, by contract.
Staff GenerateStaff(int count);

/// The first and the last competence that have a monthly payroll.
inline Date FirstMonth() { return {2024, 6, 1}; }
inline Date LastMonth() { return {2025, 9, 1}; }

/// The code of a calculation period, in both companies: 202509 for the monthly payroll of September 2025,
/// and with the type in front for any other, as in 12202509.
inline int PeriodCode(Date competence, int type = tipo_calculo::kMensal) {
  return (type == tipo_calculo::kMensal ? 0 : type * 1'000'000) + competence.Year() * 100 +
         competence.Month();
}

/// The day itself, or the Friday before a weekend.
Date WeekdayOnOrBefore(Date day);

/// The day of the yearly raise, and what was earned before it.
inline Date RaiseDate() { return {2025, 5, 1}; }
double BeforeRaise(double wage);

/// A believable name, made of the employee's last surname and a woman's or a man's first name.
std::string NameOfRelative(const Employee& employee, int salt, bool woman);

/// A number below `bound` that looks random, but depends on `seed` and `salt` alone.
int Pick(int seed, int salt, int bound);

}  // namespace folha::host::sample
