#pragma once

#include <map>
#include <set>
#include <string>
#include <tuple>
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

/// All that the database knows of one contract's variable pay, and the rules for averaging it.
class PayHistory {
 public:
  /// Reads it. A contract that does not exist has no pay.
  explicit PayHistory(const AverageBasis& basis);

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
  void ReadPay(int index);
  void ReadRules(int tradeUnion);
  void ReadLessonValues();

  AverageBasis basis_;
  Date admission_;
  bool teacher_ = false;
  int workload_ = 0;
  double hourValue_ = 0;
  std::map<int, double> lessonValues_;

  std::vector<AverageSource> sources_;
  int usualMonths_ = 0;
  std::multimap<int, int> exceptionMonths_;  ///< By receiving event; under 0, those for all events.

  std::set<int> classTypes_;
  std::map<std::tuple<int, int, Date>, MonthlyPay> pay_;
  std::string indexName_;
  double currentQuotation_ = 0;
  std::map<Date, double> quotations_;  ///< Of every month that has a payroll.
};

}  // namespace folha
