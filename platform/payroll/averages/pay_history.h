#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/core/date.h"
#include "platform/core/number.h"

namespace folha {

/// Whose pay is averaged, and for which payment.
struct AverageBasis {
  int company = 0;
  int contract = 0;
  /// A vacation's first day, a payroll's last or the date of a termination: the wage, the union and the
  /// index are those in force on it, and the averages close with the month before.
  Date date;
  /// Of the currency in which money is shown: the wage and the pay are read divided by it.
  double quotation = 1;
};

/// One variable pay behind an event that receives averages.
struct AverageSource {
  int receivingEvent = 0;
  int receivingProcedure = 0;
  std::string receivingDescription;
  int event = 0;
  std::string description;
  bool money = false;
  double percent = 0;  ///< The share of the hourly wage that an hour of it is worth.

  /// The whole minutes at the plain wage that minutes of it are worth.
  double WithPremium(double minutes) const { return RoundValor(minutes * percent / 100, 0); }
};

/// What a month paid of one event.
struct MonthlyPay {
  double minutes = 0;
  double value = 0;
};

/// The rules for averaging that are the same for every contract: the variable pay behind each event that
/// receives averages, each union's further month counts and the quotations of the correction indexes. Each
/// is read once, when first asked for, so that one set of rules serves a whole run.
class AverageRules {
 public:
  /// By receiving event; under 0, those for all events.
  using ExceptionMonths = std::multimap<int, int>;

  const std::vector<AverageSource>& Sources();
  /// The events whose pay enters some average.
  std::vector<int> AveragedEvents();
  const ExceptionMonths& ExceptionsOf(int tradeUnion);
  /// The index's quotation of a day, which is its latest on or before it; 0 when there is none.
  double QuotationOn(int index, Date day);

 private:
  std::optional<std::vector<AverageSource>> sources_;
  std::map<int, ExceptionMonths> exceptions_;
  std::map<int, std::map<Date, double>> quotations_;
};

/// One row of a contract's monthly payrolls: its pay of one event that enters averages, or no event when the
/// payroll had none.
struct PayrollPay {
  Date competence;
  Date lastDay;
  std::optional<int> event;
  int classType = 0;
  double minutes = 0;
  double value = 0;
};

/// The monthly payrolls of the contracts of a selection, for a run that averages them all. They are read a
/// small group of contracts at a time, when the first of the group is asked for: one statement serves many
/// contracts, and printing never waits long for the next group.
/// Teachers' class types are not among them: a teacher's are read with the rest of the contract.
class SelectionPay {
 public:
  /// Lets these contracts of the company be read in groups.
  void Expect(int company, const std::vector<int>& contracts);
  /// The rows of an expected contract, in the order of the payrolls' last days; nullptr for another.
  const std::vector<PayrollPay>* Of(int company, int contract, AverageRules& rules);

 private:
  static constexpr std::size_t kGroupSize = 32;

  struct Group {
    int company = 0;
    std::vector<int> contracts;
    bool read = false;
  };
  void Read(Group& group, AverageRules& rules);

  std::vector<Group> groups_;
  std::map<std::pair<int, int>, std::size_t> groupOf_;
  std::map<std::pair<int, int>, std::vector<PayrollPay>> pay_;
};

/// What a run of the averages query reads once for all the contracts that it serves.
struct AverageReadings {
  AverageRules rules;
  SelectionPay selection;
};

/// All that the database knows of one contract's variable pay, and the rules for averaging it.
class PayHistory {
 public:
  /// Reads it, with what `shared` has already read, or alone when it is not given. A contract that does not
  /// exist has no pay.
  explicit PayHistory(const AverageBasis& basis, AverageReadings* shared = nullptr);

  const AverageBasis& Basis() const { return basis_; }
  Date Admission() const { return admission_; }
  bool IsTeacher() const { return teacher_; }
  /// The minutes of a month's work.
  int Workload() const { return workload_; }
  /// The wage of an hour, or of a lesson of that class type.
  double HourValue(int classType) const;

  std::vector<AverageSource> SourcesOf(int receivingEvent) const;
  /// The union's usual number of months, and the further ones that its exceptions offer for an event.
  int UsualMonths() const { return usualMonths_; }
  std::set<int> ExceptionMonths(int receivingEvent) const;

  /// The class types that had variable pay; 0 alone for whoever is no teacher.
  const std::set<int>& ClassTypes() const { return classTypes_; }
  bool HasPayroll(Date competence) const { return quotations_.contains(competence); }
  MonthlyPay PayOf(int event, int classType, Date competence) const;

  /// The union's correction index: its name, and how much it has risen since a month; 0 when unknown.
  const std::string& IndexName() const { return indexName_; }
  double IndexFactor(Date competence) const;

 private:
  void ReadPay(AverageReadings& shared, int index);
  void TakeRules(AverageRules& rules, int tradeUnion);
  void ReadLessonValues();

  AverageBasis basis_;
  Date admission_;
  bool teacher_ = false;
  int workload_ = 0;
  double hourValue_ = 0;
  std::map<int, double> lessonValues_;

  std::vector<AverageSource> sources_;
  int usualMonths_ = 0;
  AverageRules::ExceptionMonths exceptionMonths_;

  std::set<int> classTypes_;
  std::map<std::tuple<int, int, Date>, MonthlyPay> pay_;
  std::string indexName_;
  double currentQuotation_ = 0;
  std::map<Date, double> quotations_;  ///< Of every month that has a payroll.
};

}  // namespace folha
