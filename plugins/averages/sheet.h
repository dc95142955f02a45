#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/report/base_dll.h"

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
class Sheet {
 public:
  explicit Sheet(TnrwBaseDll& report) : report_(report) {}

  void Set(std::string_view variable, std::string_view text) { report_.RepParam(variable, text); }
  void Enable(std::string_view label, bool enabled);
  void SetBold(std::string_view label, bool bold);

  /// Offers the section to the engine until it is accepted, three times at most.
  void Print(Section section);
  /// Leaves the section out rather than start a page for it.
  void PrintIfFits(Section section);
  void PrintTitle(std::string_view title);

  bool Fits(std::initializer_list<SectionCount> group) const {
    return report_.Report().CanPrintSections(group);
  }
  void EndPage() { report_.Report().SetCSLIsPageEnd(true); }
  /// Ends the page unless the whole group fits on it.
  void KeepTogether(std::initializer_list<SectionCount> group);

 private:
  TnrwBaseDll& report_;
};

}  // namespace folha::averages
