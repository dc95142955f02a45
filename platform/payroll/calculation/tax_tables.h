#pragma once

#include <vector>

#include "platform/core/date.h"
#include "platform/payroll/codes.h"

namespace folha::calculation {

/// The employee's social-security contribution: each rate applies to the slice of pay inside its bracket.
class InssTable {
 public:
  struct Slice {
    double pay = 0;
    double rate = 0;
    double contribution = 0;
  };

  /// The table in force in a competence; throws when there is none.
  explicit InssTable(Date competence);

  /// The brackets that the pay reaches. Their contributions add up to the whole, which is rounded once.
  std::vector<Slice> Slices(double pay) const;

 private:
  struct Bracket {
    double upTo;
    double rate;
  };

  std::vector<Bracket> brackets_;
};

/// The income tax withheld: the rate of the base's bracket on all of it, less a fixed amount.
class IrrfTable {
 public:
  enum class Income { Pay = tipo_aliquota::kRemuneracao, ProfitSharing = tipo_aliquota::kParticipacaoLucros };

  struct Tax {
    double rate = 0;
    double value = 0;
  };

  /// The table in force on the day of payment; throws when there is none.
  explicit IrrfTable(Date payment);

  Tax On(double base, Income income) const;
  double PerDependant() const { return perDependant_; }
  /// Replaces the legal deductions when it is the larger.
  double SimplifiedDeduction() const { return simplifiedDeduction_; }

 private:
  struct Bracket {
    Income income;
    double upTo;
    double rate;
    double subtract;
  };

  std::vector<Bracket> brackets_;
  double perDependant_ = 0;
  double simplifiedDeduction_ = 0;
};

struct TaxTables {
  TaxTables(Date competence, Date payment) : inss(competence), irrf(payment) {}

  InssTable inss;
  IrrfTable irrf;
};

}  // namespace folha::calculation
