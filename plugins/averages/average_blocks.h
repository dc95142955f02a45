#pragma once

#include "platform/data/sql.h"
#include "platform/payroll/averages/average.h"
#include "plugins/averages/context.h"
#include "plugins/common/averages_accumulator.h"
#include "plugins/common/event_names.h"
#include "plugins/common/month_grid.h"

namespace folha::averages {

/// Prints the averages of one event month by month, and keeps their totals.
class AverageBlocks {
 public:
  /// Reads the unions' exceptions.
  explicit AverageBlocks(const Context& context);

  void LimparMedias() { sums_.LimparMedias(); }
  /// The months of one average, in blocks of up to 13.
  void ImprimirCompetencias(const TnMediaCalculo& average);
  /// The sum of the blocks since LimparMedias.
  void PrintGrandTotal();

  /// Whether the last average printed was one of money.
  bool InMoney() const { return money_; }
  /// How many different divisors the blocks since LimparMedias have.
  int DivisorCount() const;

 private:
  void DescribeAverage(const TnMediaCalculo& average);
  void ImprimirLinhasMedia(const MonthGrid& grid, const TnMediaCalculo& average);
  bool HasUnionException(int event);
  bool BlockFits() const;
  std::string Total(double amount) const;

  Context context_;
  GridPrinter grid_;
  EventNames names_;
  Cursor exceptions_;
  AveragesAccumulator sums_;
  bool money_ = false;
};

}  // namespace folha::averages
