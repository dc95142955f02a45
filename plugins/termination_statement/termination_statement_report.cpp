#include <string>

#include "plugins/frame/nrwBaseDllReg.h"
#include "plugins/termination_statement/statement_report.h"

namespace folha::statement {
namespace {

/// The statement of terminations: their events with details and totals, and the demonstrations behind them.
class TTerminationStatementReport : public StatementReport {
 public:
  explicit TTerminationStatementReport(TnrwReport& report) : StatementReport(report, kStatement) {}

  void DepoisConfigurar(TnpqPowerParam& form) override {
    StatementReport::DepoisConfigurar(form);
    form.EdFindFieldControl("oStep_1").SetItems(
        {{"0", "Classificação Demonstrativo da Rescisão"}, {"1", "Campo Rescisão"}, {"2", "HomologNet"}});

    const bool simulated = Source::Settle(form).simulated;
    form.EdFindFieldControl("pLote").OnDepoisCriarFiltro = [simulated](SqlFragment& filter) {
      DoDepoisCriarFiltro(filter, simulated);
    };
  }

 private:
  /// A batch holds either simulated terminations or real ones.
  static void DoDepoisCriarFiltro(SqlFragment& filter, bool simulated) {
    if (!filter.IsEmpty()) filter += " AND ";
    filter += simulated ? " (Origem = -1)" : " (Origem <> -1)";
  }
};

const Startup<TTerminationStatementReport> startup;

}  // namespace
}  // namespace folha::statement
