/*
 * Prepares the receipt's record form, gives it its actions and runs the movement form that opens
 * from it. The module calls AntesConfigurar before the form is configured and DepoisConfigurar
 * after it; DoFormDestroy lets go of what belonged to that form. CriarFormTool hooks into the
 * movement's after-apply event to note whether anything was stored, and FinalizarFormTool undoes
 * the hook and offers a new calculation if so. Desktop and cloud have separate buttons, and the
 * button pointers stay null where there is no desktop button.
 */
#include "plugins/simulations/vacation/form/receipt_form.h"

#include <utility>

#include "platform/core/scope_exit.h"
#include "platform/data/form/screen.h"
#include "plugins/simulations/vacation/cloud/receipt_cloud.h"
#include "plugins/simulations/vacation/form/enabling_rules.h"
#include "plugins/simulations/vacation/form/receipt_layout.h"
#include "plugins/simulations/vacation/receipt/nPylDMReciboFerias_U.h"

namespace folha::vacation {
namespace {

constexpr char kMovementModule[] = "TnPylDMFeriasMovim";
constexpr int kChangedByWidth = 300;
constexpr int kOriginWidth = 75;
constexpr int kPaymentDateCharacters = 22;

enum Image { kCalculate = 48, kCollective = 208, kSchedule = 209, kMovement = 210, kInstalments = 212 };

TnAction WebAction(TnAction action) {
  action.category = "Actions Corvane";
  action.rightsControlled = false;
  action.logged = false;
  return action;
}

// An unknown code gives an empty text, which also clears the origin left in the status bar by the
// previous record.
std::string OriginText(int origin) {
  switch (origin) {
    case origem_dado::kCalculado: return "Automático";
    case origem_dado::kDigitado: return "Digitado";
    case origem_dado::kImportado: return "Importado";
    case origem_dado::kAjusteManual: return "AjusteManual";
    default: return {};
  }
}

void ShowProcess(std::string_view className) {
  ShowForm(className);
  Screen().mainFormInFront = true;
}

void AbrirCalculoMultiplosPagamentos() { ShowProcess("TnPylDPFeriasMultiplosPagamentos"); }

// Works in both directions: with false it enables the three actions again and makes module and
// body writable.
void LockMovement(RecordForm& form, bool locked) {
  form.lock = {
      .locked = locked, .message = "Férias Movimento não pode ser alterado.", .notice = AvisarReciboBaixado};
  for (const std::string_view action : {form_action::kInsert, form_action::kDelete, form_action::kEdit}) {
    form.Actions()[action].enabled = !locked;
  }
  form.Module().Info().readOnly = form.Body().readOnly = locked;
}

}  // namespace

// The callbacks hold this object's address, so it must stay where it was constructed for as long
// as the actions can run.
ReceiptForm::ReceiptForm(TnPylDMReciboFerias& module)
    : module_(module),
      webMovement_(WebAction({.name = "nActFeriasMovimento",
                              .caption = "Movimento Variável",
                              .hint = "Movimento",
                              .shortcuts = {"Ctrl+M"},
                              .image = kMovement,
                              .styleClass = "btn-grid-green",
                              .onExecute = [this] { OpenWebMovement(); }})),
      webCalculate_(WebAction({.name = "nActExecutarCalc",
                               .caption = "Executar Cálculo",
                               .hint = "Executar Processo",
                               .shortcuts = {"F9"},
                               .image = kCalculate,
                               .onExecute = [this] { module_.Calculation().ExecutarCalculoRecibo(); }})) {
  module_.Info().cloudLayout = ReceiptWebLayout();
}

ReceiptForm::~ReceiptForm() = default;

void ReceiptForm::AntesConfigurar(RecordForm& form) {
  if (form.Kind() == FormKind::ScrollBox) {
    // The origin has to remain the last panel, because ShowRecordStatus writes it to the back of
    // the list.
    form.statusBar = {{.width = kChangedByWidth}, {.width = kOriginWidth}};
  }
  module_.View("DATAPGTO").displayWidth = kPaymentDateCharacters;
  // An entry that already exists under this name is kept.
  module_.Info().formFields.try_emplace("DiasDescon", ValueType::Integer);
  ConfigurarExpressoes(module_);
}

void ReceiptForm::DepoisConfigurar(RecordForm& form) {
  // The receipt has questions of its own before a delete.
  module_.Info().confirmsDelete = false;
  for (const char* derived : {"TIPORECIBO", "FORMAGERACAO", "DIASREMUN", "DATAFINALFERIAS", "DATASOLICABONO",
                              "DIASDOBROABONO", "DATAAVISO", "DIASDOBROFERIAS"}) {
    module_.EdEnabledField(derived, false);
  }
  if (!EhCloud()) {
    module_.EdVisibleField("VALORSAL", false);
    AjustarPainelDatasDesconsiderar(form);
  }
  if (form.Kind() == FormKind::ScrollBox) ArrangeInColumns(form);
  // Runs after the columns are arranged, as it adjusts the tab orders in force at that point.
  AskForInstalmentsFirst(form);

  // Has to exist before DesabilitarAcoes runs below, which asks it whether the receipt is
  // simulated.
  memory_.emplace(form);
  if (module_.Flags().workArea) OfferMovementAsTool();
  ConfigurarAcaoeSocial(module_);
  module_.HabilitaDesabilitaActions(form_action::kDuplicate, false);
  CreateToolButtons(form);
  // Comes after the buttons are created: DesabilitarAcoes skips null pointers, so a button made
  // later would stay enabled on an empty data set.
  if (module_.DataSet().IsEmpty()) DesabilitarAcoes();
}

// The two callbacks are a pair: the form that create hands out has to come back through finish,
// which restores the movement's own handler.
void ReceiptForm::OfferMovementAsTool() {
  module_.Info().tools = {
      {.name = "movimentacao_ferias",
       .detail = {kMovementModule, std::string(kReceiptKey), "Movimento de Férias"},
       .create = [this] { return CriarFormTool(); },
       .finish = [this](std::unique_ptr<RecordForm> form) { FinalizarFormTool(std::move(form)); }}};
}

void ReceiptForm::CreateToolButtons(RecordForm& form) {
  // The cloud takes the two actions declared in the constructor and returns early, which leaves
  // calculate_ and movement_ null.
  if (EhCloud()) {
    form.AddToolButton(webMovement_);
    form.AddToolButton(webCalculate_);
    return;
  }
  const auto button = [&](const char* name, const char* caption, const char* shortcut, Image image,
                          std::function<void()> onExecute) {
    return &form.CreateToolButton({.name = name,
                                   .caption = caption,
                                   .shortcuts = {shortcut},
                                   .image = image,
                                   .onExecute = std::move(onExecute)});
  };
  // The desktop button reuses the web action's handler, so both start the same calculation.
  calculate_ = button("Executar Cálculo", "Executar Processo", "F9", kCalculate, webCalculate_.onExecute);
  movement_ = button("FeriasMovim", "Movimento", "Ctrl+M", kMovement, [this] { AbrirMovimentoFerias(); });
  button("CalculoMultiplosPagamentos", "Cálculo Múltiplos Pagamentos", "Ctrl+P", kInstalments,
         AbrirCalculoMultiplosPagamentos);
  button("ProgFerias", "Buscar Programação de Férias", "Ctrl+B", kSchedule,
         [this] { module_.Schedule().BuscarProgramacaoFerias(); });
  button("FeriasColet", "Inclusão/Cálculo de Férias Coletivas", "Ctrl+N", kCollective,
         [this] { AbrirCalculoFeriasColetivas(); });
  // The work area calculates by itself.
  calculate_->enabled = !module_.Flags().workArea;
}

void ReceiptForm::DoFormDestroy() {
  // These point at actions of the form that is going away; once null, they are skipped by the
  // methods that enable and disable.
  calculate_ = movement_ = nullptr;
  memory_.reset();
  webMovementForm_.reset();
}

void ReceiptForm::ShowRecordStatus() {
  const ReceiptFields& receipt = module_.Fields();
  module_.FormatarNomeDataCadastro(receipt.codigoUsuario.AsInteger(), receipt.dataHoraLcto.AsDateTime());
  if (RecordForm* form = module_.Form(); form && !form->statusBar.empty()) {
    form->statusBar.back().text = OriginText(receipt.origemDado.AsInteger());
  }
}

void ReceiptForm::DesabilitarAcoes() {
  const ModuleFlags& flags = module_.Flags();
  // An import stops this method only while scheduled vacations are being calculated, whereas any
  // import stops HabilitarAcoes. During another import the actions can therefore be disabled but
  // not enabled.
  if (flags.actionsLocked || (flags.importing && module_.CalculandoProgramadas())) return;
  if (memory_ && memory_->IsSimulated()) return;
  for (TnAction* action : {calculate_, movement_, &webMovement_}) {
    if (action) action->enabled = false;
  }
}

void ReceiptForm::HabilitarAcoes() {
  const ModuleFlags& flags = module_.Flags();
  if (flags.actionsLocked || flags.importing) return;
  // In the work area a null takes the place of the calculate button, which thus stays as
  // CreateToolButtons left it.
  for (TnAction* action : {flags.workArea ? nullptr : calculate_, movement_, &webMovement_}) {
    if (action) action->enabled = true;
  }
}

void ReceiptForm::OfferRecalculation() {
  // The question stands last so that the user is asked only when there is a button to run, someone
  // to answer and a calculation to repeat.
  if (calculate_ && module_.Flags().interactive && module_.Calculation().TemEventosCalculados() &&
      ReceiptCalculation::PerguntarRecalculo()) {
    calculate_->Execute();
  }
}

std::unique_ptr<RecordForm> ReceiptForm::CriarFormTool() {
  // Cleared before the form opens, so that only what is stored from here on calls for a new
  // calculation.
  movementChanged_ = false;
  auto form = ShowDetalhe(kMovementModule, kReceiptKey, module_, "CadastroDetalhe");
  // The movement's own handler is set aside here and still called first by DepoisAplicarMovimento.
  // There is room for one, so FinalizarFormTool has to run before the next call of this method.
  keptAfterApply_ = std::exchange(form->Module().OnAfterApply, [this] { DepoisAplicarMovimento(); });
  if (form->Kind() == FormKind::Grid) {
    LockMovement(*form, module_.Calculation().VerificarCalculosPosteriores() == LaterCalculation::Settled);
  }
  form->Actions()[form_action::kClose].shortcuts.push_back("ESC");
  return form;
}

void ReceiptForm::DepoisAplicarMovimento() {
  if (keptAfterApply_) keptAfterApply_();
  movementChanged_ = true;
}

void ReceiptForm::FinalizarFormTool(std::unique_ptr<RecordForm> form) {
  // The handler goes back while the form still exists. Without a form, the remaining steps run all
  // the same.
  if (form) form->Module().OnAfterApply = std::exchange(keptAfterApply_, nullptr);
  form.reset();
  HabilitarAcoes();
  if (movementChanged_) OfferRecalculation();
}

void ReceiptForm::AbrirMovimentoFerias() {
  auto form = CriarFormTool();
  // What was stored before a failure still calls for a new calculation.
  Finally([&] { form->ShowModal(); }, [&] { FinalizarFormTool(std::move(form)); });
}

void ReceiptForm::OpenWebMovement() {
  // Destroys the previous form before the next one is created; the assignment alone would keep
  // both alive for a moment. The member then keeps the new form open after this method returns.
  webMovementForm_.reset();
  webMovementForm_ = ShowDetalhe(kMovementModule, kReceiptKey, module_, module_.Name());
}

void ReceiptForm::AbrirCalculoFeriasColetivas() {
  ShowProcess("TnPylDPCalcFerColet");
  // The process may have changed the receipt, so the fields, the period and the actions are
  // brought up to date. With an empty data set the actions stay as they were.
  ConfigurarCamposTipoRecibo(module_);
  module_.Period().CarregarInformacoesPeriodo();
  if (!module_.DataSet().IsEmpty()) HabilitarAcoes();
}

}  // namespace folha::vacation
