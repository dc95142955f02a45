#pragma once

#include <string_view>

#include "platform/report/report_module.h"
#include "plugins/termination_term/term_report.h"

namespace folha::term {

/// The form of a simulated termination. Nobody signs it, so an analytic summary follows in place of the
/// terms.
class SimulatedTerm : public TermReport {
 public:
  void DoParamChange(TnpqParamItem& param) override;

 protected:
  SimulatedTerm(TnrwReport& report, const TermTraits& traits, std::string_view summaryName)
      : TermReport(report, traits), summaryName_(summaryName) {}

  /// May narrow the summary, which covers the run's whole selection, before each print.
  virtual void SelectSummary(TnDMReport& /*summary*/) {}
  /// Whether every print of the summary is the same, so that it reads all its rows once; otherwise it
  /// reads once only the rows that its prints share.
  virtual bool SummaryRepeats() const { return true; }

 private:
  void CriarRelatoriosAnexos() override;
  void ImprimirTermosAnexos() override;

  std::string_view summaryName_;
  ModuleHandle<TnDMReport> summary_;
};

}  // namespace folha::term
