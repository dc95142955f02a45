/*
 * Prints averages as blocks of months and gathers their sums. `ImprimirCompetencias` fills the
 * labels, splits an average into grids, prints each as a block kept on one page and adds it to the
 * totals. Those totals are keyed by divisor, event and class type, and feed both `PrintGrandTotal`
 * and `DivisorCount`.
 */
#include "plugins/averages/average_blocks.h"

#include <set>

#include "platform/core/number.h"
#include "platform/core/text.h"
#include "platform/payroll/event_kinds.h"
#include "plugins/averages/queries.h"

namespace folha::averages {
namespace {

constexpr std::size_t kQuotationWidth = 10;

}  // namespace

// The grid's callback captures the sheet itself and not the `context` parameter, so it stays valid
// after the constructor returns, for as long as the sheet lives.
AverageBlocks::AverageBlocks(const Context& context)
    : context_(context),
      grid_(context.sheet, [&sheet = context.sheet] { sheet.Print(Section::GridLine); }),
      exceptions_(ExecutarSQL(Format(sql::kUnionExceptions, {ProcedimentoComMedia("E.CODIGOPROCED")}))) {
  // The order of these fields must match the keys given to `FindKey` in `HasUnionException`: union
  // first, then event.
  exceptions_->SetIndexFieldNames("CodigoSind;CodigoEvento");
}

void AverageBlocks::ImprimirCompetencias(const TnMediaCalculo& average) {
  const AveragesTraits& traits = context_.traits;
  Sheet& sheet = context_.sheet;
  // A block that goes over to a new page starts it with a space, and takes its heading with it.
  if (traits.spacesBeforeMonths && !BlockFits()) {
    // The page ends first, so that the space falls at the top of the new page and not at the foot
    // of the old one.
    sheet.EndPage();
    sheet.Print(Section::Spacer);
  }

  // Set before any block is printed, since `Total` formats by it. It keeps its value afterwards,
  // so the grand total is formatted like the last average printed.
  money_ = average.InMoney();
  DescribeAverage(average);
  // A teacher's class types each have a grid of their own, whose total is that of its months.
  const TRecMedia key{
      .Divisor = average.divisor, .Evento = average.averagedEvent, .CodigoProfTipoAula = average.classType};
  const bool showUnused = context_.options.showDiscarded || !traits.unusedMonthsOptional;
  for (const MonthGrid& grid :
       BuildMonthGrids(average, sums_.PegarMediaAtual(key), context_.options.Hours(), showUnused)) {
    ImprimirLinhasMedia(grid, average);
    sums_.SomarTotalGeral(key);
  }
}

void AverageBlocks::PrintGrandTotal() {
  Sheet& sheet = context_.sheet;
  sheet.Print(Section::Spacer);
  grid_.PrintGrandTotal(sums_.TotalGeral(), money_, context_.options.Hours());
}

int AverageBlocks::DivisorCount() const {
  std::set<int> divisors;
  for (const auto& [key, sums] : sums_.All()) {
    // Keys that differ only in event or class type count once, and those without a positive
    // original sum not at all: divisors 12, 12 and 30 give 2, or 1 if the sum for 30 is zero.
    if (sums.ValorOriginal > 0) divisors.insert(key.Divisor);
  }
  return static_cast<int>(divisors.size());
}

void AverageBlocks::DescribeAverage(const TnMediaCalculo& average) {
  Sheet& sheet = context_.sheet;
  sheet.Set("E1", HasUnionException(average.receivingEvent) ? "Sim" : "Não");
  sheet.Set("E3", std::to_string(average.monthCount));
  sheet.Set("E4", std::to_string(average.monthsWithPay));
  sheet.Set("E5", std::to_string(average.divisor));
  sheet.Set("E6", DateToStr(average.windowStart));
  sheet.Set("E7", DateToStr(average.windowEnd));

  const std::string& name = names_.PegarDescricaoEvento(average.averagedEvent);
  // Pads the code to four digits, so event 42 shows as "0042 - " and its name; an event without a
  // name leaves the label blank.
  sheet.Set("R2", name.empty() ? "" : FormatFloat("0000", average.averagedEvent) + " - " + name);
}

void AverageBlocks::ImprimirLinhasMedia(const MonthGrid& grid, const TnMediaCalculo& average) {
  Sheet& sheet = context_.sheet;
  // A block of months is read across its lines, so it never runs over a page.
  KeepTogether block = sheet.Keep({.head = kWholeGroup});
  sheet.Print(Section::BlockHead);
  grid_.Print(grid, {.monthsCaption = "Referencia",
                     .factorsCaption = Substring(average.quotation, 0, kQuotationWidth),
                     .originalTotal = Total(grid.sums.ValorOriginal),
                     .correctedTotal = Total(grid.sums.ValorCorrigido)});
  // Closed explicitly so that the lines are placed now; the destructor would only abandon the
  // group.
  block.End();
}

/// An exception that lists no event holds for all.
bool AverageBlocks::HasUnionException(int event) {
  const Value& tradeUnion = context_.row.tradeUnion.GetValue();
  return exceptions_->FindKey({tradeUnion, event}) || exceptions_->FindKey({tradeUnion, Value()});
}

// Asks for a heading, a space and four grid lines, not for the block's real length. A longer block
// may pass this test and still be moved to a new page by its keep rule.
bool AverageBlocks::BlockFits() const {
  return context_.sheet.Fits({{Section::BlockHead}, {Section::Spacer}, {Section::GridLine, 4}});
}

std::string AverageBlocks::Total(double amount) const {
  return FormatAverageTotal(amount, money_, context_.options.Hours());
}

}  // namespace folha::averages
