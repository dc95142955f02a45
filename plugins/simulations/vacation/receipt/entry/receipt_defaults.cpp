/*
 * Fills in the rest of a receipt as the user, or an import, sets one field after another. The
 * field that changed decides what is proposed: a new contract brings a period and a start, a new
 * start brings the payment and the attendance bonus, and changes to days or concession move the
 * dates. Choosing a contract runs the whole proposal a second time, as if the start had been
 * edited. The steps write to the fields that later steps read, so their order matters.
 */
#include "plugins/simulations/vacation/receipt/entry/receipt_defaults.h"

#include "platform/core/number.h"
#include "platform/data/connection_module.h"
#include "plugins/simulations/vacation/form/enabling_rules.h"
#include "plugins/simulations/vacation/receipt/entry/receipt_checks.h"
#include "plugins/simulations/vacation/receipt/entry/receipt_dates.h"
#include "plugins/simulations/vacation/receipt/entry/union_rules.h"
#include "plugins/simulations/vacation/receipt/nPylDMReciboFerias_U.h"

namespace folha::vacation {
namespace {

/// A vacation is paid at least two days before it starts (CLT art. 145); a company may opt for three.
constexpr int kLegalDaysAhead = 2;
constexpr int kOptedDaysAhead = 3;
constexpr int kOptsForEarlierPayment = 1;

// An automatic receipt keeps the origin it has; others are marked as imported or typed according
// to the import flag.
void DefinirOrigemDado(TnPylDMReciboFerias& module) {
  if (module.Fields().IsAutomatic()) return;
  module.Fields().origemDado.SetValue(module.Flags().importing ? origem_dado::kImportado
                                                               : origem_dado::kDigitado);
}

void StampRecord(TnPylDMReciboFerias& module) {
  // An unchanged stored receipt keeps its user and time, so merely passing through here does not
  // make it look edited.
  if (module.Inserting() || module.HouveAlteracoes()) {
    module.Fields().codigoUsuario.SetValue(SharedConnection().CodigoUsuario());
    module.Fields().dataHoraLcto.SetValue(Now());
  }
  DefinirOrigemDado(module);
}

void ProposeOpenPeriod(TnPylDMReciboFerias& module) {
  const ReceiptKey key = module.Fields().Key();
  const Cursor open = ExecutarSQL("PeriodoAquis01", Values{key.company, key.contract});
  if (!open->IsEmpty()) {
    module.Fields().dataInicial.SetValue((*open)["DataInicial"]);
  } else if (!EhCloud()) {
    module.MostrarAviso("Nenhum Período Aquisitivo Aberto!");
  }
}

/// The user may accept the period and the start as they are, so all that follows from them is proposed too.
void ProposeForContract(TnPylDMReciboFerias& module) {
  TField& start = module.Fields().dataInicialFerias;
  // The acquisition period is proposed before the period's situation and figures are loaded below.
  // An import brings its own period, so it is left alone.
  if (module.Inserting() && !module.Flags().importing) ProposeOpenPeriod(module);
  if (!module.Flags().workArea) start.SetValue(Today());

  module.Period().CarregarSituacaoPeriodo();
  module.Period().CarregarInformacoesPeriodo();
  // Re-enters ProposeValues with the start as sender, which does not lead back to this function,
  // so the nesting ends after one level.
  if (!module.Flags().workArea) ProposeValues(module, &start);
}

/// The sold days have changed ends, so other days may be those to disregard.
void MoveSoldDays(TnPylDMReciboFerias& module) {
  DisregardedDates& dates = module.Disregarded();
  // Cleared and reloaded before the dates are computed, because both the sold days at the end and
  // the final date depend on this list.
  dates.LimparDatasDesconsiderar();
  dates.CarregarDatasDesconsiderarSindicato();
  dates.AtualizarDatasDesconsiderar();
  CalcularDatas(module);
}

}  // namespace

void ProposeValues(TnPylDMReciboFerias& module, const TField* sender) {
  const ReceiptFields& receipt = module.Fields();
  // Fields are recognised by address, so the sender has to be the module's own field object; a
  // copy with the same name would match nothing.
  const bool startChanged = sender == &receipt.dataInicialFerias;
  const bool spanChanged = receipt.ShapesSpan(sender);

  StampRecord(module);
  if (sender == &receipt.codigoFuncContr) ProposeForContract(module);
  // Choosing the period may have just imported a schedule, whose payment then stands.
  if (startChanged || (sender == &receipt.dataInicial && !module.Schedule().DatesPending())) {
    ProposePayment(module);
  }
  if (sender == &receipt.diasAbono) AtualizarAbono(module);
  if (!receipt.descontParcela.AsBoolean()) receipt.numeroParcela.SetValue(0);

  // The final date is settled before AtualizarAbono runs below, because that call recomputes the
  // return date from it.
  if (!sender || spanChanged) {
    CalcularDataFinalFerias(module);
    ConfigurarTaxaSindical(module);
  }
  if (spanChanged || receipt.dataRetornoFerias.IsNull()) AtualizarAbono(module);

  // Emptying an enabled bonus field asks for the proposal again, while typing a number into it,
  // zero included, keeps that number.
  const bool bonusErased =
      sender == &receipt.diasPremio && receipt.diasPremio.IsNull() && module.View("DIASPREMIO").enabled;
  if (startChanged || bonusErased) ProposeAttendanceBonus(module);
  // The employee comes back after the premium days.
  if (sender == &receipt.diasPremio) CalcularDataRetornoFerias(module);
  // Runs last, so the dates it computes replace those set above under the old concession.
  if (sender == &receipt.concessaoAbono) MoveSoldDays(module);
}

void ProposePayment(TnPylDMReciboFerias& module) {
  const ReceiptFields& receipt = module.Fields();
  if (receipt.dataInicialFerias.IsNull()) return;
  const ReceiptKey key = receipt.Key();

  if (!module.Flags().importing && !module.Flags().workArea) {
    const bool earlier = PegarOpcaoDiaPgtoFerias(key.company) == kOptsForEarlierPayment;
    // For a start on 10 March the latest payment is 8 March, or 7 March when the company has opted
    // for three days. The search through the schedule then goes backwards, so that the legal
    // notice is not shortened.
    const Date latest = key.start - (earlier ? kOptedDaysAhead : kLegalDaysAhead);
    receipt.dataPgto.SetValue(PegarProximaDataPelaEscala(key.company, key.contract, latest, Direction::Back));
  }
  const Value advance = PegarAdto13FeriasSindicato(key);
  // Without a union rule, or in a month that does not allow the advance, the field is set to no
  // rather than left empty.
  receipt.pagaAdto13.SetValue(advance.IsNull() || !Allows13thAdvance(key.start) ? "0" : advance);
}

void ProposeAttendanceBonus(TnPylDMReciboFerias& module) {
  const ReceiptKey key = module.Fields().Key();
  const int bonus = PegarCodigoAssiduidade(key.company, key.contract, key.start);
  // Where the bonus is not given as days off on return, the field keeps whatever it holds.
  if (!PagarAssiduidadeRetornoFerias(bonus)) return;
  module.Fields().diasPremio.SetValue(
      RoundToInt(PegarPremioAssiduidade(key.company, key.contract, bonus, key.periodStart, PeriodEnd(key))));
}

void AjustarDiasFeriasSaldo(TnPylDMReciboFerias& module) {
  if (!module.Inserting() || !module.Derives()) return;
  module.Period().CarregarInformacoesPeriodo();  // What the period has earned depends on the new start.
  const double balance = module.Period().Figures().balance;
  // A balance that is negative or has a fraction leaves the days as they were, and the check tells
  // the user why.
  if (ValidarDiasGozoSuperiorDireito(balance)) module.Fields().diasFerias.SetValue(balance);
}

}  // namespace folha::vacation
