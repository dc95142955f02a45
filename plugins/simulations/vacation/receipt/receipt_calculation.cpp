#include "plugins/simulations/vacation/receipt/receipt_calculation.h"

#include "platform/data/form/screen.h"
#include "platform/data/operation_log.h"
#include "platform/data/transaction.h"
#include "platform/payroll/codes.h"
#include "platform/payroll/event_lookups.h"
#include "platform/payroll/vacation/vacation_third.h"
#include "plugins/simulations/vacation/form/related_screens.h"
#include "plugins/simulations/vacation/receipt/entry/receipt_checks.h"
#include "plugins/simulations/vacation/receipt/nPylDMReciboFerias_U.h"
#include "plugins/simulations/vacation/receipt/nPylSQLFeriasMultiplosPagamentos_U.h"
#include "plugins/simulations/vacation/receipt/receipt_queries.h"
#include "plugins/simulations/vacation/receipt/storage/receipt_instalments.h"

namespace folha::vacation {
namespace {

constexpr int kLogMonthlyIntegration = 1;
constexpr int kLogVacationCalculation = 16;
/// The sequence under which a collective vacation stores the third that it pays apart.
constexpr int kSeparateThirdReceipt = 2;

/// Shows notices in one dialog: a record module has no message area.
void ShowNotices(const TnAviso& notices) {
  struct Lines : MessageArea {
    std::vector<std::string> texts;

    void MsgConfigurar(Caption caption) override { texts.emplace_back(caption.text); }
    void MsgMensagem(MessageType /*type*/, std::string_view text) override { texts.emplace_back(text); }
  } lines;
  notices.Listar(lines);
  if (!notices.IsEmpty()) nMessageDlg(DialogType::Information, Join(lines.texts, "\r\n"));
}

/// Keeps the receipt's actions disabled for its lifetime.
class ActionsDisabled {
 public:
  explicit ActionsDisabled(ReceiptForm& form) : form_(form) { form_.DesabilitarAcoes(); }
  ~ActionsDisabled() { form_.HabilitarAcoes(); }
  ActionsDisabled(const ActionsDisabled&) = delete;
  ActionsDisabled& operator=(const ActionsDisabled&) = delete;

 private:
  ReceiptForm& form_;
};

void ValidarRecalculoUmTercoColetivas(const ReceiptFields& receipt) {
  if (receipt.Key().sequence != kSeparateThirdReceipt || !receipt.IsCollective() ||
      !receipt.percentualReciboFerias.IsNull()) {
    return;
  }
  nMessageDlg(
      DialogType::Information,
      "Este recibo de 1/3 de férias é originário do cálculo de férias coletivas, diante disso não pode "
      "ser recalculado.");
  throw EAbort();
}

/// Holds the receipt's third back for a later payment, or releases it.
void GerarUmTercoSeparado(const ReceiptFields& receipt) {
  const ReceiptKey key = receipt.Key();
  const TnPylUtilFeriasUmTerco third{.company = key.company,
                                     .contract = key.contract,
                                     .periodStart = key.periodStart,
                                     .start = key.start,
                                     .sequence = key.sequence,
                                     .days = receipt.diasFerias.AsFloat(),
                                     .soldDays = receipt.diasAbono.AsFloat()};
  const bool heldBack = !receipt.pagaUmTerco.AsBoolean();

  TAutoExecBlockCommand block;
  block.Add(heldBack && third.PagaAbono() ? third.GetSQLMergeAbonoFeriasMovim() : third.GetSQLDeleteAbono());
  block.Add(heldBack && third.PagaFerias() ? third.GetSQLMergeFeriasFeriasMovim()
                                           : third.GetSQLDeleteFerias());
  const SqlConversionOff asTheyStand;
  block.Execute();
}

Cursor FirstAffectedPayroll(const ReceiptFields& receipt) {
  const ReceiptKey key = receipt.Key();
  return ExecutarSQL(TnSQLFeriasMultiplosPagamentos::BuscaPeriodoCalculoEmpregadoNaCompet(),
                     Values{key.company, key.contract, tipo_calculo::kMensal, key.sequence, key.start,
                            receipt.dataFinalFerias.AsDate(), receipt.dataPgto.AsDate()});
}

}  // namespace

void ReceiptCalculation::ExecutarCalculoRecibo() {
  const ActionsDisabled busy(module_.Presentation());
  if (ConfirmarAvisoPrevio(module_.Fields().Key())) Calcular();
}

void ReceiptCalculation::Calcular() {
  const ReceiptFields& receipt = module_.Fields();
  ValidarPeriodoApuracaoeSocial(receipt);
  ValidarRecalculoParcelado(receipt);
  ValidarRecalculoUmTercoColetivas(receipt);
  TnOrdenarEventos::Processar();

  {
    const ConnectionControlOff controlOff;
    GerarUmTercoSeparado(receipt);
    if (receipt.codigoEmpresa.IsNull() || receipt.codigoFuncContr.IsNull() ||
        receipt.dataInicialFerias.IsNull() || receipt.dataFinalFerias.IsNull()) {
      return;
    }
    CalculateReceiptAndMonth();
  }
  AtualizarEventosAreaTrabalho(receipt);
}

void ReceiptCalculation::CalculateReceiptAndMonth() {
  const ActionsDisabled busy(module_.Presentation());
  const Hourglass hourglass;

  const TnControleMemCalc* memory = module_.Presentation().ControleMemCalc();
  const bool rehearsal = memory && memory->IsSimulated();
  std::optional<TCalculoFolha> monthly = ModoTeste() || rehearsal ? std::nullopt : ReviewLaterCalculations();

  const std::string timeMessage = ExecutarCalculoFerias(monthly.has_value());
  if (monthly) {
    if (!timeMessage.empty()) monthly->AdicionarMensagemTempo(timeMessage + "\r\n\r\n");
    IntegrarCalculoMensal(*monthly);
    RefreshPayrollScreens();
  }
  RefreshEventScreens();
  if (!EhCloud() && !module_.CalculandoProgramadas()) ReloadEventTotals(module_);
}

std::string ReceiptCalculation::ExecutarCalculoFerias(bool monthFollows) const {
  const ReceiptFields& receipt = module_.Fields();
  const ReceiptKey key = receipt.Key();
  TCalculoFolha calculation(
      {.type = receipt.IsCollective() ? tipo_calculo::kFeriasColetivas : tipo_calculo::kFerias,
       .competence = key.start.FirstOfMonth(),
       .start = key.start,
       .end = receipt.dataFinalFerias.AsDate(),
       .payment = receipt.dataPgto.AsDate(),
       .companies = std::to_string(key.company),
       .contracts = std::to_string(key.contract),
       .receiptSequence = key.sequence,
       .description = "Férias",
       .scheduled = module_.CalculandoProgramadas() || monthFollows});
  ApplyMemoryControl(calculation.request);

  RunLogged(module_, kLogVacationCalculation, "Cálculo Férias", [&] {
    calculation.ExecutarCalculo();
    if (!EhExecutorJobs() && !EhCloud()) ShowNotices(calculation.Avisos());
  });
  return calculation.MensagemTempo();
}

void ReceiptCalculation::ApplyMemoryControl(CalculationRequest& request) const {
  const TnControleMemCalc* memory = module_.Presentation().ControleMemCalc();
  if (!memory) return;
  request.keepMemory = memory->ActiveMemCalc();
  request.memoryMode = static_cast<int>(memory->Simulado());
}

LaterCalculation ReceiptCalculation::VerificarCalculosPosteriores() const {
  const Date competence = (*FirstAffectedPayroll(module_.Fields()))["Compet"].AsDate();
  if (competence.IsZero()) return LaterCalculation::None;

  const ReceiptKey key = module_.Fields().Key();
  const Cursor latest = ExecutarSQL(TnSQLFeriasMultiplosPagamentos::BuscaPeriodoCalcNormalNaCompet(),
                                    Values{key.company, tipo_calculo::kMensal, tipo_calculo::kSemanal});
  const bool settled = (*latest)["Compet"].AsDate() == competence &&
                       TemProtocoloOuReciboBaixado(key.company, key.contract, competence, key.start);
  return settled ? LaterCalculation::Settled : LaterCalculation::Outdated;
}

std::optional<TCalculoFolha> ReceiptCalculation::ReviewLaterCalculations() {
  const LaterCalculation later = VerificarCalculosPosteriores();
  if (later == LaterCalculation::Settled) NotificarDebitoBaixado();
  return later == LaterCalculation::Outdated ? PrepararRecalculoMensal() : std::nullopt;
}

std::optional<TCalculoFolha> ReceiptCalculation::PrepararRecalculoMensal() {
  const ReceiptKey key = module_.Fields().Key();
  if (module_.CalculandoProgramadas()) {
    outdatedContracts_ += std::to_string(key.contract) + ";";
    return std::nullopt;
  }
  const Cursor payroll = FirstAffectedPayroll(module_.Fields());
  return TCalculoFolha::MontarCalculoNormal(
      key.company, key.contract, (*payroll)["CodigoTipoCalc"].AsInteger(), (*payroll)["Compet"].AsDate());
}

void ReceiptCalculation::IntegrarCalculoMensal(TCalculoFolha& monthly) const {
  RunLogged(module_, kLogMonthlyIntegration, "Integração Férias no Cálculo Mensal", [&] {
    ApplyMemoryControl(monthly.request);
    monthly.request.scheduled = module_.CalculandoProgramadas();
    monthly.request.description = "Folha Mensal";
    monthly.ExecutarCalculo();
    if (!module_.OnDesktop() && !EhCloud()) ShowNotices(monthly.Avisos());
  });
  RefreshFinancialRecordScreens();
}

bool ReceiptCalculation::TemEventosCalculados() const {
  return PegarTemRegistro("FeriasEvento", sql::kOfReceipt, module_.Fields().Key().OfReceipt());
}

bool ReceiptCalculation::PerguntarRecalculo() {
  return User().Ask("Recibo de férias já calculada, deseja executar o recalculo neste momento?");
}

}  // namespace folha::vacation
