#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "plugins/common/section_printer.h"

namespace folha::statement {

enum class Section {
  EmployeeHeader = 8,
  GroupHeader = 9,
  EventLine = 10,
  EmployeeTotals = 11,
  HoursHeader = 12,
  Subtitle = 13,
  AveragedEvent = 14,
  GridLine = 15,
  PeriodsHeader = 16,
  PeriodLine = 17,
  Subtotal = 18,
  AverageFooter = 19,
  Gap = 20,
  Separator = 21,
  Title = 22,
  Rule = 23,
  Note = 24,
  AbsencesHeader = 25,
  AbsenceLine = 26,
  ReceivingEvent = 27,
  AveragePeriod = 28,
  ClassTypeHeader = 29,
  Heading = 30,
  BlockHeader = 31,
  BlockLine = 32,
  FgtsTotal = 33,
  TotalsWithFgts = 34,
  LaterReceiptsNote = 35,
};

/// The column in which an event's amount stands.
enum class Side { Earnings, Deductions, Neither };

Side SideOf(int eventType);

/// The columns C0 to C5 of an event line, or of a detail line under it.
struct Line {
  /// Writes the amount in that side's column.
  void Show(Side side, double amount);

  std::string base;
  std::string reference;
  std::string earnings;
  std::string deductions;
  std::string code;
  std::string text;
};

/// The statement's columns and sections.
class Printer : public SectionPrinter {
 public:
  Printer(TnrwBaseDll& report, bool itemised) : SectionPrinter(report), itemised_(itemised) {}

  /// Sets C0, C1 and so on, or the columns from `first` on.
  void SetColumns(std::initializer_list<std::string_view> texts, int first = 0);
  void Fill(const Line& line);
  /// Sets what the group header shows: a text, or a column in brackets.
  void SetGroupCaption(std::string_view caption) { Owner().RepObjCaption("EtqClassifica", caption); }

  /// Prints a section, on a new page unless a separator still fits under it.
  void ImprimirSecao(Section section);
  /// The same for a section that the summaries leave out.
  void PrintItemised(Section section);
  /// Prints a section whose one text is C0.
  void PrintText(Section section, std::string_view text);
  /// Heads each further page of the innermost group with the section showing these columns, from C0 on;
  /// the columns stay as they were.
  void ContinueWith(Section section, std::initializer_list<std::string_view> columns);

  /// Follows what the engine has placed on the current page.
  void Placed(int section);
  /// Whether the current page holds only its headers and headings, with nothing listed under them.
  bool HoldsOnlyHeadings() const { return onlyHeadings_; }

 private:
  bool itemised_;
  bool onlyHeadings_ = false;
};

}  // namespace folha::statement
