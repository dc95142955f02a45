#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/json.h"
#include "platform/payroll/vacation/vacation_checks.h"
#include "plugins/simulations/vacation/cloud/receipt_sync.h"
#include "plugins/simulations/vacation/form/receipt_form.h"
#include "plugins/simulations/vacation/receipt/entry/disregarded_dates.h"
#include "plugins/simulations/vacation/receipt/entry/period_information.h"
#include "plugins/simulations/vacation/receipt/nPylDMReciboFeriasBase_U.h"
#include "plugins/simulations/vacation/receipt/receipt_calculation.h"
#include "plugins/simulations/vacation/receipt/receipt_fields.h"
#include "plugins/simulations/vacation/receipt/schedule_import.h"
#include "plugins/simulations/vacation/receipt/storage/receipt_persistence.h"

namespace folha::vacation {

/// The vacation receipts: one record is one vacation of a contract and acquisition period, or one instalment
/// of its payment. The module only says what happens when; its pieces do the work, and reach one another
/// through it.
class TnPylDMReciboFerias : public TnPylDMReciboFeriasBase {
 public:
  TnPylDMReciboFerias();

  std::string ChavePrimaria() const override { return std::string(kReceiptKey); }
  std::string CamposPesquisaChave() const override { return "CODIGOEMPRESA;CODIGOFUNCCONTR"; }
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA;DATAFINALFERIAS_MAIORIGUAL"; }
  ModuleKind PegarTipoObjeto() const override { return ModuleKind::Record; }
  std::vector<std::string> PegarParamRelatorios(std::string_view report) const override;
  void GerarPrincAction(TnActionList& actions, const SuiteModules& modules,
                        const std::function<void()>& onExecute) override;
  /// A receipt reaches eSocial as the leave that it writes.
  std::string PegarNomeTabela() const override { return "AFASTAMENTO"; }
  TnClientDataSet& PegarClientDataSetEventoeSocial() override;

  void Refresh() override;
  void ConfigurarCampo(TField* sender) override;
  void ConfigurarAutoValor(TField* sender) override;

  // What the application calls. They are virtual so that it need not link to the plug-in.

  /// Calculates the current receipt, and again the month's payroll that it changes.
  virtual void Calcular() { calculation_.Calcular(); }
  /// Fills the record being edited from a row of PROGFERIAS; all but its key when `changing`.
  virtual void ImportaDadosProgFerias(const TnClientDataSet& schedule, bool changing);
  /// The member DATAFINALFERIAS, for a vacation with the dates to disregard that are stored for it.
  virtual JsonObject BuscarDataFinalFeriasCloudAjax(int company, int contract, int sequence, Date periodStart,
                                                    Date start, double days, double soldDays);
  /// The days still due, counting the leaves up to `leavesUntil`; null without an open period.
  virtual Value BuscarDiasFeriasCloudAjax(int company, int contract, Date start, Date periodStart,
                                          Date leavesUntil);
  /// The first pending schedule of the period that a JSON object names, and their number as "totalcount".
  virtual JsonObject CarregarDadosProgFeriasAjax(std::string_view params);

  // How the module is being driven

  /// Whether it is the instance of the vacation simulation.
  bool EhSimulacao() const { return Name() == "nPylDMReciboFeriasSimulTAVI"; }
  /// False in an import that takes its rows as they come.
  bool Derives() const { return !Flags().importing || Flags().processingImport; }
  /// Whether it runs on its record form or on the web form.
  bool HasUser() const { return Flags().interactive || EhCloud(); }
  /// Whether it runs in the desktop application, and is neither importing nor under test.
  bool OnDesktop() const { return !ModoTeste() && !Flags().importing && !EhWebOrHttp(); }
  bool Inserting() const { return DataSet().State() == DataSetState::Insert; }
  VacationRun Run() const;

  // The pieces

  const ReceiptFields& Fields() const { return fields_; }
  PeriodInformation& Period() { return period_; }
  DisregardedDates& Disregarded() { return disregarded_; }
  ReceiptPersistence& Persistence() { return persistence_; }
  ReceiptCalculation& Calculation() { return calculation_; }
  ScheduleImport& Schedule() { return schedule_; }
  ReceiptForm& Presentation() { return form_; }
  /// For a piece that derives fields outside a hook.
  using TnPylDMReciboFeriasBase::RunAsHook;

 protected:
  void AntesConfigurar(RecordForm& form) override;
  void DepoisConfigurar(RecordForm& form) override;
  void DoFormDestroy() override;
  void ValidarDado() override;

  void BeforeOpen() override;
  void AfterScroll() override;
  void AfterInsert() override;
  void AfterEdit() override;
  void BeforePost() override;
  void AfterPost() override;
  void AfterCancel() override;
  void BeforeDelete() override;
  void AfterDelete() override;
  void BeforeUpdateRecord(const RowUpdate& row) override;
  void AfterUpdateRecord(const RowUpdate& row) override;
  void AfterApplyUpdates() override;

 private:
  void BindControls();
  void StoreChanges();

  const ReceiptFields fields_;
  PeriodInformation period_{*this};
  DisregardedDates disregarded_{*this};
  ReceiptPersistence persistence_{*this};
  ReceiptCalculation calculation_{*this};
  ScheduleImport schedule_{*this};
  ReceiptSync sync_{*this};
  ReceiptForm form_{*this};
  /// The payroll to calculate again once the receipt being deleted is gone.
  std::optional<TCalculoFolha> monthWithoutReceipt_;
};

}  // namespace folha::vacation
