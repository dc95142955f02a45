/*
 * Gives the receipt modules a shared menu action, added only when the payroll module is present,
 * and two message boxes, one of which stays silent in runs that nobody watches.
 */
#include "plugins/simulations/vacation/receipt/nPylDMReciboFeriasBase_U.h"

namespace folha::vacation {

TnPylDMReciboFeriasBase::TnPylDMReciboFeriasBase(TableDef table)
    : TnDMClientDataSetRescisaoeSocial(std::move(table)) {}

void TnPylDMReciboFeriasBase::GerarPrincAction(TnActionList& actions, const SuiteModules& modules,
                                               const std::function<void()>& onExecute) {
  if (!modules.contains(SuiteModule::Payroll)) return;
  TnAction& action = actions.Add(MainAction(onExecute));
  action.category = "00 Interno";
  action.caption = "Recibo de Férias Base";
  action.menuPosition = 1;
  action.image = 1;
  action.rightsControlled = false;
}

void TnPylDMReciboFeriasBase::MostrarAviso(std::string_view text) const {
  // Scheduled calculations, imports and tests carry on without the message, so a caller that has
  // to stop the work must do so itself and not count on this box being seen.
  if (calculatingScheduled_ || Flags().importing || ModoTeste()) return;
  nMessageDlg(PegarTipoDialogTypeWarning(), text);
}

void AvisarReciboBaixado() {
  nMessageDlg(DialogType::Information,
              "Funcionário possui recibo já baixado ou com Protocolo.\r\n"
              "Para alterar o movimento deste recibo de férias é necessário excluir a baixa do recibo e o "
              "protocolo");
}

}  // namespace folha::vacation
