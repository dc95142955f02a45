/*
 * Works out what an acquisition period has earned and given, and shows it on the record form if
 * there is one. CarregarInformacoesPeriodo drives the figures: it finds the union, loads the
 * counters and leaves, derives the days of right from them, and ends with the balance and the
 * enabling rules. The period's situation is loaded separately and decides how the receipt is shown
 * to have been calculated. The posting code later replaces the balance through SetBalance.
 */
#include "plugins/simulations/vacation/receipt/entry/period_information.h"

#include "plugins/simulations/vacation/form/enabling_rules.h"
#include "plugins/simulations/vacation/form/period_controls.h"
#include "plugins/simulations/vacation/receipt/entry/union_rules.h"
#include "plugins/simulations/vacation/receipt/nPylDMReciboFerias_U.h"

namespace folha::vacation {
namespace {

// Looks up the receipt's schedule row and turns its text into a display state. No row counts as
// "SEM RECIBO" and gives Routine; a text other than the two known ones gives PartialSchedule.
CalculatedAs BySchedule(const ReceiptKey& key) {
  const auto schedules = CriarDM<TnDMClientDataSet>("TnPylDCProgFerias", "X");
  TnClientDataSet& rows = schedules->DataSet();
  if (!rows.Active()) schedules->Open({{"CodigoEmpresa", key.company}, {"CodigoFuncContr", key.contract}});

  const bool found = rows.Locate(schedules->ChavePrimaria(),
                                 {key.company, key.contract, key.periodStart, key.sequence, key.start});
  const std::string state = found ? UpperCase(rows["Reciboferias"].AsString()) : "SEM RECIBO";
  if (state == "COM RECIBO") return CalculatedAs::Schedule;
  return state == "SEM RECIBO" ? CalculatedAs::Routine : CalculatedAs::PartialSchedule;
}

}  // namespace

void PeriodInformation::CarregarInformacoesPeriodo() {
  if (!module_.Derives()) return;

  const ReceiptKey key = module_.Fields().Key();
  CarregarSalarioContratual();
  ProposeStability(key);
  union_ = PegarSindicatoRecibo(key);
  if (key.company > 0 && key.contract > 0 && !key.periodStart.IsZero()) {
    // The counters must come first: the military service and absences they load feed the twelfths
    // and the days of right. union_ must be set by now too, since the twelfths rule takes it.
    LoadCounters(key);
    LoadDaysOfRight(key);
    // With 30 days of right, 10 taken and 5 sold, the balance is 15. This call also shows all the
    // figures, so it comes last.
    SetBalance(figures_.daysOfRight - figures_.daysTaken - figures_.daysSold);
  } else {
    // Until the record names a contract's period it has earned nothing, and shows nothing.
    figures_ = {};
    ClearFigures(module_.Form());
  }

  module_.EdEnabledField("DATARETORNOFERIAS", module_.Fields().diasFerias.AsFloat() > 0);
  ConfigurarTaxaSindical(module_);
  AjustarDescontoVales(module_);
  ConfigurarConcessaoAbono(module_);
}

void PeriodInformation::CarregarSalarioContratual() {
  if (module_.Form()) ShowSalary(module_.Form(), module_.DataSet()["VALORSAL"].AsFloat());
}

void PeriodInformation::SetBalance(double days) {
  figures_.balance = days;
  ShowFigures(module_.Form(), figures_);
}

// The field is enabled only when the union has a stability rule. The days are proposed only while
// inserting, so opening a stored receipt leaves its value alone; without a rule a new receipt gets
// null, not 0.
void PeriodInformation::ProposeStability(const ReceiptKey& key) {
  const ReceiptFields& receipt = module_.Fields();
  if (receipt.codigoEmpresa.IsNull() || receipt.codigoFuncContr.IsNull()) return;

  const std::optional<StabilityRule> rule = CarregarEstabilidadeSindicato(key);
  module_.EdEnabledField("DIASESTABILIDADE", rule.has_value());
  if (module_.Inserting()) receipt.diasEstabilidade.SetValue(rule ? Value(rule->days) : Value());
}

void PeriodInformation::LoadCounters(const ReceiptKey& key) {
  const Cursor cursor = ExecutarSQL("PeriodoAquis03", key.OfPeriod());
  const TnClientDataSet& period = *cursor;
  if (period.IsEmpty()) return;

  figures_.daysTaken = period["DiasJaPagos"].AsFloat();
  figures_.daysSold = period["DiasAbono"].AsFloat();
  // Only a settled period has its leaves stored; those of an open one are counted as they stand.
  if (period["SitPeriodo"].AsInteger() == sit_periodo::kAberto) {
    // The count ends at the period's end or the vacation's start, whichever is earlier. For a
    // period ending 31 May, a vacation starting 10 April stops it at 10 April, and one starting in
    // July at 31 May.
    figures_.leaves = DiasAfastamento(key.company, key.contract, key.periodStart,
                                      std::min(period["DataFinal"].AsDate(), key.start));
  } else {
    figures_.leaves = {.leave = period["DiasAfast"].AsInteger(),
                       .militaryService = period["DiasServMilit"].AsInteger(),
                       .maternity = period["DiasLicMatern"].AsInteger(),
                       .paidLeave = period["DiasLicRem"].AsInteger(),
                       .absences = period["DiasFaltas"].AsInteger()};
  }
}

void PeriodInformation::LoadDaysOfRight(const ReceiptKey& key) {
  const int situation = PeriodSituation(key.company, key.contract, key.periodStart);
  if (situation == sit_periodo::kQuitadoAfastamento || situation == sit_periodo::kQuitadoLicenca) {
    // A period that its leaves have settled gives no vacation (CLT art. 133).
    figures_.twelfths = 0;
    figures_.totalDaysOfRight = 0;
    figures_.daysOfRight = 0;
    return;
  }
  const TwelfthsRule rule = LoadTwelfthsRule(key, union_);
  figures_.twelfths = rule.Count(key, figures_.leaves.militaryService);

  const VacationRight right =
      DiasDirFerias(key.company, key.contract, figures_.leaves.absences, key.periodStart);
  // The scale stands in for the period's worth only when no days were granted.
  figures_.totalDaysOfRight = right.grantedDays != 0 ? right.grantedDays : right.scaleDays;
  // Proportional days never exceed those granted: if the rule gives 17.5 and 30 are granted, the
  // result is 17.5; if it gives 30 and 24 are granted, it is 24.
  figures_.daysOfRight = std::min<double>(rule.DaysOfRight(right, figures_.twelfths), right.grantedDays);
}

void PeriodInformation::CarregarSituacaoPeriodo() {
  TField& periodStart = module_.Fields().dataInicial;
  if (periodStart.IsNull()) return;

  const Value situation = module_.EdFindValueDataSetLookup("DATAINICIAL", "SitPeriodo");
  if (situation.TryAsInteger()) {
    const ReceiptKey key = module_.Fields().Key();
    // An open period may have been settled by its leaves, which the stored situation does not yet say.
    DefinirSituacaoPeriodo(situation.AsInteger() == sit_periodo::kAberto
                               ? Value(PeriodSituation(key.company, key.contract, key.periodStart))
                               : situation);
  } else {
    // A period whose situation cannot be read must be chosen again.
    situation_ = 0;
    if (module_.DataSet().IsEditing()) periodStart.Clear();
  }
  // Runs after both branches because it reads the situation_ they have just set.
  CarregarCalculadoConforme();
}

void PeriodInformation::DefinirSituacaoPeriodo(const Value& situation) {
  // Kept even when there is no form, since other code reads it through PegarSituacaoPeriodo.
  situation_ = situation.AsInteger();
  ShowSituation(module_.Form(), situation);
}

void PeriodInformation::CarregarCalculadoConforme() {
  if (!module_.Form()) return;
  const ReceiptFields& receipt = module_.Fields();
  // Either sign of a collective vacation settles the matter, and the schedules are then not
  // searched.
  const bool collective = PegarSituacaoPeriodo() == sit_periodo::kQuitadoColetivas || receipt.IsCollective();
  ShowCalculatedAs(module_.Form(), collective ? CalculatedAs::Collective : BySchedule(receipt.Key()));
}

}  // namespace folha::vacation
