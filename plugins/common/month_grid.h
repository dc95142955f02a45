#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/payroll/averages/average.h"
#include "plugins/common/averages_accumulator.h"
#include "plugins/common/section_printer.h"

// The grid in which an average is shown month by month: the variables C0 to C14 on the labels Etq0 to Etq14,
// with a caption, up to 13 months and a total.

namespace folha {

inline constexpr std::size_t kGridMonths = 13;
inline constexpr std::string_view kUnusedMonthsNote =
    "Obs: Colunas de média em itálico são de competências não utilizadas.";
inline constexpr std::string_view kUsedOptionsTitle = "Opções de Média Utilizadas para Cálculo";
inline constexpr std::string_view kDiscardedOptionsTitle = "Opções de Média Descartadas do cálculo";

/// The texts of one month.
struct GridColumn {
  std::string month;
  std::string original;
  std::string corrected;
  std::string factor;  ///< Of the index that corrects money.
  bool used = false;
};

/// The months of one grid, and what their accumulator holds once they are added.
struct MonthGrid {
  std::vector<GridColumn> columns;
  TnMedia sums;
};

/// Adds the used months of an average to `sums`, and lays its months out in as many grids as they need.
/// Unused months show only with `showUnused`, and only when all months fit in one grid. There is no grid
/// when the sums stay at zero.
std::vector<MonthGrid> BuildMonthGrids(const TnMediaCalculo& average, TnMedia& sums, HourStyle style,
                                       bool showUnused = true);

/// A total of money, or of minutes as hours in three digits: whole minutes, or hundredths cut or rounded as
/// the company writes them, so that it reads as the months and the notes beside it do.
std::string FormatAverageTotal(double total, bool money, HourStyle style);

/// What a report words in its own way around a grid's months.
struct GridTexts {
  std::string monthsCaption;
  std::string factorsCaption;
  std::string originalTotal;
  std::string correctedTotal;
};

/// Fills the variables and label styles of the grid's lines, and has the report print each.
class GridPrinter {
 public:
  GridPrinter(SectionPrinter& printer, std::function<void()> printLine)
      : printer_(printer), printLine_(std::move(printLine)) {}

  /// The months in bold, their original values, their factors if they have any, and their corrected values.
  /// An unused month is italic in every row.
  void Print(const MonthGrid& grid, const GridTexts& texts);
  /// The two lines of the grand total.
  void PrintGrandTotal(const TnMedia& total, bool money, HourStyle style);

 private:
  using Row = std::string GridColumn::*;

  void PrintRow(const MonthGrid& grid, Row row, std::string_view caption, std::string_view total);
  void PrintTotalLine(std::string_view caption, std::string_view kind, std::string_view total);
  void LimparColunas();
  void Set(std::size_t column, std::string_view text, bool bold = false, bool italic = false);

  SectionPrinter& printer_;
  std::function<void()> printLine_;
};

}  // namespace folha
