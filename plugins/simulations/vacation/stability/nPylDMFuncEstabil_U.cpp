/*
 * Defines the table, form and checks of the stability history. The constructor sets up how the
 * fields look and which values are suggested, and DepoisConfigurar adapts the form to its use
 * alone or under a master. ValidarDado checks the row by itself, and BeforePost then compares it
 * with the employee's other stabilities. Rows that a vacation receipt adds pass through this
 * module too, so a stricter check here can cost a receipt its stability.
 */
#include "plugins/simulations/vacation/stability/nPylDMFuncEstabil_U.h"

#include "platform/payroll/stability.h"

namespace folha::vacation {
namespace {

constexpr int kMenuPosition = 50;

// SEQAFAST looks up a subquery that gives AFASTAMENTO's SEQ the name SEQAFAST, so the key names
// match on both sides.
TableDef StabilityTable() {
  using enum ValueType;
  return {.table = "FUNCESTABIL",
          .caption = "Histórico de Estabilidades",
          .fields = {
              CompanyField(),
              ContractField(),
              {.name = "DATAINICIAL", .type = Date, .required = true, .label = "Data Inicial"},
              {.name = "CODIGOESTABIL",
               .type = Integer,
               .required = true,
               .label = "Estabilidade",
               .lookup = {"ESTABILIDADE", "CODIGOESTABIL"}},
              {.name = "DATAFINAL", .type = Date, .required = true, .label = "Data Final"},
              {.name = "CODIGOMOTIVO", .type = Integer, .required = true, .label = "Motivo"},
              {.name = "DATAAFAST",
               .type = Date,
               .label = "Data Afastamento",
               .lookup = {"AFASTAMENTO", "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAAFAST"}},
              {.name = "SEQAFAST",
               .type = Integer,
               .label = "Seqüência",
               .lookup = {"(SELECT A.*, A.SEQ AS SEQAFAST FROM AFASTAMENTO A) L",
                          "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAAFAST;SEQAFAST"}},
          }};
}

}  // namespace

TnPylDMFuncEstabil::TnPylDMFuncEstabil() : TnPylDMCDSDataInicial(StabilityTable()) {
  Info() = {
      .consultModule = "nPylDCFuncEstabil", .reports = "npylRRFuncEstabilidade", .keyChangeable = false};
  AcaoeSocial().visible = AcaoeSocial().listed = AcaoeSocial().inWebMenu = false;

  // Suggests the admission date, the earliest start that ValidarDado accepts.
  View("DATAINICIAL")
      .expressions.ComExpressaoValue(R"(EXTERNO("PEGADATAADMISSAO",[CODIGOEMPRESA,CODIGOFUNCCONTR]) )");
  View("CODIGOESTABIL") = {.dictionary = "CODIGOESTABIL", .hint = "Código da Estabilidade"};
  View("DATAFINAL")
      .expressions.ComExpressaoValue(
          R"(EXTERNO("CALCULADATAFINALESTABILIDADE",[CODIGOESTABIL,DATAINICIAL, ""]) )");
  View("CODIGOMOTIVO").dictionary = "CODIGOMOTIVO";
  // The link to a leave stays in the table but is not shown on the form.
  View("DATAAFAST").visible = View("SEQAFAST").visible = false;
}

void TnPylDMFuncEstabil::GerarPrincAction(TnActionList& actions, const SuiteModules& modules,
                                          const std::function<void()>& onExecute) {
  // Without the payroll module in the suite, no menu action is added at all.
  if (!modules.contains(SuiteModule::Payroll)) return;
  TnAction action = MainAction(onExecute);
  action.category = "02 Funcionários\\030 Históricos";
  action.caption = "Estabilidades - Históricos";
  action.menuPosition = kMenuPosition;
  action.listed = true;
  actions.Add(std::move(action));
}

void TnPylDMFuncEstabil::ConfigurarCampo(TField* sender) {
  TnPylDMCDSDataInicial::ConfigurarCampo(sender);
  // A null sender also gets here, so the visibility is set even when no single field is being
  // configured. Under a master the contract is hidden.
  if (!sender || sender->FieldName() == "CODIGOFUNCCONTR") EdVisibleField("CODIGOFUNCCONTR", !Master());
}

void TnPylDMFuncEstabil::DepoisConfigurar(RecordForm& form) {
  TnPylDMCDSDataInicial::DepoisConfigurar(form);
  // Only a link control takes the filter. The callback holds this module, so the form must not
  // call it after the module is gone.
  if (Control& kind = form["CODIGOESTABIL"]; kind.kind == ControlKind::Link) {
    kind.onFilter = [this](SqlFragment& filter) { FiltrarEstabilidadesEmpresa(filter); };
  }
  // Under a master, rows can be neither deleted nor searched for from this form.
  if (Master()) {
    HabilitaDesabilitaActions(form_action::kDelete, false);
    HabilitaDesabilitaActions(form_action::kSearch, false);
  }
}

void TnPylDMFuncEstabil::FiltrarEstabilidadesEmpresa(SqlFragment& filter) const {
  // The company is read when the filter runs, so the list follows the company that the row holds
  // at that moment.
  filter = TnEstabilEmpresa{DataSet()["CODIGOEMPRESA"].AsInteger()}.PegarFiltro(filter);
}

void TnPylDMFuncEstabil::ValidarDado() {
  TnPylDMCDSDataInicial::ValidarDado();
  const auto requireCode = [&](std::string_view name, const char* message) {
    // Codes start at 1, so zero and negative ones are refused, and the error carries the field it
    // belongs to.
    if (DataSet()[name].AsInteger() < 1) throw EnField(DataSet().FieldByName(name), message);
  };
  requireCode("CODIGOEMPRESA", "Código da Empresa inválido!");
  requireCode("CODIGOESTABIL", "Código da Estabilidade Inválido!");
  requireCode("CODIGOFUNCCONTR", "Código de Contrato Inválido!");
  requireCode("CODIGOMOTIVO", "Código do Motivo Inválido!");

  const TField& start = DataSet().FieldByName("DATAINICIAL");
  // Equal dates pass, so a stability may last a single day.
  if (DataSet()["DATAFINAL"].AsDate() < start.AsDate()) {
    throw EnField(start, "Data final não pode ser menor que a data inicial!");
  }
  // A zero start passes the comparison above with any real final date, so it needs a check of its
  // own.
  if (start.AsDate().IsZero()) throw EnField(start, "Data Inicial não pode ser vazia!");
  // A start on the day of admission is accepted; only an earlier one is refused.
  if (start.AsDate() < EdFindValueDataSetLookup("CodigoFuncContr", "DataAdm").AsDate()) {
    throw EnField(start, "Data Inicial do Histórico deve ser maior que a data de admissão do funcionário!");
  }
}

void TnPylDMFuncEstabil::BeforePost() {
  TnPylDMCDSDataInicial::BeforePost();
  const TnClientDataSet& row = DataSet();
  const TField& start = row.FieldByName("DATAINICIAL");
  // The start is part of the primary key and may be edited, so its former value goes along with
  // the new one.
  ValidarFuncionarioPossuiEstabilidade(row["CODIGOEMPRESA"].AsInteger(), row["CODIGOFUNCCONTR"].AsInteger(),
                                       start.AsDate(), row["DATAFINAL"].AsDate(), start.OldValue().AsDate());
}

}  // namespace folha::vacation
