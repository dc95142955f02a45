#include "plugins/common/net_value.h"
#include "plugins/frame/nrwBaseDllReg.h"
#include "plugins/termination_term/term_report.h"

namespace folha::term {
namespace {

constexpr TermTraits kMutualTerm{
    .tables = {.events = "RESILICAOEVENTO",
               .movement = "RESILICAOMOVIM",
               .sequence = "Seq",
               .date = "DataResilicao"},
    .items = {.roundsAmounts = false, .dropsRareFields = false, .collectsOtherDeductions = false},
    .requiresClassification = false,
    .netCheck = NetCheck::NamesContract,
    .netCheckTitle = kAtencaoLiquidoDivergente,
    .logName = "TermoResilicaoTRCT_Log.txt",
};

/// The form of a termination by mutual agreement. It has one layout, and is signed on the form itself.
class TMutualTerminationTermReport final : public TermReport {
 public:
  explicit TMutualTerminationTermReport(TnrwReport& report) : TermReport(report, kMutualTerm) {}

 private:
  TermOptions ReadOptions() const override {
    TermOptions options = TermReport::ReadOptions();
    options.layout = FormLayout::AllFields;
    options.separateEvents = true;
    // Its fields 95 and 115 show the event's description alone, and its overtime is never separated,
    // whatever a caller hands it.
    options.separateOvertime = false;
    options.otherReferences = false;
    return options;
  }

  void ReadSettlement(Termination& termination, TermData& /*data*/) override {
    termination.balanceDays = MainDataSet()["DiasTrab"].AsFloat();
  }
};

const Startup<TMutualTerminationTermReport> startup;

}  // namespace
}  // namespace folha::term
