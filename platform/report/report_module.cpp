/*
 * Builds a report's parameter form and runs its prints. The constructor applies the presets and
 * then lets the plug-in's report class configure the same parameters. `Print` puts each run
 * between `BeginRun` and `EndRun`, once or once per separator key. The kept rows and the narrowing
 * filter are looked up at each print, so they may change from one print to the next.
 */
#include "platform/report/report_module.h"

#include <optional>

#include "platform/core/environment.h"
#include "platform/report/form_input.h"
#include "platform/report/listing.h"
#include "platform/report/separators.h"

namespace folha {

TFiltroBaixaAutomatica TFiltroBaixaAutomatica::CreateRelatorio(std::string report, int company,
                                                               int establishment, int tax, int taxVariation,
                                                               Date due, Date firstCompetence,
                                                               Date lastCompetence) {
  return {std::move(report), company, establishment, tax, taxVariation, due, firstCompetence, lastCompetence};
}

TnDMReport::TnDMReport(const ReportDefinition& definition, Document& document, const PluginEntries* plugin,
                       const std::vector<ParamAssignment>& presets)
    : report_(definition, document, *this), plugin_(plugin) {
  TnpqPowerParam& params = GetParams();
  // Presets go in before the plug-in is looked at, so a definition without one gets them too, and
  // the configuration hooks find them already set.
  for (const auto& [name, text] : presets) PresetParam(params, name, text);
  if (!plugin) return;

  const ReportClass* reportClass = plugin->ClassDll();
  if (!reportClass) throw Exception(Format("%s não registrou sua classe de relatório.", {definition.plugin}));
  form_ = reportClass->Create(report_);
  form_->AntesConfigurar(params);
  // Bound to the bare form pointer: the parameters live in `report_`, which is destroyed after
  // `form_`, so nothing may fire these handlers during teardown. They are set only after
  // `AntesConfigurar` has returned.
  params.onEnter = std::bind_front(&TnrwBaseDll::DoParamEnter, form_.get());
  params.onChange = std::bind_front(&TnrwBaseDll::DoParamChange, form_.get());
  params.onExit = std::bind_front(&TnrwBaseDll::DoParamExit, form_.get());
  form_->DepoisConfigurar(params);
}

TnDMReport::~TnDMReport() = default;

TnDMReport& TnDMReport::Of(TnrwReport& report) {
  if (auto* owned = dynamic_cast<OwnedReport*>(&report)) return owned->module;
  throw Exception("O relatório não pertence a um módulo.");
}

void TnDMReport::Print() {
  std::optional<KeepingRows> keeping;
  if (kept_) keeping.emplace(*kept_);
  // Without a form, separators are ignored and the print is a single run.
  if (form_ && !GetParams().GetSeparadores().empty()) {
    // One instance prints every key, so that it loads its auxiliary cursors once.
    ForEachSeparatorKey(report_, [this] {
      report_.BeginRun(narrowing_);
      form_->ImprimirInterno();
      report_.EndRun();
    });
    return;
  }
  report_.BeginRun(narrowing_);
  if (plugin_) {
    plugin_->Imprimir(&report_);
  } else {
    PrintListing(report_);
  }
  report_.EndRun();
}

void TnDMReport::BaixarAutomatico(const TFiltroBaixaAutomatica& duty, bool confirm) {
  if (confirm && !User().Ask(Format("Deseja dar baixa na obrigação de %s?", {duty.report}))) return;
  // Being a set, it keeps one note for duties equal in every field.
  duties_.insert(duty);
}

}  // namespace folha
