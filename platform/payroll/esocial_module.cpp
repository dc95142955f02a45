/*
 * Supplies the key fields of employee records and two layers of form module: one adds a selection
 * by dismissal date, the other an eSocial button. The button's action runs ShowStatus, which asks
 * the virtual methods for the table name and data set, so a derived module can point it at another
 * row.
 */
#include "platform/payroll/esocial_module.h"

#include "platform/payroll/esocial.h"

namespace folha {

FieldDef CompanyField() {
  return {.name = "CODIGOEMPRESA",
          .type = ValueType::Integer,
          .required = true,
          .lookup = {"EMPRESA", "CODIGOEMPRESA"}};
}

FieldDef ContractField() {
  return {.name = "CODIGOFUNCCONTR",
          .type = ValueType::Integer,
          .required = true,
          .lookup = {"FUNCIONARIO", "CODIGOEMPRESA;CODIGOFUNCCONTR"}};
}

TnDMClientDataSetRescisao::~TnDMClientDataSetRescisao() = default;

std::string TnDMClientDataSetRescisao::SelectionCondition(const std::string& name) const {
  // From a dismissal date on: the contracts that no dismissal before it has ended.
  constexpr std::string_view kStillEmployed = R"(
      NOT EXISTS (SELECT 1 FROM FUNCCONTRATO C
                   WHERE C.CODIGOEMPRESA = %0:s.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = %0:s.CODIGOFUNCCONTR
                     AND C.DATADEM < :%1:s))";
  if (!SameText(name, kDismissedFrom)) return FormModule::SelectionCondition(name);
  // The selection's name doubles as the SQL parameter. For 10 May, a dismissal on 9 May drops the
  // contract and one on 10 May keeps it; a null DATADEM never satisfies the comparison, so those
  // still employed stay.
  return Format(kStillEmployed, {Table().table, name});
}

// The handler captures this, so the module must outlive the action and any copy of it.
TnDMClientDataSetRescisaoeSocial::TnDMClientDataSetRescisaoeSocial(TableDef table)
    : TnDMClientDataSetRescisao(std::move(table)),
      action_{.name = "actEventoeSocial", .caption = "eSocial", .listed = true, .onExecute = [this] {
                ShowStatus();
              }} {}

TnDMClientDataSetRescisaoeSocial::~TnDMClientDataSetRescisaoeSocial() = default;

void TnDMClientDataSetRescisaoeSocial::DepoisConfigurar(RecordForm& form) {
  TnDMClientDataSetRescisao::DepoisConfigurar(form);
  // To keep the button off the form, visible must be false before this runs.
  if (action_.visible) form.AddToolButton(action_);
}

DialogType TnDMClientDataSetRescisaoeSocial::PegarTipoDialogTypeWarning() {
  return EhWeb() ? DialogType::Information : DialogType::Warning;
}

void TnDMClientDataSetRescisaoeSocial::ShowStatus() {
  const TField* status = PegarClientDataSetEventoeSocial().FindField("STATUSENVIOESOCIAL");
  // A data set without the status field counts as having nothing to send, while kTerminoPendente
  // counts as pending just as kPendente does.
  const bool pending = status && status->AsInteger() != status_envio::kNada;
  nMessageDlg(DialogType::Information,
              PegarNomeTabela() + (pending ? ": envio ao eSocial pendente." : ": nada a enviar ao eSocial."));
}

}  // namespace folha
