/*
 * Fits the shared form to a real termination: the base class drives the run, and the overrides
 * here add data and output at its hooks. The base calls are kept, so each override extends the
 * common steps and does not replace them, except for the log on the cloud.
 */
#include <optional>

#include "platform/core/environment.h"
#include "plugins/frame/nrwBaseDllReg.h"
#include "plugins/termination_term/attached_terms.h"
#include "plugins/termination_term/term_report.h"

namespace folha::term {
namespace {

constexpr TermTraits kTerminationTerm{
    .defaultCopies = 2, .differences = true, .netCheckTitle = kInconsistencia};

/// The form of a real termination, followed by its homologation or discharge term.
class TTerminationTermReport final : public TermReport {
 public:
  explicit TTerminationTermReport(TnrwReport& report) : TermReport(report, kTerminationTerm) {}

 private:
  void ReadSettlement(Termination& termination, TermData& data) override {
    TermReport::ReadSettlement(termination, data);
    // The base reading leaves this empty, which means unknown; once set here, even 0 counts as
    // known.
    termination.twelfths13 = MainDataSet()["Avos13Prop"].AsInteger();
  }

  void ImprimirCabecalho() override {
    // By these two a host can file the document.
    const TnClientDataSet& row = MainDataSet();
    RepParam("pCompet", row["DataResc"].AsString());
    // Contract 12 of "Ana Lima" gives "12_AnaLima".
    RepParam("pComplemento", ReplaceAll(Format("%d_%s", {row["CodigoFuncContr"], row["NomeFunc"]}), " ", ""));
    TermReport::ImprimirCabecalho();
  }

  // Has to run before ImprimirTermosAnexos, which uses the optional unchecked; PrintSelection
  // calls it ahead of the first form.
  void CriarRelatoriosAnexos() override { terms_.emplace(*this); }
  void ImprimirTermosAnexos() override { terms_->Print(); }

  void DeliverLog(const TermLog& log, const std::filesystem::path& name) override {
    if (!EhCloud()) return TermReport::DeliverLog(log, name);

    // On the cloud the log is not opened for the user: its path goes back through the parameter.
    const std::filesystem::path file = PegarDirTemp() / name;
    log.Save(file);
    RepParam("pNomeArquivo", file.string());
  }

  std::optional<AttachedTerms> terms_;
};

const Startup<TTerminationTermReport> startup;

}  // namespace
}  // namespace folha::term
