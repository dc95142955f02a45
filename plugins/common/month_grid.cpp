#include "plugins/common/month_grid.h"

#include <algorithm>

#include "platform/core/number.h"
#include "platform/payroll/event_reference.h"

namespace folha {
namespace {

constexpr std::size_t kCaptionColumn = 0;
constexpr std::size_t kTotalColumn = kGridMonths + 1;

constexpr std::string_view kPlain = "[]";
constexpr std::string_view kBold = "[fsBold]";
constexpr std::string_view kItalic = "[fsItalic]";

GridColumn ColumnOf(const TnMediaCompetencia& month, HourStyle style) {
  return {.month = month.competence.IsZero() ? "Rescisão" : FormatDateTime("MM/YYYY", month.competence),
          .original = month.OriginalText(style),
          .corrected = month.CorrectedText(style),
          .factor = month.factor > 0 ? FormatFloat("0.0000", month.factor) : "",
          .used = month.used};
}

}  // namespace

bool MonthGrid::HasFactors() const {
  return std::ranges::any_of(columns, [](const GridColumn& column) { return !column.factor.empty(); });
}

std::vector<MonthGrid> BuildMonthGrids(const TnMediaCalculo& average, TnMedia& sums, HourStyle style,
                                       bool showUnused) {
  const bool showAll = showUnused && average.months.size() <= kGridMonths;
  std::vector<MonthGrid> grids;
  for (const TnMediaCompetencia& month : average.months) {
    if (!month.used && !showAll) continue;
    if (grids.empty() || grids.back().columns.size() == kGridMonths) grids.emplace_back();

    sums.Add(month);
    grids.back().columns.push_back(ColumnOf(month, style));
    grids.back().sums = sums;
  }
  if (sums.ValorOriginal <= 0) grids.clear();
  return grids;
}

std::string FormatAverageTotal(double total, bool money, bool hundredths) {
  return money ? FormatMoney(total) : FormatTime(RoundToInt(TruncateValor(total, 0)), hundredths, "000");
}

void GridLine::LimparColunas() {
  for (std::size_t column = kCaptionColumn; column <= kTotalColumn; ++column) Set(column, "", kPlain);
}

void GridLine::Fill(const MonthGrid& grid, GridRow row, std::string_view caption, std::string_view total) {
  const std::string_view style = row == &GridColumn::month ? kBold : kPlain;
  Set(kCaptionColumn, caption, style);
  for (std::size_t i = 0; i < kGridMonths; ++i) {
    if (i < grid.columns.size()) {
      Set(i + 1, grid.columns[i].*row, grid.columns[i].used ? style : kItalic);
    } else {
      Set(i + 1, "", style);
    }
  }
  Set(kTotalColumn, total, style);
}

void GridLine::FillGrandTotal(std::string_view caption, std::string_view kind, std::string_view total) {
  LimparColunas();
  Set(kCaptionColumn, caption, kBold);
  Set(kGridMonths, kind, kBold);
  Set(kTotalColumn, total, kPlain);
}

void GridLine::Set(std::size_t column, std::string_view text, std::string_view style) {
  const std::string number = std::to_string(column);
  report_.RepParam("C" + number, text);
  report_.RepObjProperty("Etq" + number, "Font.Style", style);
}

}  // namespace folha
