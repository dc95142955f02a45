#pragma once

#include <functional>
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

  /// Opens `event`, the group of the event's sections, with its header.
  void PrintEventHeader(std::optional<KeepTogether>& event, const TnMediaCalculo& average, double value);
  /// Opens `ofType`, the group of a class type's sections, with its title.
  void PrintClassTitle(std::optional<KeepTogether>& ofType, const ClassType& type);
  /// Hands the class type's title, in its style, to `print`.
  void PrintClassTitleLine(const ClassType& type, const std::function<void()>& print);
  /// Heads each further page of the innermost group with the event's header, marked as continued, or with
  /// the class type's title, under what an earlier call gave; so that the page says whose grids it holds.
  void ContinueEvent(const TnMediaCalculo& average);
  void ContinueTitle(const ClassType& type);
  void PrintAverages(const Averages& averages, int classType);
  void PrintDiscarded(const Averages& averages, int classType);

  Context context_;
  EmployeeHeader header_;
  AverageBlocks blocks_;
  bool printedAny_ = false;
};

}  // namespace folha::averages
