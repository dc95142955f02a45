#pragma once

#include <filesystem>
#include <string>

#include "platform/data/notices.h"
#include "platform/report/base_dll.h"
#include "plugins/termination_term/options.h"
#include "plugins/termination_term/term_log.h"
#include "plugins/termination_term/termination.h"
#include "plugins/termination_term/traits.h"

namespace folha::term {

class TermData;

/// The termination form (TRCT), printed for each row of the main data set. Its four variants differ in
/// their traits and in the hooks below.
class TermReport : public TnrwBaseDll {
 public:
  std::string Versao() const override { return "[versao: 1.1.0.0]"; }
  void ImprimirInterno() override;

 protected:
  TermReport(TnrwReport& report, const TermTraits& traits);

  virtual TermOptions ReadOptions() const;
  /// Reads from the main row how the contract ended: notice, days of the last month; and its premiums.
  virtual void ReadSettlement(Termination& termination, TermData& data);
  virtual void ImprimirCabecalho();
  /// Prepares, once a run, and prints, after each form's last copy, the documents that go with the form.
  virtual void CriarRelatoriosAnexos() {}
  virtual void ImprimirTermosAnexos() {}
  /// Saves the log under that name, and hands it to the user.
  virtual void DeliverLog(const TermLog& log, const std::filesystem::path& name);

 private:
  struct Run;

  void PrintSelection(TnAviso& notices);
  void PrintForms(Run& run);
  Termination PrepararRegistro(Run& run);
  void PrintCopy(Run& run, const Termination& termination, bool last);
  void ImprimirAssinatura();
  /// Ends the page; false when the user has cancelled.
  bool ProximoRegistroCopia(int done);

  const TermTraits& traits_;
};

}  // namespace folha::term
