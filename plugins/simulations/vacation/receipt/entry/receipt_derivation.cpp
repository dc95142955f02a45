/*
 * Runs the final checks on a main receipt and fills in the values that depend on them. Disregarded
 * dates and period figures are refreshed first, since the span checks and the settlement rely on
 * them. Conflicts then stop the posting by an exception, and the settlement and notice dates are
 * derived once the receipt has passed. Warnings and the offer to deduct advances come near the
 * end, so the user is not bothered about a receipt that would be refused anyway.
 */
#include "plugins/simulations/vacation/receipt/entry/receipt_derivation.h"

#include "platform/data/transaction.h"
#include "platform/payroll/labour_law.h"
#include "plugins/simulations/vacation/receipt/entry/receipt_balance.h"
#include "plugins/simulations/vacation/receipt/entry/receipt_checks.h"
#include "plugins/simulations/vacation/receipt/nPylDMReciboFerias_U.h"
#include "plugins/simulations/vacation/receipt/receipt_queries.h"
#include "plugins/simulations/vacation/receipt/storage/vacation_stability.h"

namespace folha::vacation {
namespace {

constexpr int kSaleRequestDays = 15;   // Before the period ends: CLT art. 143, § 1
constexpr int kLastEarlyStartDay = 5;  // Such a vacation leaves next to none of the month's pay.

void RequireOpenPeriod(TnPylDMReciboFerias& module) {
  // An open period that its leaves have settled is open no more (CLT art. 133).
  const ReceiptKey key = module.Fields().Key();
  // Both tests must agree: the lookup gives the situation shown with the chosen period, and the
  // second works it out afresh, which is where settled leaves show up.
  if (module.EdFindValueDataSetLookup("DATAINICIAL", "SitPeriodo").AsInteger() == sit_periodo::kAberto &&
      PeriodSituation(key.company, key.contract, key.periodStart) == sit_periodo::kAberto) {
    return;
  }
  throw EnField(module.Fields().dataInicial, "Situação do Período deve ser do tipo \"Aberto\"!");
}

void ValidateDisregardedDates(TnPylDMReciboFerias& module) {
  // These checks are skipped in test mode, in imports and in job runs, so such receipts may hold
  // disregarded dates outside the vacation.
  if (ModoTeste() || module.Flags().importing || EhExecutorJobs()) return;
  const std::string outside =
      DataDesconsiderarEhValido(module.Disregarded().ObterDatasDesconsiderar(), module.Fields().Span());
  if (outside.empty()) return;
  throw Exception("Data(s) a Desconsiderar :\r\n" + outside + "\r\n Fora do Período de Férias!");
}

void ValidateOverlap(const ReceiptFields& receipt) {
  const ReceiptKey key = receipt.Key();
  const Cursor others =
      ExecutarSQL(sql::kReceiptsBetween, Values{key.company, key.contract, receipt.dataFinalFerias.AsDate(),
                                                key.start, key.sequence, key.periodStart});
  for (const auto& other : *others) {
    const DateRange theirs = DaysTaken(other);
    // Either test is enough to refuse. The start is tried by itself as well as through the days
    // taken, which need not begin on it: sold days can come first.
    if (theirs.Holds(key.start) || theirs.Overlaps(receipt.Taken())) {
      throw EnField(receipt.dataInicialFerias, "Período Informado Conflita com um Período já Existente!");
    }
  }
}

/// Sold days come first, or right after the days taken.
void ValidateSoldDate(const ReceiptFields& receipt, int disregardedDays) {
  const Date start = receipt.dataInicialFerias.AsDate();
  const Date soldFrom = receipt.dataAbono.AsDate();
  // Sold days that open the vacation need no further check, and with none sold their date does not
  // matter.
  if (receipt.diasAbono.AsFloat() <= 0 || soldFrom == start) return;
  // With a start on 1 March, 20 days taken and none disregarded, the sold days must begin on 21
  // March; with two disregarded days, on 23 March.
  if (soldFrom != start + receipt.diasFerias.AsInteger() + disregardedDays) {
    throw EnField(receipt.diasAbono, "Data do Abono Inválida!");
  }
}

void DeriveNoticeDates(TnPylDMReciboFerias& module) {
  const ReceiptFields& receipt = module.Fields();
  const ReceiptKey key = receipt.Key();
  const auto workingDay = [&](Date latest) {
    return PegarProximaDataPelaEscala(key.company, key.contract, latest, Direction::Back);
  };

  // The notice counts back from the first day taken, not from the start, which may belong to sold
  // days. It moves back to a working day if the receipt derives its values; otherwise the plain
  // calendar date is stored.
  const Date notice = receipt.Taken().first - kVacationNoticeDays;
  receipt.dataAviso.SetValue(module.Derives() ? workingDay(notice) : notice);
  if (receipt.diasAbono.AsFloat() == 0) {
    receipt.dataSolicAbono.Clear();
  } else if (module.Derives()) {
    // For a period that ends on 31 May the latest request is 16 May, moved back to a working day.
    // A receipt that has sold days but does not derive keeps the request date it came with.
    receipt.dataSolicAbono.SetValue(workingDay(PeriodEnd(key) - kSaleRequestDays));
  }
}

/// The stability record is written when the receipt is stored. Here it is only tried, so that the user
/// hears of a conflict while the receipt can still be changed.
void TryStability(TnPylDMReciboFerias& module) {
  const TField& back = module.Fields().dataRetornoFerias;
  const TField& days = module.Fields().diasEstabilidade;
  const StabilityTerm term{back.AsDate(), days.AsInteger()};
  if (term.days <= 0) return;

  // Declared before the stability is touched so that the attempt runs inside it. Nothing here
  // commits it, and it must stay that way.
  const Transaction undone;
  const VacationStability stability(module.Fields().Key());
  if (!module.Inserting()) {
    // A stored receipt already has its stability, so the old term is passed along to be replaced
    // by the new one. For a new receipt a failed grant merely warns, and posting goes on.
    stability.Change({back.OldValue().AsDate(), days.OldValue().AsInteger()}, term);
  } else if (!stability.Grant(term)) {
    // The application's own warning, misspelling and trailing space included; keep it.
    module.MostrarAviso("Funconário já possui estabilidade cadastrada ");
  }
}

void WarnOfUnionFees(TnPylDMReciboFerias& module) {
  const ReceiptFields& receipt = module.Fields();
  // A start on the 5th still brings the warning; one on the 6th does not.
  if (receipt.Key().start.Day() > kLastEarlyStartDay || receipt.descTaxaSind.AsBoolean()) return;
  module.MostrarAviso(
      "Empregado com o parâmetro \"Calcular Descontos Sindicais\" configurado como \"Não\".\r\n"
      "Verifique se haverá saldo no final do mês para os descontos sindicais, caso existam neste mês.");
}

void OfferToDeductAdvances(TnPylDMReciboFerias& module) {
  const ReceiptFields& receipt = module.Fields();
  if (receipt.descParVale.AsBoolean() || receipt.diasFerias.AsFloat() <= 0 || !module.HasUser()) return;

  const ReceiptKey key = receipt.Key();
  const bool due = PegarTemRegistro(
      "ValeParcela",
      "CodigoEmpresa = :CodigoEmpresa and CodigoFuncContr = :CodigoFuncContr and Compet = :Compet",
      {key.company, key.contract, key.start.FirstOfMonth()});
  // Here it is a yes that stops the posting: it takes the user back to the field to change it. A
  // no lets the receipt through as it stands.
  if (due && User().Ask("Empregado com o parâmetro \"Descontar Vale\" configurado como \"Não\".\r\n"
                        "Foi identificado que há parcela à serem descontadas nesta competência.\r\n"
                        "É possível descontar no Recibo de Férias, caso houver saldo. \r\n"
                        "Deseja alterar esta opção?")) {
    module.AbortarRotina("DESCPARVALE");
  }
}

}  // namespace

void ValidarAntesGravar(TnPylDMReciboFerias& module) {
  const ReceiptFields& receipt = module.Fields();
  // Receipts other than the main one skip all of this, the derived fields included.
  if (!receipt.Key().EhReciboPrincipal()) return;

  if (module.Derives()) module.Disregarded().AtualizarDatasDesconsiderar();
  if (module.CalculandoProgramadas()) module.Period().CarregarInformacoesPeriodo();
  if (module.Derives() && module.Inserting()) RequireOpenPeriod(module);
  if (module.Schedule().DatesPending()) module.Schedule().ImportarDatasDesconsiderarProgramacao();
  ValidateDisregardedDates(module);
  receipt.diasRemun.SetValue(0);
  ValidateOverlap(receipt);
  ValidateSoldDate(receipt, module.Disregarded().Count());
  // Comes after the conflict checks, so a receipt refused by them leaves no settlement noted for
  // the persistence step.
  if (module.Derives()) module.Persistence().NoteSettlement(SettleAgainstPeriod(module));

  DeriveNoticeDates(module);
  // Without deduction in instalments, leftovers from an earlier choice must not be stored.
  if (!receipt.descontParcela.AsBoolean()) {
    receipt.numeroParcela.SetValue(0);
    receipt.competInicial.Clear();
  }

  TryStability(module);
  WarnOfUnionFees(module);
  OfferToDeductAdvances(module);
  if (!receipt.IsCollective() && !module.EhSimulacao()) {
    ValidarFechamentoeSocial(receipt.Key().company, receipt.dataPgto.AsDate());
  }
}

}  // namespace folha::vacation
