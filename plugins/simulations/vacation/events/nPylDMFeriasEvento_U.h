#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/payroll/esocial_module.h"
#include "plugins/simulations/vacation/events/event_totals.h"
#include "plugins/simulations/vacation/events/link_lookup.h"

namespace folha::vacation {

/// The events of a vacation receipt, shown as its detail over a panel of totals.
class TnPylDMFeriasEvento : public TnDMClientDataSetRescisao {
 public:
  TnPylDMFeriasEvento();
  ~TnPylDMFeriasEvento() override;

  std::string ChavePrimaria() const override;
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa;DataDem_MAIORIGUAL"; }
  ModuleKind PegarTipoObjeto() const override { return ModuleKind::Record; }
  void GerarPrincAction(TnActionList& actions, const SuiteModules& modules,
                        const std::function<void()>& onExecute) override;
  void Refresh() override;
  void ConfigurarAutoValor(TField* sender) override;

  /// Totals the events, shows the totals, and leaves only the items with a value in view.
  EventTotals LoadValues(TnClientDataSet& events);
  /// What the master's data set runs after it has moved, while this module is its detail.
  void DataSetScroll();

  /// The income-tax base, the social-security base, the earnings, the deductions and the net value of a
  /// receipt, separated by ";".
  virtual std::string GetValoresTotalizadoresCloudAjax(int company, int contract, Date periodStart,
                                                       Date start, int sequence);
  /// A column of the event that a row of `events` refers to, for a data set that is not the module's own.
  /// A lookup that cannot work is reported in a dialog, and gives null.
  virtual Value EdFindValueDataSetLookupCloud(TnClientDataSet& events, std::string_view lookupField,
                                              std::string_view column);

 protected:
  void DepoisConfigurar(RecordForm& form) override;
  void DoFormDestroy() override;
  SqlFragment PrepararSQL(const TParams& selection) const override;
  void ValidarDado() override;
  void BeforeOpen() override;
  void AfterInsert() override;

 private:
  enum class Side { Earning, Deduction };

  /// The current event's value if it is an item of that side of the receipt, else null.
  Value AmountOn(Side side) const;
  static TableDef EventsTable(const TnPylDMFeriasEvento& module);
  void DescribeFields();
  void RestoreMasterScroll();
  void AlternarDetalheProfessores();
  /// The receipt that the cloud asks about, whose events need not be the module's own.
  void GuardarChaveCloud(Values key) { cloudKey_ = std::move(key); }
  /// The key of the receipt whose events are being totalled.
  Values ChaveRecibo(const TnClientDataSet& events) const;

  std::optional<TnClientDataSet::Handler> masterScroll_;
  ModuleHandle<FormModule> teachers_;
  LinkLookup eventLookup_;
  bool showingTeachers_ = false;
  std::optional<Values> cloudKey_;
};

}  // namespace folha::vacation
