/*
 * Builds the sample's employees in memory, without touching the database. GenerateStaff takes each
 * contract number, finds its role in the cast or makes up an ordinary employee, and completes the
 * record from the job table. Whatever varies comes from Pick, a hash of the contract and a salt,
 * so no generator state is shared and an employee is the same however many are generated. Each use
 * has its own salt, since reusing one with the same bound would tie two details together.
 */
#include "host/database/sample/staff.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/core/number.h"
#include "platform/core/text.h"

namespace folha::host::sample {
namespace {

constexpr double kRaise = 1.05;

// The codes start at 1 and follow the order of kJobs, which is indexed by code minus one: kTeacher
// is 10 and finds "Professor" at index 9. A job inserted in one list must be inserted at the same
// place in the other.
enum JobCode {
  kClerk = 1,
  kAnalyst,
  kManager,
  kSeller,
  kStockKeeper,
  kWatchman,
  kTechnician,
  kShopSeller,
  kCashier,
  kTeacher,
  kOperator
};

constexpr Job kJobs[] = {
    {"Assistente Administrativo", "4110-10", 1, "01.01", kOfficeHours, kCommerceUnion, 2600},
    {"Analista Financeiro", "2525-45", 1, "01.02", kOfficeHours, kCommerceUnion, 5200},
    {"Gerente Comercial", "1423-05", 1, "02.01", kOfficeHours, kCommerceUnion, 11000},
    {"Consultor de Vendas", "3541-20", 1, "02.01", kOfficeHours, kCommerceUnion, 2400},
    {"Estoquista", "4141-25", 2, "03.01", kShopHours, kCommerceUnion, 2200},
    {"Conferente Noturno", "4141-20", 2, "03.02", kEveningShift, kCommerceUnion, 2500},
    {"Técnico de Suporte", "3172-10", 1, "02.02", kOfficeHours, kCommerceUnion, 3800},
    {"Vendedor de Loja", "5211-10", 2, "02.01", kShopHours, kCommerceUnion, 2100},
    {"Operador de Caixa", "4211-25", 2, "02.01", kShopHours, kCommerceUnion, 1900},
    {"Professor", "2332-25", 3, "04.01", kTeachingHours, kTeachersUnion, 4725},
    {"Operador de Máquinas", "7212-15", 1, "01.01", kOfficeHours, kIndustryUnion, 3300},
};

constexpr std::array kWomen{"Ana",    "Beatriz", "Camila",  "Débora",  "Élida",  "Fernanda", "Gabriela",
                            "Helena", "Isabel",  "Juliana", "Larissa", "Márcia", "Natália",  "Patrícia",
                            "Renata", "Sílvia",  "Tatiane", "Vanessa", "Yara"};
constexpr std::array kMen{"Álvaro",   "Bruno",  "Carlos", "Diego",   "Eduardo", "Fábio",  "Gustavo",
                          "Henrique", "Ícaro",  "João",   "Leandro", "Marcelo", "Nelson", "Otávio",
                          "Paulo",    "Rafael", "Sérgio", "Thiago",  "Vinícius"};
constexpr std::array kSurnames{
    "Almeida", "Andrade",  "Araújo", "Barbosa",  "Cardoso",  "Carvalho",  "Conceição", "Costa",
    "Dias",    "Duarte",   "Farias", "Ferreira", "Gomes",    "Gonçalves", "Lima",      "Machado",
    "Martins", "Medeiros", "Mendes", "Monteiro", "Moreira",  "Nogueira",  "Oliveira",  "Pereira",
    "Ramos",   "Ribeiro",  "Rocha",  "Santos",   "Teixeira", "Vieira",    "Xavier"};

/// What a role fixes; the rest is picked.
struct Casting {
  Role role;
  JobCode job;
  unsigned traits;
  Date admission;
  int dependants = 0;
  int dismissalDay = 0;
};

// The two numbers that may follow the admission are the dependants and the day of September 2025
// on which the contract ends. Left out, they are zero, and a zero day means still employed.
// Entries are found by role, so their order is free.
std::vector<Casting> Cast() {
  return {
      {Role::Plain, kClerk, 0, {2023, 3, 1}},
      {Role::Overtime, kTechnician, kOvertime, {2021, 8, 2}, 1},
      {Role::NightWork, kWatchman, kNightWork, {2022, 11, 7}},
      {Role::Commission, kSeller, kCommission, {2020, 2, 10}, 2},
      {Role::Teacher, kTeacher, kTeaches, {2019, 2, 4}},
      {Role::HealthPlan, kAnalyst, kHealthPlan, {2018, 10, 15}, 2},
      {Role::Alimony, kAnalyst, kAlimony, {2017, 1, 9}},
      {Role::ServiceTakers, kTechnician, kOvertime, {2023, 12, 4}},
      {Role::ProfitSharing, kManager, 0, {2015, 3, 16}, 3},
      {Role::SecondCompany, kOperator, kOvertime, {2022, 1, 17}, 1},
      {Role::VacationAcrossMonths, kTechnician, kOvertime | kHealthPlan, {2022, 7, 1}, 2},
      {Role::VacationSoldDays, kShopSeller, kCommission, {2021, 6, 1}},
      {Role::VacationAdvance, kWatchman, kOvertime | kNightWork, {2023, 8, 1}, 1},
      {Role::TeacherVacation, kTeacher, kTeaches | kOvertime, {2020, 6, 1}},
      {Role::Dismissed, kSeller, kOvertime | kCommission, {2022, 3, 14}, 1, 19},
      {Role::DismissedOverdue, kAnalyst, kOvertime | kAbsences | kAlimony | kHealthPlan, {2019, 6, 3}, 2, 22},
      {Role::Resigned, kCashier, 0, {2025, 1, 13}, 0, 12},
      {Role::ResignedOverdue, kShopSeller, kCommission, {2023, 7, 3}, 0, 26},
      {Role::DismissedTeacher, kTeacher, kTeaches | kOvertime, {2021, 2, 1}, 1, 18},
      {Role::SecondCompanyVacation, kOperator, kOvertime, {2020, 8, 3}},
      {Role::SimulatedDismissal, kTechnician, kOvertime, {2020, 7, 1}, 1},
      {Role::SimulatedResignation, kClerk, 0, {2024, 2, 5}},
      {Role::Differences, kStockKeeper, 0, {2021, 11, 8}, 0, 16},
      {Role::Reintegrated, kClerk, 0, {2019, 12, 2}, 1},
      {Role::Mutual, kAnalyst, 0, {2022, 4, 4}, 0, 15},
      {Role::MedicalLeave, kClerk, 0, {2023, 10, 2}},
      {Role::Absent, kStockKeeper, kAbsences, {2024, 1, 8}},
      {Role::Hourly, kStockKeeper, kOvertime, {2023, 11, 20}},
      {Role::SocialName, kClerk, 0, {2024, 3, 11}},
      {Role::SecondCompanyDismissed, kOperator, kOvertime, {2023, 2, 6}, 1, 24},
      {Role::NewHire, kCashier, 0, {2025, 9, 10}},
      {Role::Transferred, kStockKeeper, 0, {2020, 11, 9}, 1},
      {Role::LateVacation, kClerk, kOvertime, {2022, 4, 4}},
  };
}

// Fills the contracts that have no part in the cast. In company 1 the job follows from the
// remainder by seven, so contract 34 gets index 6, a cashier; contract 40 belongs to company 2 and
// becomes an operator.
Casting CastOrdinary(int contract) {
  constexpr std::array kChoices{kClerk, kAnalyst, kSeller, kStockKeeper, kWatchman, kTechnician, kCashier};
  const JobCode job = CompanyOf(contract) == 2 ? kOperator : kChoices[contract % kChoices.size()];
  const unsigned traits = job == kSeller ? kCommission : job == kWatchman ? kNightWork : 0u;
  // The day drawn is at most 21, and moving on to a Monday adds at most six, so the date stays in
  // its month, even in February. The years run from 2016 to 2023.
  Date admission(2016 + Pick(contract, 1, 8), 1 + Pick(contract, 2, 12), 1 + Pick(contract, 3, 21));
  while (admission.DayOfWeek() != kMonday) ++admission;
  return {Role::Ordinary, job, traits, admission, Pick(contract, 4, 3)};
}

// The index may exceed the list, as it wraps around, but must not be negative.
std::string FirstName(int index, bool woman) {
  return woman ? kWomen[index % kWomen.size()] : kMen[index % kMen.size()];
}

// Odd contracts are women and even ones men. Halving the contract numbers each group without gaps,
// and steps of 7 through 19 names visit all of them before one repeats: contracts 1, 3 and 5 take
// indexes 0, 7 and 14, which are Ana, Helena and Renata.
std::string NameOf(int contract) {
  const int count = kSurnames.size();
  const int middle = Pick(contract, 5, count);
  // Moves on from the middle surname by 1 to count - 1 places, never a full circle, so the two
  // surnames always differ. From index 30 of 31, one step wraps to 0.
  const int last = (middle + 1 + Pick(contract, 6, count - 1)) % count;
  return Join({FirstName(contract / 2 * 7, contract % 2 == 1), kSurnames[middle], kSurnames[last]}, " ");
}

// Adds up to 380 to the job's usual salary, in steps of 20. Teachers and the hourly role keep it
// unchanged, which leaves even hourly wages: 4725 over 105 hours is 45.00, and 2200 over 220 is
// 10.00.
double SalaryOf(const Casting& casting, int contract) {
  const double usual = kJobs[casting.job - 1].salary;
  if (casting.role == Role::Plain) return 3000;
  if (casting.role == Role::Hourly || casting.job == kTeacher) return usual;
  return usual + 20 * Pick(contract, 7, 20);
}

}  // namespace

std::span<const Job> Jobs() { return kJobs; }

Staff GenerateStaff(int count) {
  const std::vector<Casting> cast = Cast();
  Staff staff;
  for (int contract = 1; contract <= count; ++contract) {
    // Contract 41 has remainder 1 and plays the same role as contract 1. Remainders 0 and 34 to 39
    // match no entry and become ordinary. The cycle is a multiple of ten, so a role stays in the
    // same company at each repetition.
    const auto part = std::ranges::find(cast, static_cast<Role>(contract % kCastSize), &Casting::role);
    const Casting casting = part == cast.end() ? CastOrdinary(contract) : *part;
    const Job& job = kJobs[casting.job - 1];
    // A dismissal day counts from 1, hence the subtraction: 19 becomes the first of September plus
    // 18 days. The default Date is the zero that IsEmployedOn takes for no dismissal.
    staff.push_back({.company = CompanyOf(contract),
                     .contract = contract,
                     .role = casting.role,
                     .traits = casting.traits,
                     .name = NameOf(contract),
                     .admission = casting.admission,
                     .dismissal = casting.dismissalDay ? LastMonth() + (casting.dismissalDay - 1) : Date(),
                     .salary = SalaryOf(casting, contract),
                     .dependants = casting.dependants,
                     .job = casting.job,
                     .establishment = job.establishment,
                     .unit = job.unit,
                     .labourUnion = job.labourUnion,
                     .schedule = job.schedule});
  }
  return staff;
}

// Steps back one day from a Saturday and two from a Sunday. Holidays are not considered.
Date WeekdayOnOrBefore(Date day) {
  while (day.DayOfWeek() == kSunday || day.DayOfWeek() == kSaturday) day = day - 1;
  return day;
}

// Divides by the raise instead of taking 5% off: 3000 becomes 2857.14, which the raise brings back
// to 3000, whereas 2850 would give only 2992.50.
double BeforeRaise(double wage) { return RoundValor(wage / kRaise); }

// The salt tells the relatives of one employee apart: it shifts the first name along its list and
// draws another middle surname. Adding it to 9 keeps clear of the salts used above, provided it is
// not negative.
std::string NameOfRelative(const Employee& employee, int salt, bool woman) {
  const int contract = employee.contract;
  return Join({FirstName(Pick(contract, 8, 100) + salt, woman),
               kSurnames[Pick(contract, 9 + salt, kSurnames.size())], Split(employee.name, ' ').back()},
              " ");
}

// Seed and salt fill separate halves of the 64 bits, so no two pairs start out equal. The
// multiplications wrap around, as unsigned arithmetic defines, and the steps are the mixing of
// SplitMix64. The result runs from 0 to bound - 1, and the bound must be positive. Changing a
// constant here changes names, salaries and dates throughout the sample.
int Pick(int seed, int salt, int bound) {
  std::uint64_t bits =
      (static_cast<std::uint64_t>(seed) << 32 | static_cast<std::uint32_t>(salt)) * 0x9E3779B97F4A7C15u;
  // A shift binds tighter than the exclusive or, so this combines the bits with their own upper
  // part before multiplying.
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9u;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EBu;
  return static_cast<int>((bits ^ bits >> 31) % bound);
}

}  // namespace folha::host::sample
