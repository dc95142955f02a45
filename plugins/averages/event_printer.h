#pragma once

#include <optional>
#include "platform/payroll/averages/averages_query.h"

#include "plugins/averages/average_blocks.h"
#include "plugins/averages/context.h"
#include "plugins/averages/employee_header.h"
#include "plugins/common/class_types.h"

namespace folha::averages {

/// Prints the averages of one payment after another: event by event, and a teacher's by class type too.
class EventPrinter {
 public:
  explicit EventPrinter(const Context& context) : context_(context), header_(context), blocks_(context) {}

  /// Prints the result of the averages query for the current row.
  void PrintPayment(const AveragesByEvent& result);
  bool PrintedAny() const { return printedAny_; }

 private:
  void PrintUnsplit(const AveragesByEvent& result);
  void PrintByEvent(const AveragesByEvent& result);
  void PrintByClassType(const AveragesByEvent& result);

  /// Opens `event`, the group of the event's sections, with its header, which heads again each page that
  /// the event's grids run onto.
  void PrintEventHeader(std::optional<KeepTogether>& event, const TnMediaCalculo& average, double value);
  void PrintClassTitle(const ClassType& type);
  void PrintAverages(const Averages& averages, int classType);
  void PrintDiscarded(const Averages& averages, int classType);

  Context context_;
  EmployeeHeader header_;
  AverageBlocks blocks_;
  bool printedAny_ = false;
};

}  // namespace folha::averages
