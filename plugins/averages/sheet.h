#pragma once

#include <deque>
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

  /// The next `sections` printed, this heading's among them, share a page: a heading goes with what follows.
  void KeepHeading(int sections) { headings_.emplace_back(Owner().Report(), KeepRule{.head = sections}); }
  /// Lets the headings go, once what follows them has been printed.
  void EndHeadings() {
    for (folha::KeepTogether& heading : headings_) heading.End();
    headings_.clear();
  }

 private:
  std::deque<folha::KeepTogether> headings_;
};

}  // namespace folha::averages
