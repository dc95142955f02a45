#pragma once

#include <string_view>

#include "plugins/common/section_printer.h"

namespace folha::averages {

enum class Section {
  Employee = 8,
  GridLine = 9,
  BlockHead = 10,
  EmployeePay = 11,
  Title = 12,
  EventHeader = 13,
  EmployeeSeparator = 14,
  Spacer = 15,
  Footer = 16,
};

/// The page, as the parts of the report write on it.
class Sheet : public SectionPrinter {
 public:
  using SectionPrinter::SectionPrinter;

  void PrintTitle(std::string_view title) {
    Set("C0", title);
    Print(Section::Title);
  }
};

}  // namespace folha::averages
