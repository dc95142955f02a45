/*
 * Checks a receipt before it is calculated, stored or deleted, and asks the user where the
 * decision is theirs. The functions answer in different ways: some throw, some return a result
 * that the caller must act on, one only informs, and the deletion check aborts the module's
 * routine. Unattended jobs are kept from some of the questions, as nobody is there to answer.
 */
#include "plugins/simulations/vacation/receipt/entry/receipt_checks.h"

#include "platform/core/number.h"
#include "platform/payroll/codes.h"
#include "platform/payroll/esocial.h"
#include "plugins/simulations/vacation/receipt/nPylDMReciboFerias_U.h"
#include "plugins/simulations/vacation/receipt/receipt_queries.h"
#include "plugins/simulations/vacation/receipt/storage/vacation_leaves.h"

namespace folha::vacation {

std::string CompetenceList(const std::vector<Date>& competences) {
  constexpr std::size_t kPerLine = 5;
  std::string list;
  for (std::size_t i = 0; i < competences.size(); ++i) {
    // The separator goes before an item, so a break falls after each five: with six competences,
    // the one at i = 5 starts the second line.
    if (i > 0) list += i % kPerLine == 0 ? ", \r\n" : ", ";
    list += FormatDateTime("mm/yyyy", competences[i]) + " ";
  }
  return "\r\n" + list + "\r\n";
}

bool QuestionarUsuario(const TnPylDMReciboFerias& module, VacationQuestion question) {
  // True means stop to the posting checks, so imports and jobs carry on without being asked.
  if (module.Flags().importing || EhExecutorJobs()) return false;
  return QuestionarUsuarioReciboProgramacaoFerias(question, module.Run());
}

bool ValidarDiasGozoSuperiorDireito(double balance) {
  if (balance < 0) {
    ShowMessage("Quantidade de dias de férias já gozadas maior que a quantidade de dias de direito");
    return false;
  }
  // Compares the balance with itself rounded to a whole number. 12.5 is refused, while 20 passes,
  // and so does 0.
  if (RoundValor(balance) != RoundValor(balance, 0)) {
    ShowMessage("Funcionário tem direito a " + FloatToStr(balance) +
                " dias de férias, favor informar um número inteiro de dias"
                " imediatamente superior aos dias de direito ou utilizar a rotina de férias coletivas.");
    return false;
  }
  return true;
}

void ValidarPeriodoApuracaoeSocial(const ReceiptFields& receipt) {
  for (const Date date : {receipt.dataPgto.AsDate(), receipt.dataInicialFerias.AsDate()}) {
    // Both the payment's month and the vacation's must be open. The first closed one throws, so
    // the message names a single competence even if both are closed.
    if (PeriodoApuracaoeSocialEstaAberto(receipt.codigoEmpresa.AsInteger(), date.FirstOfMonth())) continue;
    throw Exception(Format(
        "Períodos de apurações fechados. Competência(s): %s Para realizar alterações, os períodos devem ser "
        "reabertos.",
        {FormatDateTime("mm/yyyy", date)}));
  }
}

void ValidarFechamentoeSocial(int company, Date payment) {
  const std::vector<Date> closed = PegarEventoFechamentoCompetencia(company, payment, payment);
  if (closed.empty()) return;
  // Only informs: the caller carries on after the message.
  nMessageDlg(DialogType::Information,
              "A competência(s) " + CompetenceList(closed) +
                  " encontra-se fechada, é necessário reabrir o período e gerar o evento S-1210 relativo as "
                  "férias e enviar o fechamento novamente.");
}

// The tests run from left to right, so a job passes without a lookup, and the user is asked only
// when an open notice exists.
bool ConfirmarAvisoPrevio(const ReceiptKey& key) {
  return EhExecutorJobs() || !TemAvisoPrevioFuncionarioAberto(key.company, key.contract) ||
         User().Ask("Empregado com Aviso Prévio Cadastrado\r\nDeseja realmente calcular férias?");
}

Date ValidarFuncionarioTrabalhando(const ReceiptFields& receipt) {
  const int premiumDays = receipt.diasPremio.AsInteger();
  // With no vacation or premium days there is no range to check against leaves.
  if (receipt.diasFerias.AsFloat() + premiumDays <= 0) return receipt.dataFinalFerias.AsDate();

  const DateRange taken = receipt.Taken();
  // Premium days lengthen the range checked but not the date returned. A vacation ending on the
  // 20th with 5 premium days is checked through the 25th, and the 20th is returned.
  if (HasOtherLeave("Afastamento09", receipt, {taken.first, taken.last + premiumDays})) {
    throw EnField(receipt.dataInicial, "Funcionário não está Trabalhando, favor verificar os Afastamentos!");
  }
  return taken.last;
}

void ConfirmarExclusaoRecibosPosteriores(TnPylDMReciboFerias& module) {
  const ReceiptKey key = module.Fields().Key();
  const Cursor later = ExecutarSQL(
      sql::kLaterReceipts,
      Values{key.company, key.contract, key.start, tipo_recibo::kNormal, tipo_recibo::kColetivas});
  // With no later receipt the deletion goes on without a question or a message.
  if (later->IsEmpty()) return;

  std::string list;
  for (const auto& row : *later) {
    // The application's own line, its missing accent included; keep it.
    list += Format("Periodo Aquisitivo: %s - %s, Férias Início: %s\r\n",
                   {row["DataInicial"], row["DataFinal"], row["DataInicialFerias"]});
  }
  const std::string question = Format(
      "ATENÇÃO\r\nExiste recibo de férias com data inicial posterior ao que está sendo excluído. \r\n"
      "Recibos posteriores: \r\n%0:s \r\nEstá certo de que deseja efetuar a exclusão do recibo selecionado?",
      {list});
  if (!User().Ask(question)) module.AbortarRotina();
  nMessageDlg(DialogType::Information, "Efetue a conferência dos períodos aquisitivos!");
}

}  // namespace folha::vacation
