#include "platform/payroll/vacation/vacation_checks.h"

#include "platform/core/environment.h"
#include "platform/data/sql.h"
#include "platform/payroll/contract_facts.h"
#include "platform/payroll/user_rights.h"
#include "platform/payroll/vacation/vacation_dates.h"
#include "platform/payroll/vacation/vacation_rules.h"

namespace folha {
namespace {

constexpr int kShortestPart = 5;
constexpr int kLongPart = 14;

constexpr std::string_view kSettledPayroll = R"(
    SELECT 1
      FROM FUNCPERCALCULO F
      JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = F.CODIGOEMPRESA AND P.CODIGOPERCALCULO = F.CODIGOPERCALCULO
     WHERE F.CODIGOEMPRESA = :Company AND F.CODIGOFUNCCONTR = :Contract AND P.COMPET = :Competence
       AND F.DATABAIXA IS NOT NULL)";

bool UserGoesOn(const std::string& objection) { return User().Ask(objection + "\r\nDeseja continuar?"); }

std::string Objection(VacationQuestion question) {
  switch (question) {
    case VacationQuestion::DaysAboveRight: return "Os dias de férias e de abono superam os dias de direito.";
    case VacationQuestion::PeriodIncomplete: return "As férias começam antes do fim do período aquisitivo.";
    case VacationQuestion::StartsOnFriday: return "As férias começam em uma sexta-feira.";
    default: return "As férias têm menos de 10 dias.";
  }
}

}  // namespace

bool VacationRun::Attended() const {
  return interactive && !simulation && !scheduled && !importing && !ModoTeste();
}

bool QuestionarUsuarioReciboProgramacaoFerias(VacationQuestion question, const VacationRun& run) {
  if (!run.Attended()) return false;
  if (question == VacationQuestion::PendingSchedule) {
    return User().Ask("Existe programação de férias para este período aquisitivo.\r\nDeseja importá-la?");
  }
  return !UserGoesOn(Objection(question));
}

bool ValidarDataInicialFerias(int company, int contract, Date start, const VacationRun& run) {
  return !run.Attended() || !PrecedesRest(company, contract, start) ||
         UserGoesOn(
             "É vedado o início das férias nos dois dias que antecedem feriado ou repouso semanal "
             "(Art. 134 da CLT).");
}

void ObterDireitoInserirFeriasAntesPeriodoVencido(const VacationClaim& claim) {
  if (PegarDireito("DireitoPylFeriasAntesPeriodoVencido") != nivel_direito::kNegado) return;
  if (claim.start <= PeriodColumn(claim.company, claim.contract, claim.periodStart, "DATAFINAL").AsDate()) {
    throw Exception("Você não possui direito de incluir férias antes do fim do período aquisitivo.");
  }
}

void ValidarQtdeDiasFerias(const VacationClaim& claim, const VacationRun& run) {
  if (claim.days < 0 || claim.soldDays < 0) {
    throw Exception("Os dias de férias e de abono não podem ser negativos.");
  }
  const double left = claim.daysOfRight - claim.daysTaken - claim.daysSold - claim.days - claim.soldDays;
  const bool split = claim.daysTaken > 0 || left > 0;
  if (!run.Attended() || !split || claim.days == 0) return;

  const bool tooShort = claim.days < kShortestPart || (left > 0 && left < kShortestPart);
  const bool noLongPart = claim.daysTaken < kLongPart && claim.days < kLongPart && left < kLongPart;
  if ((tooShort || noLongPart) &&
      !UserGoesOn("Férias fracionadas devem ter um período de ao menos 14 dias, e nenhum inferior a 5 "
                  "(Art. 134 da CLT).")) {
    throw EAbort();
  }
}

bool GetFilialCfgEventoForaCorvane(int company, int contract, Date date) {
  return PegarValorCampo("ESTAB", "FOLHAEXTERNA", "CODIGOEMPRESA = :Company AND CODIGOESTAB = :Establishment",
                         {company, EstablishmentAt(company, contract, date)})
      .AsBoolean();
}

bool TemAvisoPrevioFuncionarioAberto(int company, int contract) {
  return PegarTemRegistro(
      "FUNCAVISOPREVIO",
      "CODIGOEMPRESA = :Company AND CODIGOFUNCCONTR = :Contract AND DATACANCELAMENTO IS NULL",
      {company, contract});
}

bool TemProtocoloOuReciboBaixado(int company, int contract, Date competence, Date vacationStart) {
  return PegarTemRegistro("DEBITOFOLHA",
                          "CODIGOEMPRESA = :Company AND CODIGOFUNCCONTR = :Contract "
                          "AND DATAINICIALFERIAS = :VacationStart AND DATABAIXA IS NOT NULL",
                          {company, contract, vacationStart}) ||
         !QueryValue(kSettledPayroll, {company, contract, competence}).IsNull();
}

void NotificarDebitoBaixado() {
  nMessageDlg(DialogType::Information,
              "Existe recibo baixado ou com protocolo na competência: a folha mensal não será recalculada.");
}

void LimparDebitoFolha(std::string_view condition, const Values& values) {
  ExecutarSQLDireto("DELETE FROM DEBITOFOLHA WHERE " + std::string(condition), values);
}

}  // namespace folha
