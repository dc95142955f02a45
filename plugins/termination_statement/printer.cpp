/*
 * Fills the shared columns C0 to C5 and prints sections from them, keeping track of whether a page
 * has any content yet. The columns keep their values between sections, so code that borrows them
 * has to restore them.
 */
#include "plugins/termination_statement/printer.h"

#include "platform/core/number.h"
#include "platform/payroll/codes.h"

namespace folha::statement {

Side SideOf(int eventType) {
  switch (eventType) {
    case tipo_evento::kProvento:
    case tipo_evento::kVantagem:
    case tipo_evento::kInformativo:
    case tipo_evento::kProventoInformativo: return Side::Earnings;
    case tipo_evento::kDesconto:
    case tipo_evento::kDescontoInformativo: return Side::Deductions;
    // Line::Show writes nothing for Neither, so an amount of such a type appears in no column.
    default: return Side::Neither;
  }
}

void Line::Show(Side side, double amount) {
  if (side == Side::Earnings) earnings = FormatMoney(amount);
  if (side == Side::Deductions) deductions = FormatMoney(amount);
}

void Printer::SetColumns(std::initializer_list<std::string_view> texts, int first) {
  for (const std::string_view text : texts) Set("C" + std::to_string(first++), text);
}

void Printer::Fill(const Line& line) {
  // All six columns are set, so an empty member clears what the previous line left there.
  SetColumns({line.base, line.reference, line.earnings, line.deductions, line.code, line.text});
}

void Printer::ImprimirSecao(Section section) {
  // The space has to be claimed before printing, while the section can still move to a new page.
  KeepTogether({{section}, {Section::Separator}});
  Print(section);
}

void Printer::ContinueWith(Section section, std::initializer_list<std::string_view> columns) {
  constexpr int kColumns = 6;
  std::string kept[kColumns];
  for (int column = 0; column < kColumns; ++column)
    kept[column] = Owner().RepParam("C" + std::to_string(column));
  SetColumns(columns);
  // The continuation is registered while the columns hold its texts; only then do the saved ones
  // return.
  SetContinuation(section);
  SetColumns({kept[0], kept[1], kept[2], kept[3], kept[4], kept[5]});
}

void Printer::Placed(int section) {
  if (section == kPageHeaderSection) {
    // The hours and class type headers leave the flag alone: page header, hours header and event
    // line give true, true and false.
    onlyHeadings_ = true;
  } else if (section != static_cast<int>(Section::HoursHeader) &&
             section != static_cast<int>(Section::ClassTypeHeader)) {
    onlyHeadings_ = false;
  }
}

void Printer::PrintItemised(Section section) {
  if (itemised_) ImprimirSecao(section);
}

void Printer::PrintText(Section section, std::string_view text) {
  SetColumns({text});
  ImprimirSecao(section);
}

}  // namespace folha::statement
