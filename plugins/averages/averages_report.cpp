/*
 * Walks the sorted main rows and prints the averages of each payment, opening headings where the
 * break levels change. The context's row fields read whichever row the data set stands on, so
 * moving through the data set changes what the helpers see. `step_` records the stage reached, to
 * head the message if the run fails.
 */
#include "plugins/averages/averages_report.h"

#include <exception>
#include <map>
#include <set>
#include <utility>

#include "plugins/averages/break_levels.h"
#include "plugins/averages/context.h"
#include "plugins/averages/event_printer.h"
#include "plugins/averages/sorted_walk.h"
#include "plugins/common/mapping.h"

namespace folha::averages {
namespace {

/// Opens the levels at which the current row breaks.
void FollowBreaks(const Context& context, BreakLevels& breaks) {
  const auto level = breaks.Advance();
  if (!level) return;

  context.sheet.Set("RQUEBRA", breaks.Title());
  // The current page becomes 0 so that the next one is numbered 1.
  if (*level == kCompanyLevel && context.traits.numbersPagesByCompany) context.report.Report().SetPageNo(0);
  // Lower levels are the outer ones: with a page break level of 2, a break at level 1 or 2 ends
  // the page and one at level 3 does not.
  if (*level <= context.options.pageBreakLevel) context.sheet.EndPage();
}

AveragesByEvent QueryAverages(const Context& context, const TpylOConsultaMedia& query) {
  AveragesRequest request = context.traits.request(context.report.MainDataSet());
  request.company = context.row.company.AsInteger();
  request.contract = context.row.contract.AsInteger();
  request.hours = context.options.Hours();
  return query.Executar(request);
}

/// One query serves the whole run, and reads the payrolls of the selection's contracts many at a time.
TpylOConsultaMedia QueryFor(const Context& context) {
  std::map<int, std::set<int>> contracts;
  // Looping moves the data set's current row, which is what the context reads, so `row` itself
  // goes unused. This pass comes before the sorted walk is set up.
  for ([[maybe_unused]] const auto& row : context.report.MainDataSet()) {
    contracts[context.row.company.AsInteger()].insert(context.row.contract.AsInteger());
  }
  TpylOConsultaMedia query;
  for (const auto& [company, ofCompany] : contracts) {
    query.ReadAhead(company, {ofCompany.begin(), ofCompany.end()});
  }
  return query;
}

/// A payment may have several rows, and is printed whole at the first.
void PrintPayments(const Context& context, const TpylOConsultaMedia& query, SortedWalk& walk,
                   BreakLevels& breaks, EventPrinter& events) {
  Values payment;
  while (walk.HasRow()) {
    FollowBreaks(context, breaks);
    // Compares with the previous payment only, so a payment's rows must be adjacent in the sort
    // order: keys A, A, B print twice, but A, B, A would print three times.
    if (Values key = context.ContractAnd(context.traits.paymentColumn); key != payment) {
      payment = std::move(key);
      events.PrintPayment(QueryAverages(context, query));
    }
    walk.Next();
    // Cancelling leaves the loop just as the last row does, so `Run` still ends the headings.
    if (context.report.RepShowProgress(walk.Done(), walk.Total())) break;
  }
}

}  // namespace

void AveragesReport::ImprimirInterno() {
  try {
    Run();
  } catch (const std::exception& error) {
    // The failure stops here as a message, so the caller goes on to `EndRun`, which places what
    // was held back, and a split print continues with its next key.
    Report().MsgConfigurar(traits_.errorCaption);
    Report().MsgMensagem(std::string(step_) + ": " + error.what());
  }
}

void AveragesReport::Run() {
  TnClientDataSet& rows = MainDataSet();
  if (rows.IsEmpty()) return;

  const Options options = ReadOptions(*this, traits_);
  Sheet sheet(*this);
  const Context context{*this, traits_, options, ObterMapeamento<MainRow>(rows), sheet};
  // A column that is missing stops the run here, and not halfway down a page.
  rows.FieldValues("NomeFunc;DescrOrgan;DataPgto;PercAdto;" + std::string(traits_.columns));

  step_ = "2";
  const TpylOConsultaMedia query = QueryFor(context);
  SortedWalk walk(rows, options, traits_);
  EventPrinter events(context);
  step_ = "2.1";
  BreakLevels breaks(context.row, options);
  step_ = "2.2";
  breaks.AddUnitLevels();
  step_ = "2.3";
  PrintPayments(context, query, walk, breaks, events);
  sheet.EndHeadings();

  // The note is left out when nothing was printed, or when it would need a new page of its own.
  if (events.PrintedAny() && sheet.Fits({{Section::Title}})) sheet.PrintTitle(kUnusedMonthsNote);
}

}  // namespace folha::averages
