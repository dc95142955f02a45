/*
 * Holds the checks made before a vacation is entered or calculated, and the questions they put to
 * the user. VacationRun.Attended decides whether a question may be asked; unattended, the
 * questions are passed over as if the user had agreed, while negative days and a denied right
 * still throw. The remaining functions look up facts on notices, settled payments and
 * establishments, or clear amounts to be paid.
 */
#include "platform/payroll/vacation/vacation_checks.h"

#include <algorithm>
#include <numeric>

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
constexpr std::size_t kMostParts = 3;

// Settled means that the employee's own record in a calculation period of that competence has a
// DATABAIXA.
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
    // Stands for FewerThanTenDays. PendingSchedule never gets here, as its caller asks about it
    // separately.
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
  // The sense is turned round: UserGoesOn is true for continuing, while true from this function
  // means stop.
  return !UserGoesOn(Objection(question));
}

bool ValidarDataInicialFerias(int company, int contract, Date start, const VacationRun& run) {
  // The order spares work: an unattended run looks up no schedule or holiday, and the user is
  // asked only when the start does precede a rest.
  return !run.Attended() || !PrecedesRest(company, contract, start) ||
         UserGoesOn(
             "É vedado o início das férias nos dois dias que antecedem feriado ou repouso semanal "
             "(Art. 134 da CLT).");
}

void ObterDireitoInserirFeriasAntesPeriodoVencido(const VacationClaim& claim) {
  // Only an explicit denial blocks; a right that was never set has level 0 and passes.
  if (PegarDireito("DireitoPylFeriasAntesPeriodoVencido") != nivel_direito::kNegado) return;
  // A start on the period's last day still counts as too early; the day after is the first one
  // accepted.
  if (claim.start <= PeriodColumn(claim.company, claim.contract, claim.periodStart, "DATAFINAL").AsDate()) {
    throw Exception("Você não possui direito de incluir férias antes do fim do período aquisitivo.");
  }
}

void ValidarQtdeDiasFerias(const VacationClaim& claim, const VacationRun& run) {
  if (claim.days < 0 || claim.soldDays < 0) {
    throw Exception("Os dias de férias e de abono não podem ser negativos.");
  }
  // Sold days use up the right but are not a part. With 30 days of right, 20 taken now and 10
  // sold, nothing is left and the vacation is a single part.
  const double left = claim.daysOfRight - claim.daysTaken - claim.daysSold - claim.days - claim.soldDays;
  std::vector<double> parts = claim.partsTaken;
  // Days that the period counts as taken, but no receipt holds, were taken as one part.
  const double recorded = std::accumulate(parts.begin(), parts.end(), 0.0);
  if (claim.daysTaken - recorded > 0) parts.push_back(claim.daysTaken - recorded);
  parts.push_back(claim.days);
  // What is left of the period will be taken as one part at least.
  if (left > 0) parts.push_back(left);
  // A single part is no split, and a claim that only sells days adds none.
  if (!run.Attended() || parts.size() == 1 || claim.days == 0) return;

  const bool tooMany = parts.size() > kMostParts;
  const bool tooShort = std::ranges::any_of(parts, [](double days) { return days < kShortestPart; });
  // One objection is enough. Parts of 10, 5 and 15 days pass; 10 now with 10 sold out of 30 leaves
  // parts of 10 and 10, neither of which reaches 14, so the user is asked.
  const bool noLongPart = std::ranges::none_of(parts, [](double days) { return days >= kLongPart; });
  if ((tooMany || tooShort || noLongPart) &&
      !UserGoesOn("Férias fracionadas podem ter até três períodos, um deles de ao menos 14 dias e nenhum "
                  "inferior a 5 (Art. 134 da CLT).")) {
    throw EAbort();
  }
}

bool GetFilialCfgEventoForaCorvane(int company, int contract, Date date) {
  // The establishment is the one at the given date, since a transfer can change the answer.
  return PegarValorCampo("ESTAB", "FOLHAEXTERNA", "CODIGOEMPRESA = :Company AND CODIGOESTAB = :Establishment",
                         {company, EstablishmentAt(company, contract, date)})
      .AsBoolean();
}

bool TemAvisoPrevioFuncionarioAberto(int company, int contract) {
  // No date is compared, so an old notice counts until it is cancelled.
  return PegarTemRegistro(
      "FUNCAVISOPREVIO",
      "CODIGOEMPRESA = :Company AND CODIGOFUNCCONTR = :Contract AND DATACANCELAMENTO IS NULL",
      {company, contract});
}

bool TemProtocoloOuReciboBaixado(int company, int contract, Date competence, Date vacationStart) {
  // The receipt is matched by the start of the vacation, the payroll by the competence; either one
  // settled is enough.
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
  // The condition becomes part of the statement as it stands, with its data passed in `values`. It
  // must not be empty, as nothing would follow WHERE.
  ExecutarSQLDireto("DELETE FROM DEBITOFOLHA WHERE " + std::string(condition), values);
}

}  // namespace folha
