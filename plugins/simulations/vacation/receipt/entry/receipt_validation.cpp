/*
 * Puts a main receipt through the payroll rules, one after another, until one of them stops it. An
 * imported row is completed first, because the later checks read the fields that this fills. Plain
 * faults raise an exception tied to a field, while doubtful cases become questions whose refusal
 * aborts the routine. The import, simulation, interactive and user flags decide which rules apply,
 * so a new rule has to be placed with them in mind.
 */
#include "plugins/simulations/vacation/receipt/entry/receipt_validation.h"

#include "platform/payroll/codes.h"
#include "platform/payroll/user_rights.h"
#include "plugins/simulations/vacation/receipt/entry/receipt_checks.h"
#include "plugins/simulations/vacation/receipt/entry/receipt_dates.h"
#include "plugins/simulations/vacation/receipt/nPylDMReciboFerias_U.h"
#include "plugins/simulations/vacation/receipt/receipt_queries.h"
#include "plugins/simulations/vacation/receipt/storage/receipt_instalments.h"
#include "plugins/simulations/vacation/receipt/storage/vacation_leaves.h"

namespace folha::vacation {
namespace {

// The arguments are evaluated before the call, fault or no fault. A message or condition must
// therefore be valid to compute even when the receipt is fine.
void Refuse(bool fault, const TField& field, const std::string& message) {
  if (fault) throw EnField(field, message);
}

// Answering no aborts at the given field. The callers make sure beforehand that there is a user to
// ask.
void Confirm(TnPylDMReciboFerias& module, std::string_view question, const TField& field) {
  if (!User().Ask(question)) module.AbortarRotina(field.FieldName());
}

void ValidarFilialFolhaExterna(const ReceiptKey& key) {
  if (GetFilialCfgEventoForaCorvane(key.company, key.contract, key.start)) {
    throw Exception("Funcionário vinculado a filial configurada com Folha Fora do Corvane. Verifique!");
  }
}

/// An imported row has been through no form, which would have completed it and checked the user.
void ValidateImportedRow(TnPylDMReciboFerias& module) {
  // With no sender the values are derived from the record as a whole, not from one changed field.
  module.ConfigurarAutoValor(nullptr);
  const ReceiptKey key = module.Fields().Key();
  ValidarFilialFolhaExterna(key);
  ValidarAcaoUsuarioPyl(key.company, key.start);
}

/// No more than a third of a vacation may be sold.
void ValidarLimiteAbono(TnPylDMReciboFerias& module) {
  if (!module.HasUser() || EhExecutorJobs()) return;
  const PeriodFigures& period = module.Period().Figures();
  const TField& sold = module.Fields().diasAbono;
  // The period's sold days count those that this receipt was stored with.
  const double soldByOthers = period.daysSold - sold.OldValue().AsFloat();
  // Dividing by 3.0 keeps the fraction. With 30 days of right, 10 sold in all pass and 11 bring
  // the question; with 20 days of right the limit is about 6.67, so 7 already ask.
  if (period.totalDaysOfRight / 3.0 >= soldByOthers + sold.AsFloat()) return;
  Confirm(module,
          "De acordo com o Art. 143 Capítulo IV da CLT, a quantidade de dias de abono pecuniário informado "
          "\r\né superior ao permitido pela legislação trabalhista.\r\n\r\n Deseja continuar?",
          sold);
}

void ValidarCompetenciaInicial(const ReceiptFields& receipt) {
  const TField& first = receipt.competInicial;
  // The comparison is with the first of the month, since a competence stands for a whole month:
  // for a start on 18 March, 1 March is accepted and 1 February is refused.
  Refuse(!first.IsNull() && first.AsDate() < receipt.dataInicialFerias.AsDate().FirstOfMonth() &&
             receipt.PegarTipoRecibo() == tipo_recibo::kNormal && receipt.descontParcela.AsBoolean(),
         first, "A competência inicial deve ser no mesmo mês do início das férias ou após o mesmo.");
}

void ValidateFields(TnPylDMReciboFerias& module) {
  const ReceiptFields& receipt = module.Fields();
  const ReceiptKey key = receipt.Key();
  const bool deductsInParts = receipt.descontParcela.AsBoolean();
  const int generation = receipt.formaGeracao.AsInteger();

  Refuse(key.company < 1, receipt.codigoEmpresa, "Código da Empresa inválido!");
  Refuse(key.contract < 1, receipt.codigoFuncContr, "Código de Contrato Inválido!");
  // Clears a month left over from an earlier choice; the next check then concerns receipts that do
  // deduct in instalments.
  if (!deductsInParts) receipt.competInicial.Clear();
  Refuse(deductsInParts && receipt.competInicial.IsNull(), receipt.competInicial, "Competência Inválida!");
  Refuse(receipt.dataFinalFerias.AsDate() < key.start, receipt.dataInicialFerias,
         "Data Inicial das Férias não pode ser maior que Data Final das Férias!");
  Refuse(key.periodStart.IsZero(), receipt.dataInicial, "Data Inicial não pode ser vazia!");
  Refuse(key.start.IsZero(), receipt.dataInicialFerias, "Data Inicial das Férias não pode ser vazia!");
  // An empty payment date is accepted while its field is disabled, as the user could not fill it
  // in.
  Refuse(receipt.dataPgto.IsNull() && module.View("DATAPGTO").enabled, receipt.dataPgto,
         "Data do Pagamento não pode ser vazia!");
  // A range test, so the codes between these two bounds are all accepted. A new code outside them
  // needs a change here.
  Refuse(generation < forma_geracao::kNenhuma || generation > forma_geracao::kPeriodoNegativo,
         receipt.formaGeracao, "Forma de Geração das Férias Inválida!");
  if (!deductsInParts) receipt.numeroParcela.SetValue(0);
  Refuse(deductsInParts && receipt.numeroParcela.AsInteger() < 1, receipt.numeroParcela,
         "Número de Parcelas deve ser maior que Zero!");
}

void ValidateReturnDate(const ReceiptFields& receipt) {
  const Date expected = ExpectedReturn(receipt);
  // One day of slack on either side: if 31 March is expected, 30 March to 1 April are accepted.
  const DateRange allowed{expected - 1, expected + 1};
  Refuse(
      !allowed.Holds(receipt.dataRetornoFerias.AsDate()), receipt.dataRetornoFerias,
      Format("A data de retorno das férias deve ficar entre os dias %s e %s", {allowed.first, allowed.last}));
}

void Validate13thAdvance(TnPylDMReciboFerias& module) {
  const TField& advance = module.Fields().pagaAdto13;
  if (!advance.AsBoolean()) return;

  const ReceiptKey key = module.Fields().Key();
  // Looks from 1 January of the year in which the vacation starts up to the start itself: for 18
  // March 2024, from 1 January to 18 March 2024.
  const Values thisYear{key.company, key.contract, tipo_calculo::k13Antecipado, Date(key.start.Year(), 1, 1),
                        key.start};
  Refuse(QueryValue(sql::kCountEarly13th, thisYear).AsInteger() > 0, advance,
         "O 13º Salário já foi calculado, em período diferente do mês de dezembro. Não é possível calcular "
         "adiantamento.");
  // Without a user the month is not questioned, but the refusal above still applies.
  if (module.HasUser() && !Allows13thAdvance(key.start)) {
    Confirm(
        module,
        "Nos meses de Dezembro e Janeiro, o campo 'Paga Adiantamento de 13º' deveria estar preenchido com "
        "NÃO. Continuar?",
        advance);
  }
}

/// While a provisional measure of 2021 was in force, the third could be paid after the vacation.
bool DentroPeriodoUmTercoSeparado(Date start) {
  return DateRange{Date(2021, 4, 27), Date(2021, 8, 24)}.Holds(start);
}

void ConfirmSeparateThird(TnPylDMReciboFerias& module) {
  const ReceiptFields& receipt = module.Fields();
  // Just an explicit no leads to the question. Any other content of the field, an empty one
  // included, passes.
  if (receipt.pagaUmTerco.AsString() != sim_nao::kNao || DentroPeriodoUmTercoSeparado(receipt.Key().start))
    return;
  Confirm(module,
          "O período para pagamento do adicional de 1/3 de férias\r\nem separado da MPV 1.046/2021 é de "
          "27/04/2021 a 24/08/2021.Deseja realmente continuar?",
          receipt.pagaUmTerco);
}

void ValidarConflitoAfastamento(const ReceiptFields& receipt) {
  // The days taken are compared, so a leave that touches sold days alone is not looked for here.
  Refuse(HasOtherLeave("Afastamento23", receipt, receipt.Taken()), receipt.dataInicialFerias,
         "ATENÇÃO!\r\nRecibo de férias está dentro de um período de afastamento já existente! \r\n"
         "Verifique o cadastro de afastamentos desse trabalhador através do Menu: \r\n"
         "\"Funcionários \\ Afastamentos \\ Cadastro - Afastamento\" e informe o fim do afastamento se "
         "necessário. ");
}

}  // namespace

void ValidateMainReceipt(TnPylDMReciboFerias& module) {
  const ReceiptFields& receipt = module.Fields();
  const bool importing = module.Flags().importing;
  const bool real = !module.EhSimulacao();

  // Has to come first: the checks below read values that an imported row receives here.
  if (importing) ValidateImportedRow(module);
  if (real) ValidarLimiteAbono(module);
  ValidarCompetenciaInicial(receipt);
  if (module.Flags().interactive) ValidarAlteracaoParcelado(receipt.Key());
  ValidateFields(module);
  // An imported return date is taken as it comes. For other receipts this follows ValidateFields,
  // which has by then refused a missing start.
  if (!importing) ValidateReturnDate(receipt);
  Validate13thAdvance(module);
  if (!importing && module.HasUser()) ConfirmSeparateThird(module);
  if (real) ValidarPeriodoApuracaoeSocial(receipt);
  if (!importing) ValidarConflitoAfastamento(receipt);
  // Asked last, when no other rule can refuse the receipt any more. No field is at fault, so the
  // abort names none.
  if (!ConfirmarAvisoPrevio(receipt.Key())) module.AbortarRotina();
}

}  // namespace folha::vacation
