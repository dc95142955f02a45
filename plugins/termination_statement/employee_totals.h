#pragma once

#include <set>
#include <vector>

#include "plugins/termination_statement/context.h"

namespace folha::statement {

/// What a termination comes to, before its FGTS.
struct GrossAndNet {
  double gross = 0;
  double net = 0;
};

/// What the walk over one termination's events gathers, in the run's currency, and the totals that close it.
class EmployeeTotals {
 public:
  EmployeeTotals(Context& context, const Termination& termination)
      : context_(context), termination_(termination) {}

  /// Takes the value of one of the stored totals; any other event is ignored.
  void AddTotal(int event, double value);
  void AddRemuneration(const EventRow& event, double value);
  /// Counts an amount that a line or a subtotal shows; only earnings and deductions count.
  void AddPrinted(const TEventoUtilizado& event, double value);
  /// Notes an event that gets a line.
  void LerLinhaEvento(const EventRow& event);

  /// The listed events that receive averages, in the order read.
  const std::vector<int>& AverageEvents() const { return averageEvents_; }

  /// The stored totals of the orders by classification and by field. Warns when the lines do not make the
  /// net value.
  GrossAndNet ImprimirTotaisPorClassificacao();
  /// The totals of the HomologNet order, which add up what its lines show. Warns when the net value is not
  /// what they come to.
  GrossAndNet ImprimirTotaisFuncionario();

 private:
  double NetValue() const;
  /// Warns when the printed earnings less the printed deductions are not the net value, and names the events
  /// that the lines leave out.
  void CheckNetValue();
  GrossAndNet Print(double gross, double deductions);
  void AdicionarEventoMedia(int event);
  void PreencherSalarioBase();

  Context& context_;
  const Termination& termination_;
  double earnings_ = 0;
  double deductions_ = 0;
  double net_ = 0;
  double remuneration_ = 0;
  double printedEarnings_ = 0;
  double printedDeductions_ = 0;
  double lessonPay_ = 0;
  double lessonMinutes_ = 0;
  std::vector<int> averageEvents_;
  std::set<int> printedEvents_;
};

}  // namespace folha::statement
