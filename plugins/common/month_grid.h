#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/payroll/averages/average.h"
#include "platform/report/base_dll.h"
#include "plugins/common/averages_accumulator.h"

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
  std::string factor;
  bool used = false;
};

using GridRow = std::string GridColumn::*;

/// The months of one grid, and what their accumulator holds once they are added.
struct MonthGrid {
  std::vector<GridColumn> columns;
  TnMedia sums;

  bool HasFactors() const;
};

/// Adds the used months of an average to `sums`, and lays its months out in as many grids as they need.
/// Unused months show only with `showUnused`, and only when all months fit in one grid. There is no grid
/// when the sums stay at zero.
std::vector<MonthGrid> BuildMonthGrids(const TnMediaCalculo& average, TnMedia& sums, HourStyle style,
                                       bool showUnused = true);

/// A total of money, or of minutes as hours in three digits.
std::string FormatAverageTotal(double total, bool money, bool hundredths);

/// Fills the variables and label styles of the grid's lines; the report prints them.
class GridLine {
 public:
  explicit GridLine(TnrwBaseDll& report) : report_(report) {}

  /// Empties all columns and makes their labels plain.
  void LimparColunas();
  /// One row of a grid. The months' own row is bold, and an unused month is italic in every row.
  void Fill(const MonthGrid& grid, GridRow row, std::string_view caption, std::string_view total);
  /// One line of the grand total, whose captions are bold.
  void FillGrandTotal(std::string_view caption, std::string_view kind, std::string_view total);

 private:
  void Set(std::size_t column, std::string_view text, std::string_view style);

  TnrwBaseDll& report_;
};

}  // namespace folha
