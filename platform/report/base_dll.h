#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/report/report.h"

namespace folha {

class TnDMReport;

/// The base of every report class. The host makes one instance to serve the parameter form; `Imprimir`
/// makes another for the run. Only a split print runs on the form's instance, once for each key.
class TnrwBaseDll {
 public:
  explicit TnrwBaseDll(TnrwReport& report);
  virtual ~TnrwBaseDll();
  TnrwBaseDll(const TnrwBaseDll&) = delete;
  TnrwBaseDll& operator=(const TnrwBaseDll&) = delete;

  /// "[versao: a.b.c.d]".
  virtual std::string Versao() const = 0;
  /// Lists the sections whose lines are striped, and those that start the stripes afresh.
  virtual void CriarListaSectionsParaZebrar();
  virtual void CriarListaSectionsTrocaCor();
  /// Prints another definition, with the module's own parameters, into the same document.
  virtual void RepInterno(TnDMReport& module);
  /// The whole print run.
  virtual void ImprimirInterno() = 0;
  /// Run as the user changes, enters and leaves a parameter; an exception refuses the value.
  virtual void DoParamChange(TnpqParamItem& /*param*/) {}
  virtual void DoParamEnter(TnpqParamItem& /*param*/) {}
  virtual void DoParamExit(TnpqParamItem& /*param*/) {}
  /// Shades every second line of a striped section.
  virtual void DoZebradoBeforeSection(int section);
  /// Run after and before the form is built.
  virtual void DepoisConfigurar(TnpqPowerParam& /*form*/) {}
  virtual void AntesConfigurar(TnpqPowerParam& /*form*/) {}

  TnrwReport& Report() const { return report_; }
  TnpqPowerParam& Params() const { return report_.GetParams(); }
  TnClientDataSet& MainDataSet() const { return report_.GetQueries(0); }
  /// The module that holds this report object and its form.
  TnDMReport& GetDMPower() const;

  /// Reads or sets the text of a parameter or variable.
  std::string RepParam(std::string_view name) const { return Params().GetValues(name); }
  void RepParam(std::string_view name, std::string_view text) { Params().SetValues(name, text); }

  void RepPrintSection(SectionNumber section) { report_.RepPrintSection(section); }
  void RepEndOfPage(bool end) { report_.SetCSLIsPageEnd(end); }
  /// True when the user has cancelled.
  bool RepShowProgress(int done, int total) { return report_.CSLShowProgress(done, total); }

  /// Sets the text of the labels of that name, if the layout has any.
  void RepObjCaption(std::string_view object, std::string_view text);
  /// Sets, in the objects of that name, "Enabled" ("True", "False"), "Font.Style" ("[]", "[fsBold]",
  /// "[fsBold,fsItalic]") or "Alignment" ("npqaLeftJustify", "npqaCenter", "npqaRightJustify").
  void RepObjProperty(std::string_view object, std::string_view property, std::string_view value);
  /// Reads "Self" of the object "Report": the report handle.
  Value RepObjProperty(std::string_view object, std::string_view property) const;

  /// The font size of a section's first label, or 0; setting it moves all its labels by as much.
  int PegarTamanhoFonteObjCaptionDaSection(SectionNumber section) const;
  void AjustaTamanhoFonteObjCaptionDaSection(SectionNumber section, int size);

 private:
  TnrwReport& report_;
  ReportEvents previousEvents_;
  std::set<int> striped_;
  std::set<int> restarting_;
  bool listed_ = false;
  bool shade_ = false;
};

/// A reference to a report class: what `ClassDll` hands out.
struct ReportClass {
  std::unique_ptr<TnrwBaseDll> (*Create)(TnrwReport& report);
};

/// The whole boundary of a plug-in: its two exported functions.
struct PluginEntries {
  void (*Imprimir)(TObject* report) = nullptr;
  const ReportClass* (*ClassDll)() = nullptr;
};

}  // namespace folha
