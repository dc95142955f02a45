#include "plugins/simulations/vacation/receipt/entry/receipt_balance.h"

#include <cmath>

#include "platform/core/number.h"
#include "platform/payroll/user_rights.h"
#include "plugins/simulations/vacation/receipt/entry/receipt_checks.h"
#include "plugins/simulations/vacation/receipt/entry/receipt_dates.h"
#include "plugins/simulations/vacation/receipt/nPylDMReciboFerias_U.h"
#include "plugins/simulations/vacation/receipt/receipt_queries.h"

namespace folha::vacation {
namespace {

/// A rest of a period below this is a crumb of proportional days, and no day due.
constexpr double kNegligibleDays = 0.1;
/// A period shorter than this was closed early, as by a collective vacation, and earns no more.
constexpr int kDaysInAFullPeriod = 360;
constexpr int kShortVacationDays = 10;

/// The other vacations of the period, by the days of each; an edited receipt is stored under its old start.
std::vector<double> PartsTaken(const ReceiptFields& receipt) {
  const Value& stored = receipt.dataInicialFerias.OldValue();
  Values selection = receipt.Key().OfPeriod();
  selection.push_back(stored.IsNull() ? Value(receipt.dataInicialFerias.AsDate()) : stored);
  selection.insert(selection.end(), {kMainReceipt, tipo_recibo::kNormal, tipo_recibo::kColetivas});
  std::vector<double> parts;
  const Cursor receipts = ExecutarSQL(sql::kPartsTaken, selection);
  for (const auto& row : *receipts) parts.push_back(row["DIASFERIAS"].AsFloat());
  return parts;
}

/// The period's counters include what an edited receipt was stored with; the claim leaves that out.
VacationClaim ClaimOf(const ReceiptFields& receipt, const PeriodFigures& period, double daysOfRight) {
  const ReceiptKey key = receipt.Key();
  return {.company = key.company,
          .contract = key.contract,
          .periodStart = key.periodStart,
          .start = key.start,
          .daysOfRight = daysOfRight,
          .daysTaken = period.daysTaken - receipt.diasFerias.OldValue().AsFloat(),
          .daysSold = period.daysSold - receipt.diasAbono.OldValue().AsFloat(),
          .days = receipt.diasFerias.AsFloat(),
          .soldDays = receipt.diasAbono.AsFloat(),
          .partsTaken = PartsTaken(receipt)};
}

double Available(const VacationClaim& claim) { return claim.daysOfRight - claim.daysTaken - claim.daysSold; }
double Claimed(const VacationClaim& claim) { return claim.days + claim.soldDays; }
double Remaining(const VacationClaim& claim) { return RoundValor(Available(claim) - Claimed(claim)); }

void StopIfTold(TnPylDMReciboFerias& module, VacationQuestion question, std::string_view field = {}) {
  if (!ModoTeste() && QuestionarUsuario(module, question)) module.AbortarRotina(field);
}

void ValidarDireitoDiasGozoSuperior(const TField& days) {
  if (PegarDireito("DireitoPylDiasGozoSuperiorDiasDireito") == nivel_direito::kConcedido) return;
  throw EnField(
      days,
      "Você não possui direito da ação. Pois este recibo de férias tem dias de férias, superior aos "
      "dias de direito! Contate o administrador do sistema");
}

/// `claim` counts what the period has earned so far. A fraction of a day may be taken as the whole day above
/// it, as the user is told to do when the balance has one.
void ValidarDiasAcimaDireito(TnPylDMReciboFerias& module, const VacationClaim& claim) {
  const double available = std::ceil(RoundValor(Available(claim)));
  if (ModoTeste() || RoundValor(Claimed(claim)) <= available) return;
  ValidarDireitoDiasGozoSuperior(module.Fields().diasFerias);
  StopIfTold(module, VacationQuestion::DaysAboveRight, "DIASPREMIO");
}

void ValidarFeriasAntesPeriodoVencido(TnPylDMReciboFerias& module, const VacationClaim& claim, Date openEnd) {
  ObterDireitoInserirFeriasAntesPeriodoVencido(claim);
  if (claim.start < openEnd) StopIfTold(module, VacationQuestion::PeriodIncomplete, "DIASPREMIO");
}

void ValidarInicioFerias(TnPylDMReciboFerias& module, const VacationClaim& claim) {
  if (!ValidarDataInicialFerias(claim.company, claim.contract, claim.start, module.Run())) {
    module.AbortarRotina();
  }
  if (claim.start.DayOfWeek() == kFriday) StopIfTold(module, VacationQuestion::StartsOnFriday);
  if (Claimed(claim) < kShortVacationDays) StopIfTold(module, VacationQuestion::FewerThanTenDays);
}

/// The days of a vacation that is split, against what the period has earned so far.
void ValidarQuantidadeDiasFerias(const TnPylDMReciboFerias& module, const VacationClaim& earned) {
  ValidarQtdeDiasFerias(earned, module.Run());
}

/// `whole` claims against all that the period is worth; the balance is what it has earned so far.
bool IsSettled(const PeriodFigures& period, const VacationClaim& whole, Date openEnd) {
  if (period.balance > 0) return Remaining(whole) < kNegligibleDays;
  const bool closedEarly =
      period.twelfths < kTwelfthsInAYear && openEnd - whole.periodStart < kDaysInAFullPeriod;
  return period.twelfths == kTwelfthsInAYear || closedEarly || Remaining(whole) <= 0;
}

}  // namespace

Settlement SettleAgainstPeriod(TnPylDMReciboFerias& module) {
  const ReceiptFields& receipt = module.Fields();
  const PeriodFigures& period = module.Period().Figures();
  const VacationClaim whole = ClaimOf(receipt, period, period.totalDaysOfRight);
  const VacationClaim earned = ClaimOf(receipt, period, period.daysOfRight);
  Values openPeriod = receipt.Key().OfPeriod();
  openPeriod.push_back(sit_periodo::kAberto);
  const Date openEnd = QueryValue(sql::kOpenPeriodEnd, openPeriod).AsDate();

  // A running period has given only the days of its twelfths so far; more than those is a claim on days not
  // yet earned.
  ValidarDiasAcimaDireito(module, earned);
  ValidarFeriasAntesPeriodoVencido(module, whole, openEnd);
  module.Period().SetBalance(Remaining(earned) > kNegligibleDays ? Remaining(earned) : 0);

  if (!receipt.IsCollective()) {
    ValidarInicioFerias(module, whole);
    if (!module.CalculandoProgramadas()) CalcularDiasDobro(module);
    ValidarQuantidadeDiasFerias(module, earned);
  }
  if (!IsSettled(period, whole, openEnd)) return {};
  return {.settled = true, .leaves = period.leaves};
}

}  // namespace folha::vacation
