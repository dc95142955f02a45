/*
 * Asks other screens to reload after a receipt changes, naming them by class and, for some groups,
 * by instance. Most functions go through one helper that does nothing in the cloud; the work
 * area's selection is handled separately because its contract must change first. The last two
 * functions instead reach into the receipts' own form and act on its events detail directly.
 */
#include "plugins/simulations/vacation/form/related_screens.h"

#include "platform/core/environment.h"
#include "platform/core/number.h"
#include "platform/data/form/screen.h"
#include "platform/payroll/contract_facts.h"
#include "plugins/simulations/vacation/events/nPylDMFeriasEvento_U.h"

namespace folha::vacation {
namespace {

constexpr std::string_view kWorkArea = "AreaTrabalho";

void RefreshScreens(std::initializer_list<std::string_view> classes, std::string_view instance = {}) {
  if (EhCloud()) return;
  for (const std::string_view className : classes) AtualizarDM(className, instance);
}

// Gives nullptr both when there is no detail form and when the first one is of another class, so
// callers must test the result.
TnPylDMFeriasEvento* EventsDetail(FormModule& receipts) {
  const auto& details = receipts.DetailForms();
  return details.empty() ? nullptr : dynamic_cast<TnPylDMFeriasEvento*>(&details.front()->Module());
}

}  // namespace

void AtualizarEventosAreaTrabalho(const ReceiptFields& receipt) {
  TParams& selection = Screen().selection;
  if (ModoTeste() || !selection.Find("CODIGOFUNCCONTR")) return;
  // The selection is shared, so it takes the receipt's contract before the events refresh.
  selection.Set("CODIGOFUNCCONTR", receipt.codigoFuncContr.GetValue());
  AtualizarDM("TnPylDMFeriasEvento", kWorkArea);
}

void AtualizarCadastrosRelacionados(const ReceiptFields& receipt) {
  // Skips the refresh only when neither source names a company. A receipt with company 0 still
  // refreshes if gCodigoEmpresa holds 3; text that is no number counts as 0.
  if (receipt.codigoEmpresa.AsInteger() == 0 && StrToIntDef(ExternalVar("gCodigoEmpresa")) == 0) return;
  RefreshScreens({"TnPylDMAfastamento", "TnPylDCAfastamento", "TnPylDMPeriodoAquis", "TnPylDCPeriodoAquis",
                  "TnPylDMFuncEstabil", "TnPylDCProgFerias"});
  AtualizarCursorSituacaoFuncionarios();
}

void RefreshEventScreens() {
  RefreshScreens({"TnPylDMFeriasEvento", "TnPylDMFeriasEventoProf"}, kWorkArea);
  RefreshScreens(
      {"TnPylDCFeriasEvento", "TnPylDMVale", "TnPylDCVale", "TnPylDMValeParcela", "TnPylDCValeParcela"});
}

void RefreshPayrollScreens() {
  RefreshScreens({"TnPylDMCalculoEvento", "TnPylDMCalculoRateio"}, "_FichaFin");
}

void RefreshFinancialRecordScreens() {
  RefreshScreens({"TnPylDPFichaFinancEvento", "TnPylDPFichaFinancRateio"});
}

void ReloadEventTotals(FormModule& receipts) {
  if (TnPylDMFeriasEvento* events = EventsDetail(receipts)) events->DataSetScroll();
}

void AllowDeletingEvents(FormModule& receipts, bool allowed) {
  if (TnPylDMFeriasEvento* events = EventsDetail(receipts)) {
    events->HabilitaDesabilitaActions(form_action::kDelete, allowed);
  }
}

}  // namespace folha::vacation
