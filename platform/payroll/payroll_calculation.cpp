/*
 * Runs one calculation request as a single transaction. The type chooses the routine, the code
 * lists become one selection for each company and contract range, and the routine runs on each
 * selection with the same event catalogue and notices. The commit comes last, so an exception on
 * the way leaves it undone.
 */
#include "platform/payroll/payroll_calculation.h"

#include <chrono>
#include <limits>

#include "platform/core/number.h"
#include "platform/data/transaction.h"
#include "platform/payroll/calculation/calculations.h"
#include "platform/payroll/codes.h"

namespace folha {
namespace {

using calculation::Job;
using calculation::Selection;

// Payrolls, profit sharing and the 13th salary advance share one routine. A type without a routine
// throws here, before the transaction is opened.
auto CalculationOf(int type) -> int (*)(const Job&) {
  switch (type) {
    case tipo_calculo::kMensal:
    case tipo_calculo::kParticipacaoLucros:
    case tipo_calculo::kAdiantamento13: return calculation::CalculatePayrolls;
    case tipo_calculo::kFerias:
    case tipo_calculo::kFeriasColetivas: return calculation::CalculateVacations;
    case tipo_calculo::kRescisao: return calculation::CalculateTerminations;
    default: throw Exception(Format("O tipo de cálculo %d não é suportado.", {type}));
  }
}

std::vector<Selection> SelectionsOf(const CalculationRequest& request) {
  auto contracts = ParseCodeList(request.contracts);
  // A blank list means all contracts, written as one range from 0 to the largest int; without it
  // the inner loop below would make no selection at all.
  if (contracts.empty()) contracts.push_back({0, std::numeric_limits<int>::max()});

  std::vector<Selection> selections;
  const Cursor companies =
      ExecutarSQL(FormatSql("SELECT CODIGOEMPRESA FROM EMPRESA WHERE 1 = 1 %s ORDER BY 1",
                            {FilterInterval("CODIGOEMPRESA", request.companies)}));
  for (const auto& company : *companies) {
    for (const auto& [from, to] : contracts) {
      selections.push_back({company["CODIGOEMPRESA"].AsInteger(), from, to});
    }
  }
  return selections;
}

bool IsRehearsal(int memoryMode) { return memoryMode == 1 || memoryMode == 2; }

}  // namespace

TCalculoFolha TCalculoFolha::MontarCalculoNormal(int company, int contract, int type, Date competence) {
  return TCalculoFolha({.type = type,
                        .competence = competence,
                        .companies = std::to_string(company),
                        .contracts = std::to_string(contract)});
}

void TCalculoFolha::ExecutarCalculo() {
  const auto started = std::chrono::steady_clock::now();
  const auto calculate = CalculationOf(request.type);
  const calculation::EventCatalogue events;
  notices_.AddTituloMensagem(request.description);

  Transaction transaction;
  int found = 0;
  for (const Selection& selection : SelectionsOf(request)) {
    found += calculate({request, selection, events, notices_});
  }
  // One selection that finds nothing is no error; only a sum of zero over all of them is, and it
  // throws before the commit.
  if (found == 0) throw Exception("Não há o que calcular para a seleção informada.");
  // A rehearsal does all the work and leaves out only the commit, so its notices and time message
  // are still produced.
  if (!IsRehearsal(request.memoryMode)) transaction.Commit();

  // A scheduled run leaves here with its results already committed.
  if (request.scheduled) return;
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
  timeMessage_ +=
      Format("Tempo de cálculo (%s): %s s", {request.description, FormatFloat("0.00", elapsed.count())});
}

}  // namespace folha
