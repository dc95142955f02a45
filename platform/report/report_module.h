#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/date.h"
#include "platform/data/connection_module.h"
#include "platform/data/module.h"
#include "platform/report/base_dll.h"

namespace folha {

/// A parameter's name and text, as given on a command line.
struct ParamAssignment {
  std::string name;
  std::string text;
};

/// Names a duty of the office's calendar that printing a report fulfils.
struct TFiltroBaixaAutomatica {
  static TFiltroBaixaAutomatica CreateRelatorio(std::string report, int company, int establishment, int tax,
                                                int taxVariation, Date due, Date firstCompetence,
                                                Date lastCompetence);

  std::string report;
  int company = 0;
  int establishment = 0;
  int tax = 0;
  int taxVariation = 0;
  Date due;
  Date firstCompetence;
  Date lastCompetence;

  auto operator<=>(const TFiltroBaixaAutomatica&) const = default;
};

/// A report definition ready to print: its report object, and the report class that serves its form.
/// The host registers one such module class under the name of each definition.
class TnDMReport : public TnDM {
 public:
  /// Builds the parameter form, running the configuration hooks. `plugin` is null for a definition that
  /// the engine prints alone, and `presets` are values of hidden parameters.
  TnDMReport(const ReportDefinition& definition, Document& document, const PluginEntries* plugin,
             const std::vector<ParamAssignment>& presets = {});
  ~TnDMReport() override;

  /// The module that holds a report object; throws when there is none.
  static TnDMReport& Of(TnrwReport& report);

  TnrwReport& Report() { return report_; }
  TnpqPowerParam& GetParams() { return report_.GetParams(); }
  /// The report class's version text; empty without a plug-in.
  std::string Versao() const { return form_ ? form_->Versao() : ""; }

  /// Runs the main queries and prints, starting on a new page: once, or once for each key of the
  /// parameters marked as separators.
  void Print();
  /// From now on, a print whose queries and values are those of an earlier one reads that one's rows
  /// again, unless something was written in between.
  void ReuseRows() { kept_ = std::make_unique<KeptRows>(); }
  /// The same for the `capacity` statements read last, for prints of which only some statements repeat.
  void ReuseRows(std::size_t capacity) { kept_ = std::make_unique<KeptRows>(capacity); }
  /// From now on a print shows only the main rows that hold `key`, of all that the parameters select:
  /// with reused rows, prints narrowed one after another to the keys of one selection read it once.
  void Narrow(Filter key) { narrowing_ = std::move(key); }
  /// The key to which prints are narrowed; empty when they show all that they select.
  const Filter& Narrowing() const { return narrowing_; }

  /// Notes that this print fulfils a duty, asking the user first when `confirm` is set. Reports change
  /// no table, so the notes are only kept here for the host.
  void BaixarAutomatico(const TFiltroBaixaAutomatica& duty, bool confirm);
  const std::set<TFiltroBaixaAutomatica>& Baixas() const { return duties_; }
  /// The handle by which others reach this module's notes.
  std::int32_t ControleBaixasAutomaticas() const { return report_.Handle(); }

 private:
  /// A report object that knows its module.
  struct OwnedReport : TnrwReport {
    OwnedReport(const ReportDefinition& definition, Document& document, TnDMReport& owner)
        : TnrwReport(definition, document), module(owner) {}

    TnDMReport& module;
  };

  OwnedReport report_;
  const PluginEntries* plugin_;
  std::unique_ptr<TnrwBaseDll> form_;
  std::set<TFiltroBaixaAutomatica> duties_;
  std::unique_ptr<KeptRows> kept_;
  Filter narrowing_;
};

}  // namespace folha
