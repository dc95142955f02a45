/*
 * Turns the events of the receipt data set and its form into calls on the module's pieces. An
 * entry runs from a control's exit or change to ConfigurarCampo, which brings the state up to
 * date, or to ConfigurarAutoValor, which proposes values. A save goes through BeforePost, which
 * checks and derives, and then AfterPost, which on the desktop stores the change before anything
 * that reads the database. A deletion goes through BeforeDelete and AfterDelete, with
 * monthWithoutReceipt_ carrying the payroll to recalculate from one to the other. Import,
 * simulation, cloud and test runs skip parts of these paths, so many steps depend on how the
 * module is being driven.
 */
#include "plugins/simulations/vacation/receipt/nPylDMReciboFerias_U.h"

#include "platform/payroll/contract_facts.h"
#include "platform/payroll/user_rights.h"
#include "plugins/simulations/vacation/cloud/receipt_cloud.h"
#include "plugins/simulations/vacation/form/enabling_rules.h"
#include "plugins/simulations/vacation/form/period_controls.h"
#include "plugins/simulations/vacation/form/related_screens.h"
#include "plugins/simulations/vacation/receipt/entry/receipt_checks.h"
#include "plugins/simulations/vacation/receipt/entry/receipt_dates.h"
#include "plugins/simulations/vacation/receipt/entry/receipt_defaults.h"
#include "plugins/simulations/vacation/receipt/entry/receipt_derivation.h"
#include "plugins/simulations/vacation/receipt/entry/receipt_validation.h"

namespace folha::vacation {

TnPylDMReciboFerias::TnPylDMReciboFerias()
    : TnPylDMReciboFeriasBase(ReceiptTable([this] {
        // The base class is built before fields_, so the lookup captures the module and must not
        // be called until the constructor has initialised that member.
        const ReceiptKey key = fields_.Key();
        return PegarSalarioContratualFuncionario(key.company, key.contract, key.start);
      })),
      fields_(TnFieldMapper::MapearFields<ReceiptFields>(DataSet())) {
  DescribeReceipt(*this);
  BindControls();
  if (!EhWeb()) AddInfoDetalhe({"TnPylDMFeriasEvento", std::string(kReceiptKey)});
  if (EhCloud()) AddInfoDetalhe({"TnPylDMReciboFeriasDiasDescon", std::string(kReceiptKey)});
}

void TnPylDMReciboFerias::BindControls() {
  // Each handler refers to the field itself and not to the lambda's parameter, so it stays valid
  // after this call for as long as the field exists.
  const auto reacting = [this](TField& field) { return [this, &field] { ChecarConfigurarCampo(field); }; };
  const auto proposing = [this](TField& field) {
    return [this, &field] { ChecarConfigurarAutoValor(field); };
  };

  View("CODIGOFUNCCONTR").onExit = proposing(fields_.codigoFuncContr);
  View("DATAINICIAL").onExit = reacting(fields_.dataInicial);
  View("DATAINICIAL").onChange = [this] { period_.CarregarSalarioContratual(); };
  View("DATAINICIAL").onDepoisConfigurar = [this](Control& control) {
    CreatePeriodControls(*Form(), control.parent, disregarded_.CreateGrid());
  };
  View("DATAINICIALFERIAS").onExit = reacting(fields_.dataInicialFerias);
  View("DIASFERIAS").onExit = proposing(fields_.diasFerias);
  View("DIASABONO").onChange = [this] { ConfigurarConcessaoAbono(*this); };
  View("DIASABONO").onExit = proposing(fields_.diasAbono);
  View("CONCESSAOABONO").onChange = reacting(fields_.concessaoAbono);
  View("DATAABONO").onExit = [this] {
    ChecarConfigurarCampo(fields_.dataAbono);
    disregarded_.CarregarDatasDesconsiderarSindicato();
  };
  View("DESCONTPARCELA").onChange = reacting(fields_.descontParcela);
}

// What the application asks

std::vector<std::string> TnPylDMReciboFerias::PegarParamRelatorios(std::string_view /*report*/) const {
  const std::string start = fields_.dataInicialFerias.AsString();
  return {"pDataInicialFerias", start,
          "pDataFinalFerias",   start,
          "pCodigoEmpresa",     fields_.codigoEmpresa.AsString(),
          "pCodigoFuncContr",   fields_.codigoFuncContr.AsString()};
}

void TnPylDMReciboFerias::GerarPrincAction(TnActionList& actions, const SuiteModules& modules,
                                           const std::function<void()>& onExecute) {
  if (!modules.contains(SuiteModule::Payroll)) return;
  TnAction& action = actions.Add(MainAction(onExecute));
  action.category = kVacationMenu;
  action.caption = "Recibo Normal / Coletiva";
  action.menuPosition = 20;
  action.image = 71;
  action.shortcuts = {"Shift+Ctrl+F"};
  action.processModule = "TnPylDPAreaTrabalhoFerias";
}

TnClientDataSet& TnPylDMReciboFerias::PegarClientDataSetEventoeSocial() {
  return persistence_.VacationLeave();
}

void TnPylDMReciboFerias::Refresh() {
  TnPylDMReciboFeriasBase::Refresh();
  AtualizarEventosAreaTrabalho(fields_);
}

void TnPylDMReciboFerias::ImportaDadosProgFerias(const TnClientDataSet& schedule, bool changing) {
  schedule_.ImportaDadosProgFerias(schedule, changing);
}

JsonObject TnPylDMReciboFerias::BuscarDataFinalFeriasCloudAjax(int company, int contract, int sequence,
                                                               Date periodStart, Date start, double days,
                                                               double soldDays) {
  // The key is filled by position: company, contract, start of the acquisition period, start of
  // the vacation, sequence. That is not the order of the parameters.
  return CloudFinalDate({company, contract, periodStart, start, sequence}, days, soldDays);
}

Value TnPylDMReciboFerias::BuscarDiasFeriasCloudAjax(int company, int contract, Date start, Date periodStart,
                                                     Date leavesUntil) {
  // The two dates change places here, because the key wants the period's start before the
  // vacation's; the sequence is left at its default.
  return CloudDaysDue({company, contract, periodStart, start}, leavesUntil);
}

JsonObject TnPylDMReciboFerias::CarregarDadosProgFeriasAjax(std::string_view params) {
  return CloudPendingSchedule(JsonObject::Parse(params));
}

VacationRun TnPylDMReciboFerias::Run() const {
  // Built afresh at each call, since the scheduled flag is switched during the module's life and a
  // stored copy would go stale.
  return {.simulation = EhSimulacao(),
          .scheduled = CalculandoProgramadas(),
          .importing = Flags().importing,
          .interactive = HasUser()};
}

// The record form

void TnPylDMReciboFerias::AntesConfigurar(RecordForm& form) {
  TnPylDMReciboFeriasBase::AntesConfigurar(form);
  form_.AntesConfigurar(form);
}

void TnPylDMReciboFerias::DepoisConfigurar(RecordForm& form) {
  TnPylDMReciboFeriasBase::DepoisConfigurar(form);
  form_.DepoisConfigurar(form);
}

void TnPylDMReciboFerias::DoFormDestroy() {
  TnPylDMReciboFeriasBase::DoFormDestroy();
  // disregarded_ belongs to the module and not to the form, so the pointer it was given is cleared
  // here rather than kept until the module goes.
  disregarded_.SetDiasDescon(nullptr);
  form_.DoFormDestroy();
}

// Fields

void TnPylDMReciboFerias::ConfigurarCampo(TField* sender) {
  TnPylDMReciboFeriasBase::ConfigurarCampo(sender);
  // Merely showing a record ends a scheduled run, whose flag silences warnings. A simulation keeps
  // the flag that BeforeOpen has set. This comes before the test below, which reads the flag.
  if (!DataSet().IsEditing() && !EhSimulacao()) SetCalculandoProgramadas(false);

  if (!Flags().importing && Flags().interactive && !CalculandoProgramadas()) {
    form_.ShowRecordStatus();
    if (sender == &fields_.dataInicial) schedule_.SugerirProgramacaoFerias();
  }
  period_.CarregarSituacaoPeriodo();

  // A null sender stands for the whole record and not for one field, so the actions and the fields
  // that depend on the receipt's type are set up only then.
  if (!sender) {
    if (!DataSet().IsEmpty()) form_.HabilitarAcoes();
    ConfigurarCamposTipoRecibo(*this);
    ConfigurarAcaoeSocial(*this);
  }
  if (sender == &fields_.descontParcela) ConfigurarParcelas(*this);
  if (sender == &fields_.dataInicialFerias) {
    // An automatic receipt keeps its days as they are, while the payment date is reconsidered for
    // both kinds.
    if (!fields_.IsAutomatic()) AjustarDiasFeriasSaldo(*this);
    ConfigurarDataPagamento(*this);
  }
  // The figures are reloaded only for these senders. A further field that the figures come to
  // depend on must be added here or to ShapesSpan, or they go stale while the user types.
  if (!sender || fields_.ShapesSpan(sender) || sender == &fields_.dataInicial ||
      sender == &fields_.dataPgto) {
    period_.CarregarInformacoesPeriodo();
  }
}

void TnPylDMReciboFerias::ConfigurarAutoValor(TField* sender) {
  TnPylDMReciboFeriasBase::ConfigurarAutoValor(sender);
  // Nothing is proposed while a record is only being viewed, so scrolling cannot change it. The
  // null sender that BeforePost passes gets through because a record being posted is still in
  // edit.
  if (DataSet().IsEditing()) ProposeValues(*this, sender);
}

void TnPylDMReciboFerias::ValidarDado() {
  const bool processingImport = Flags().processingImport;
  // The figures are loaded just before the balance is read, so the days are checked against the
  // record as it now stands. A processed import gets the figures but not the check.
  if (EhCloud() || processingImport) {
    period_.CarregarInformacoesPeriodo();
    if (!fields_.IsAutomatic() && !processingImport) {
      ValidarDiasGozoSuperiorDireito(period_.Figures().balance);
    }
  }
  // Instalments and collective receipts leave here, before even the base class validates; only the
  // steps above apply to them.
  if (!fields_.Key().EhReciboPrincipal() || fields_.IsCollective()) return;

  TnPylDMReciboFeriasBase::ValidarDado();
  ValidateMainReceipt(*this);
  // The cloud makes these checks here and other runs make them in BeforePost. The two conditions
  // are opposites, so one save does not make them twice.
  if (EhCloud()) ValidarAntesGravar(*this);
}

// The data set

void TnPylDMReciboFerias::BeforeOpen() {
  TnPylDMReciboFeriasBase::BeforeOpen();
  disregarded_.SetTotDiasDesconsidera(0);
  // A simulation asks and warns of nothing, as when scheduled vacations are calculated.
  if (EhSimulacao()) SetCalculandoProgramadas(true);
}

void TnPylDMReciboFerias::AfterScroll() {
  TnPylDMReciboFeriasBase::AfterScroll();
  // In the cloud neither step below runs; on the web only the dates are loaded.
  if (EhCloud()) return;
  if (!EhWeb()) AtualizarEventosAreaTrabalho(fields_);
  disregarded_.CarregarDatasDesconsiderar();
}

void TnPylDMReciboFerias::AfterInsert() {
  TnPylDMReciboFeriasBase::AfterInsert();
  form_.DesabilitarAcoes();
  // Both values are in place before the fields are configured, so that step finds a normal
  // receipt.
  fields_.tipoRecibo.SetValue(tipo_recibo::kNormal);
  fields_.formaGeracao.SetValue(forma_geracao::kNenhuma);
  ConfigurarCamposTipoRecibo(*this);
  disregarded_.BeginReceipt();
}

void TnPylDMReciboFerias::AfterEdit() {
  period_.CarregarInformacoesPeriodo();
  form_.DesabilitarAcoes();
}

void TnPylDMReciboFerias::BeforePost() {
  TnPylDMReciboFeriasBase::BeforePost();
  sync_.VerificarSincronizacao(EhSimulacao());
  if (!EhCloud()) ValidarAntesGravar(*this);
  ConfigurarAutoValor(nullptr);
  // Handed over last, so that an exception from an earlier step leaves persistence_ without the
  // dates of a receipt that was not posted.
  persistence_.NoteDisregardedDates(disregarded_.ToStore());
}

void TnPylDMReciboFerias::AfterPost() {
  TnPylDMReciboFeriasBase::AfterPost();
  // Stands before the early return because the import of a schedule ends with the post in every
  // kind of run, as it does in AfterCancel.
  schedule_.EndReceipt();
  // Neither other screens nor the cloud may learn of a receipt that will be rolled back.
  if (!OnDesktop() || EhSimulacao()) return;

  TnFraProgresso progress;
  progress.MostrarSimples("Gravando...");
  // StoreChanges throws on failure, so for a receipt that was not stored no recalculation is
  // offered, no related screen is refreshed and nothing is synchronised.
  StoreChanges();
  form_.HabilitarAcoes();
  form_.OfferRecalculation();
  AtualizarCadastrosRelacionados(fields_);
  sync_.SincronizarFerias();
}

void TnPylDMReciboFerias::AfterCancel() {
  schedule_.EndReceipt();
  // Cancelling restores the record's own fields; the dates are kept apart from it in disregarded_
  // and have to be loaded again.
  disregarded_.CarregarDatasDesconsiderar();
  TnPylDMReciboFeriasBase::AfterCancel();
}

void TnPylDMReciboFerias::BeforeDelete() {
  TnPylDMReciboFeriasBase::BeforeDelete();
  if (!Flags().importing) {
    const ReceiptKey key = fields_.Key();
    ValidarPeriodoApuracaoeSocial(fields_);
    ConfirmarExclusaoRecibosPosteriores(*this);
    // The company is looked up as of the first day of the month in which the vacation starts: a
    // start on 17 March gives 1 March.
    BuscarValidarEmpresaParaCalculo(key.company, key.start.FirstOfMonth(), fields_.dataPgto.AsDate());
    // Worked out while the receipt still exists and kept for AfterDelete. An import does not come
    // here, so it leaves no payroll to recalculate.
    monthWithoutReceipt_ = calculation_.ReviewLaterCalculations();
  }
  // Lets the receipt's events go along with it; AfterDelete withdraws the permission.
  if (Flags().interactive) AllowDeletingEvents(*this, true);
}

void TnPylDMReciboFerias::AfterDelete() {
  TnFraProgresso progress;
  progress.MostrarSimples("Excluindo...");
  TnPylDMReciboFeriasBase::AfterDelete();

  // Taken out of the member at once, so that an exception from StoreChanges cannot leave this
  // payroll behind to be recalculated after some other deletion.
  std::optional<TCalculoFolha> monthly = std::exchange(monthWithoutReceipt_, std::nullopt);
  // An import that takes its rows as they come leaves the deletion among the pending updates and
  // recalculates nothing.
  if (Derives()) {
    StoreChanges();
    TnPylDMReciboFeriasBase::Refresh();  // The vacation's instalments have gone with it.
    // Follows the store and the refresh; any earlier, the month would be calculated with the
    // deleted receipt still in the database.
    if (monthly) calculation_.IntegrarCalculoMensal(*monthly);
    RefreshPayrollScreens();
    period_.CarregarInformacoesPeriodo();
    ConfigurarCamposTipoRecibo(*this);
  }
  if (!Flags().importing) AtualizarCadastrosRelacionados(fields_);
  if (!EhCloud() && !CalculandoProgramadas()) AllowDeletingEvents(*this, false);
}

// The database

/// What follows a post or a deletion reads the database, so the change cannot wait for the caller.
void TnPylDMReciboFerias::StoreChanges() {
  // ApplyUpdates returns the number of errors, so zero means that everything was stored.
  if (ApplyUpdates() == 0) return;
  // Built before the updates are cancelled, so that it carries the text of this failure whatever
  // CancelUpdates does to it.
  const EDatabaseError failure(ErrorText());
  // The user is told that the change has failed, so it must not be stored along with the next one.
  if (OnDesktop()) CancelUpdates();
  throw failure;
}

void TnPylDMReciboFerias::BeforeUpdateRecord(const RowUpdate& row) { persistence_.BeforeUpdateRecord(row); }

void TnPylDMReciboFerias::AfterUpdateRecord(const RowUpdate& row) { persistence_.AfterUpdateRecord(row); }

void TnPylDMReciboFerias::AfterApplyUpdates() {
  TnPylDMReciboFeriasBase::AfterApplyUpdates();
  // After a failure persistence_ keeps what it holds, so that updates still pending find it when
  // they are applied again.
  if (ErrorText().empty()) persistence_.Clear();
  form_.AfterApplyUpdates();
}

}  // namespace folha::vacation
