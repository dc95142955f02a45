/*
 * Lays an average's months out in grids of up to 13 columns and prints them line by line.
 * BuildMonthGrids first brings money to cents through InCents, then feeds each shown month to the
 * caller's accumulator and to its grid's own sums. GridPrinter writes a line's texts and styles
 * into the shared variables and then calls printLine_, so every column must be set before that
 * call, or it would show what an earlier line left.
 */
#include "plugins/common/month_grid.h"

#include <algorithm>
#include <numeric>

#include "platform/core/money.h"
#include "platform/core/number.h"
#include "platform/payroll/event_reference.h"

namespace folha {
namespace {

constexpr std::size_t kCaptionColumn = 0;
// Column 0 holds the caption, 1 to 13 the months and 14 the total.
constexpr std::size_t kTotalColumn = kGridMonths + 1;

constexpr std::string_view kOriginal = "Original";
constexpr std::string_view kCorrected = "Corr %";

GridColumn ColumnOf(const TnMediaCompetencia& month, HourStyle style) {
  // A month without a competence is the termination itself.
  return {.month = month.competence.IsZero() ? "Rescisão" : FormatDateTime("MM/YYYY", month.competence),
          .original = month.OriginalText(style),
          .corrected = month.CorrectedText(style),
          .factor = month.money && month.factor > 0 ? FormatFloat("0.0000", month.factor) : "",
          .used = month.used};
}

/// Months of money as they are shown: in cents that add up to what the used months come to, so that each
/// total is the sum of its months, in whatever currency they were read.
std::vector<TnMediaCompetencia> InCents(std::vector<TnMediaCompetencia> months) {
  // These pointers go into months, which must not grow or shrink until the cents are written back.
  std::vector<TnMediaCompetencia*> used;
  std::vector<double> originals;
  std::vector<double> corrected;
  for (TnMediaCompetencia& month : months) {
    if (!month.money) continue;
    // Unused months are rounded on their own, since they enter no total and must not take cents
    // from the used ones.
    if (!month.used) {
      month.original = RoundValor(month.original);
      month.corrected = RoundValor(month.corrected);
      continue;
    }
    used.push_back(&month);
    originals.push_back(month.original);
    corrected.push_back(month.corrected);
  }
  const auto total = [](const std::vector<double>& amounts) {
    return RoundValor(std::accumulate(amounts.begin(), amounts.end(), 0.0));
  };
  // Three months of 33.333 come to 99.999, shown as 100.00. Rounded one by one they would add up
  // to 99.99, so the cents of the rounded total are shared out among them instead.
  const std::vector<double> originalCents = ApportionCents(originals, total(originals));
  const std::vector<double> correctedCents = ApportionCents(corrected, total(corrected));
  for (std::size_t index = 0; index < used.size(); ++index) {
    used[index]->original = originalCents[index];
    used[index]->corrected = correctedCents[index];
  }
  return months;
}

bool HasFactors(const MonthGrid& grid) {
  return std::ranges::any_of(grid.columns, [](const GridColumn& column) { return !column.factor.empty(); });
}

}  // namespace

std::vector<MonthGrid> BuildMonthGrids(const TnMediaCalculo& average, TnMedia& sums, HourStyle style,
                                       bool showUnused) {
  const std::vector<TnMediaCompetencia> months = InCents(average.months);
  // With 14 months, one of them unused, that one is left out and the 13 used fill a single grid.
  // Twenty used months make grids of 13 and 7.
  const bool showAll = showUnused && months.size() <= kGridMonths;
  std::vector<MonthGrid> grids;
  for (const TnMediaCompetencia& month : months) {
    if (!month.used && !showAll) continue;
    if (grids.empty() || grids.back().columns.size() == kGridMonths) grids.emplace_back();

    // Each grid totals the months that it shows; the accumulator goes on over all of them.
    sums.Add(month);
    grids.back().columns.push_back(ColumnOf(month, style));
    grids.back().sums.Add(month);
  }
  // Tests the accumulator, not this average alone: it may already hold months of earlier averages
  // under the same key. Only the original values count here.
  if (sums.ValorOriginal <= 0) grids.clear();
  return grids;
}

std::string FormatAverageTotal(double total, bool money, HourStyle style) {
  if (money) return FormatMoney(total);
  // Part minutes are cut, not rounded: 90.7 is shown as 90 minutes' worth.
  if (!style.hundredths) return FormatTime(RoundToInt(TruncateValor(total, 0)), false, "000");
  const double hours = total / kMinutesPerHour;
  // 100 minutes are 1.6667 hours, so 001.67 when rounded and 001.66 when cut.
  return FormatFloat("000.00", style.rounded ? hours : TruncateValor(hours));
}

void GridPrinter::Print(const MonthGrid& grid, const GridTexts& texts) {
  PrintRow(grid, &GridColumn::month, texts.monthsCaption, "Total");
  PrintRow(grid, &GridColumn::original, kOriginal, texts.originalTotal);
  // Factors exist only for months of money with a positive index, so a grid of hours goes without
  // this line.
  if (HasFactors(grid)) PrintRow(grid, &GridColumn::factor, texts.factorsCaption, "");
  PrintRow(grid, &GridColumn::corrected, kCorrected, texts.correctedTotal);
}

void GridPrinter::PrintGrandTotal(const TnMedia& total, bool money, HourStyle style) {
  PrintTotalLine("Total", kOriginal, FormatAverageTotal(total.ValorOriginal, money, style));
  PrintTotalLine("", kCorrected, FormatAverageTotal(total.ValorCorrigido, money, style));
}

void GridPrinter::PrintRow(const MonthGrid& grid, Row row, std::string_view caption, std::string_view total) {
  const bool bold = row == &GridColumn::month;
  Set(kCaptionColumn, caption, bold);
  // Runs over all 13 columns, so that a short grid blanks what a longer one left in the variables.
  for (std::size_t i = 0; i < kGridMonths; ++i) {
    if (i < grid.columns.size()) {
      const GridColumn& month = grid.columns[i];
      Set(i + 1, month.*row, bold && month.used, !month.used);
    } else {
      Set(i + 1, "", bold);
    }
  }
  Set(kTotalColumn, total, bold);
  printLine_();
}

void GridPrinter::PrintTotalLine(std::string_view caption, std::string_view kind, std::string_view total) {
  // Clears texts and styles alike, as a total line fills only three of the columns.
  LimparColunas();
  Set(kCaptionColumn, caption, /*bold=*/true);
  // The last month's column, next to the total.
  Set(kGridMonths, kind, /*bold=*/true);
  Set(kTotalColumn, total);
  printLine_();
}

void GridPrinter::LimparColunas() {
  for (std::size_t column = kCaptionColumn; column <= kTotalColumn; ++column) Set(column, "");
}

void GridPrinter::Set(std::size_t column, std::string_view text, bool bold, bool italic) {
  const std::string number = std::to_string(column);
  printer_.Set("C" + number, text);
  printer_.DefinirEstiloFonte("Etq" + number, bold, italic);
}

}  // namespace folha
