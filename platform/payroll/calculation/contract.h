#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "platform/data/sql.h"
#include "platform/payroll/labour_law.h"

namespace folha::calculation {

struct Contract;

/// A run of contracts of one company. In a statement it is `:company`, `:first` and `:last`.
struct Selection {
  int company = 0;
  int first = 0;
  int last = 0;

  static Selection Of(const Contract& contract);

  /// Its three values, and more.
  TParams With(TParams more) const;
};

/// A teacher's lessons of one class type in a month; a lesson counts as an hour.
struct Lessons {
  int classType = 0;
  double taught = 0;
  double rested = 0;  ///< The weekly rest, in lessons.
  double wage = 0;
};

struct Alimony {
  int beneficiary = 0;
  bool percentage = false;
  double amount = 0;
};

struct PlanFee {
  int member = 0;
  double amount = 0;
};

struct TakerShare {
  int taker = 0;
  double percent = 0;
};

/// An employee's terms on one day.
struct Contract {
  int company = 0;
  int code = 0;
  Date admission;
  Date dismissal;
  int dependants = 0;
  double salary = 0;  ///< As agreed: by the month or by the hour.
  double monthlySalary = 0;
  double hourlyWage = 0;
  int monthlyMinutes = 0;
  Values history;  ///< The history rows in force, as kHistoryColumns lists them.
  std::vector<Lessons> lessons;
  std::vector<Alimony> alimonies;
  std::vector<PlanFee> planFees;
  std::vector<TakerShare> takers;
};

/// The columns of FUNCPERCALCULO that point into an employee's histories.
inline constexpr std::string_view kHistoryColumns =
    "DATALOCAL, DATACARGO, DATASALARIO, SEQFUNCSALARIO, CODIGOSIND, CODIGOESCALA";

/// The selected contracts that had begun by that day, by code. Throws for one without a salary.
std::map<int, Contract> LoadContracts(const Selection& selection, Date day);
/// One contract; throws when it had not begun.
Contract LoadContract(int company, int code, Date day);

}  // namespace folha::calculation
