#pragma once

#include "platform/data/breaks.h"
#include "platform/data/sql.h"
#include "plugins/termination_statement/context.h"

namespace folha::statement {

/// The lines that may follow an event: who is behind a pension or a health plan, and how the INSS was
/// worked out. Each prints nothing unless its option is on and the event is of its kind.
class EventDetails {
 public:
  explicit EventDetails(Context& context);

  /// Whether beneficiaries will show the event's amount in place of its own line.
  bool HasBeneficiaries(const Termination& termination, const EventRow& event);

  void ImprimirLinhasPlanoSaude(const Termination& termination, const EventRow& event);
  void ImprimirLinhasPensaoJudicial(const Termination& termination, const EventRow& event);
  void ImprimirMemoriaCalculo(const Termination& termination, const EventRow& event);

 private:
  void CarregarMemoriaCalculo();
  /// Both return the rows behind that event.
  TnClientDataSet& CarregarPensaoJudicial(const Termination& termination, const EventRow& event);
  TnClientDataSet& CarregarPlanoSaude(const Termination& termination, const EventRow& event);

  TnQuebra MontarQuebraPlanoSaude(const EventRow& event) const;
  void ImprimirCabecalhoPlanoSaude(int level, const std::string& caption);
  /// Whether the totals of that level get a line: only one level's do.
  bool PrintsTotalPlanoSaude(int level) const;
  void ImprimirTotalPlanoSaude(const std::string& caption, Line line);
  void Print(const Line& line);

  Context& context_;
  Cursor pensions_;
  Cursor healthPlans_;
  Cursor notes_;
};

}  // namespace folha::statement
