/*
 * Opens and closes the receipt's fields to the user according to the kind of receipt, its days,
 * its instalments and the module's flags. Each rule reads the field values of the moment and keeps
 * nothing, so it has to run again once a value it reads has changed. The rule for the kind of
 * receipt ends by running the one for instalments. Two rules also write to the record, and only
 * while the data set is being edited.
 */
#include "plugins/simulations/vacation/form/enabling_rules.h"

#include "platform/core/number.h"
#include "platform/payroll/esocial.h"
#include "plugins/simulations/vacation/form/receipt_layout.h"
#include "plugins/simulations/vacation/receipt/nPylDMReciboFerias_U.h"
#include "plugins/simulations/vacation/receipt/storage/receipt_instalments.h"

namespace folha::vacation {
namespace {

/// A vacation that starts by this day and lasts longer than that takes up most of the month.
constexpr int kMidMonth = 15;
constexpr int kLongVacation = 20;

bool IsNormal(const TnPylDMReciboFerias& module) {
  return module.Fields().PegarTipoRecibo() == tipo_recibo::kNormal;
}

// Both settings move together, so a closed field is not demanded of a user who cannot fill it.
void AskFor(TnPylDMReciboFerias& module, std::string_view field, bool asked) {
  module.EdEnabledField(field, asked);
  module.EdRequiredField(field, asked);
}

}  // namespace

void ConfigurarCamposTipoRecibo(TnPylDMReciboFerias& module) {
  if (module.Flags().importing && module.CalculandoProgramadas()) return;

  if (!EhCloud()) {
    module.View("DIASFERIAS").format = module.View("DIASABONO").format =
        module.Fields().IsCollective() ? kMoneyMask : "#0";
  }
  const bool normal = IsNormal(module);
  for (const char* field : {"DIASFERIAS", "DIASABONO", "PAGAADTO13", "DATAPGTO", "DESCADTO", "DESCONTPARCELA",
                            "DIASPREMIO", "DESCPARVALE"}) {
    module.EdEnabledField(field, normal);
  }
  // Without a form, or without the grid on it, only this step is skipped.
  if (Control* grid = module.Form() ? module.Form()->Find(kDisregardedGrid) : nullptr) grid->enabled = normal;
  ConfigurarParcelas(module);
}

void ConfigurarParcelas(TnPylDMReciboFerias& module) {
  const bool inInstalments = IsNormal(module) && module.Fields().descontParcela.AsBoolean();
  module.EdEnabledField("NUMEROPARCELA", inInstalments);
  module.EdEnabledField("COMPETINICIAL", inInstalments);
}

void ConfigurarTaxaSindical(TnPylDMReciboFerias& module) {
  const ReceiptFields& receipt = module.Fields();
  // A start on the 15th with 21 days asks for the field; 20 days, or a start on the 16th, does
  // not.
  AskFor(module, "DESCTAXASIND",
         receipt.dataInicialFerias.AsDate().Day() <= kMidMonth &&
             receipt.diasFerias.AsInteger() > kLongVacation);
}

void AjustarDescontoVales(TnPylDMReciboFerias& module) {
  // The editing check keeps mere browsing from changing a record.
  if (IsNormal(module) && module.Fields().diasFerias.AsInteger() < 1 && module.DataSet().IsEditing()) {
    module.Fields().descParVale.SetValue("0");
  }
}

void ConfigurarConcessaoAbono(TnPylDMReciboFerias& module) {
  if (!module.Flags().interactive) return;
  const bool allowed = StrToFloatDef(module.DisplayText("DIASABONO")) != 0 && IsNormal(module);
  if (!allowed && module.DataSet().IsEditing()) {
    // The choice is reset along with closing the field, since the user could no longer correct it
    // there.
    module.Fields().concessaoAbono.SetValue(concessao_abono::kSemAbono);
  }
  module.EdEnabledField("CONCESSAOABONO", allowed);
}

void ConfigurarDataPagamento(TnPylDMReciboFerias& module) {
  if (!module.Flags().interactive) return;
  const ReceiptFields& receipt = module.Fields();
  // A new receipt only lacks its payment date because that has yet to be proposed or typed.
  const bool paidInInstalments =
      (receipt.ReciboPrincipalSemPagamento() && !module.Inserting()) || HasInstalments(receipt.Key());
  // The exception for new receipts covers only the missing date: instalments found under the key
  // close the field even then.
  AskFor(module, "DATAPGTO", !paidInInstalments);
}

void ConfigurarAcaoeSocial(TnPylDMReciboFerias& module) {
  if (!module.Flags().interactive) return;
  const ReceiptFields& receipt = module.Fields();
  module.AcaoeSocial().enabled =
      AtendeFaseamento(PegarCFGEmpresa(receipt.codigoEmpresa.AsInteger()), ESocialPhase::EmployeeEvents,
                       receipt.dataFinalFerias.AsDate());
}

}  // namespace folha::vacation
