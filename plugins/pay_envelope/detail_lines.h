#pragma once

#include <vector>

#include "platform/payroll/event_kinds.h"
#include "platform/payroll/vacation/vacation_days.h"
#include "plugins/pay_envelope/cursors.h"
#include "plugins/pay_envelope/envelope.h"
#include "plugins/pay_envelope/events.h"

namespace folha::envelope {

/// Amounts in reais that break an event down, in the chosen currency, whose quotation is 1 for reais: where
/// they make the event's value they add up to its line.
std::vector<std::string> ConvertedParts(const Event& event, const std::vector<double>& reais,
                                        double quotation);

/// The lines that break an event of the current employee down. Their amounts are divided by `quotation`,
/// as the event's own would be, and add up to it.
class DetailLines {
 public:
  DetailLines(const Options& options, const Employee& employee, const Cursors& cursors,
              const double& quotation)
      : options_(options), employee_(employee), cursors_(cursors), quotation_(quotation) {}

  /// The lines to follow the event's `line`, which gives up what they show in its place. An event without
  /// detail rows keeps its line whole.
  Lines Of(const Event& event, Line& line) const;

 private:
  /// What one beneficiary's plan costs in this payroll.
  struct PlanCharge {
    int operatorCode = 0;
    std::string operatorName;
    std::string beneficiary;
    std::string reference;
    double amount = 0;
  };

  bool EhPlanoSaude(const Event& event) const;
  bool EhPensaoJudicial(const Event& event) const;
  bool EhMemoriaINSS(const Event& event) const;

  Lines ImprimirDetPlanoSaude(const Event& event, const std::string& reference) const;
  std::vector<PlanCharge> PosicionarPlanoSaude(const Event& event, const std::string& reference) const;
  std::string DescricaoBeneficiarioPlano(const PlanCharge& charge, int number) const;
  /// Whether the event's detail amounts stand with the earnings, in the one-column layout.
  bool PlanoSaudeComoProvento(std::string_view structure) const;

  Lines ImprimirDetPensaoJudicial(const Event& event) const;
  /// Narrows the alimony rows to the employee and the event's structure, while the range lives.
  ScopedRange PosicionarPensaoJudicial(const Event& event) const;
  double ValorPensaoFerias(const TnClientDataSet& row) const;

  Lines ImprimirMemoriaCalcINSS(const Event& event) const;
  /// Narrows the calculation memory to the employee and the event, while the range lives.
  ScopedRange PosicionarMemoriaINSS(const Event& event) const;

  /// The vacation of a detail row, and its days inside this payroll.
  TControleFerias VacationOf(const TnClientDataSet& row) const;
  int DaysInPayroll(const TControleFerias& vacation) const;
  std::vector<Date> LerDiasDesconsiderarEnvelope() const;

  const Options& options_;
  const Employee& employee_;
  const Cursors& cursors_;
  const double& quotation_;
};

}  // namespace folha::envelope
