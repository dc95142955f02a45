#pragma once

#include <optional>

#include "plugins/pay_envelope/envelope.h"
#include "plugins/pay_envelope/totals.h"

namespace folha::envelope {

/// Works out the totals, bases and salary that close the current employee's envelope.
class FooterComposer {
 public:
  FooterComposer(const Options& options, const Employee& employee, const double& quotation)
      : options_(options), employee_(employee), quotation_(quotation) {}

  Footer Compose(const Events& events, const std::optional<Taker>& taker, bool byLessonType);

 private:
  std::string Converted(double amount) const { return Money(amount / quotation_); }
  double Fgts();
  std::string Salary(const LessonPay& lessons, bool byLessonType) const;
  /// Where there are both normal and 13th-salary bases, keeps those of the payroll's own kind.
  void KeepBasesOfPayroll(Totals& totals) const;
  std::string DefinirRotuloBaseIRRF(const Totals& totals) const;
  bool SharesProfits(const Events& events) const;
  Line ProfitSharingLine(double base) const;

  const Options& options_;
  const Employee& employee_;
  const double& quotation_;
  Cursor fgts_;
};

}  // namespace folha::envelope
