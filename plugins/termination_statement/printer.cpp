#include "plugins/termination_statement/printer.h"

#include <vector>

#include "platform/core/number.h"
#include "platform/payroll/codes.h"

namespace folha::statement {
namespace {

constexpr int kPrintAttempts = 3;

}  // namespace

Side SideOf(int eventType) {
  switch (eventType) {
    case tipo_evento::kProvento:
    case tipo_evento::kVantagem:
    case tipo_evento::kInformativo:
    case tipo_evento::kProventoInformativo: return Side::Earnings;
    case tipo_evento::kDesconto:
    case tipo_evento::kDescontoInformativo: return Side::Deductions;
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
  SetColumns({line.base, line.reference, line.earnings, line.deductions, line.code, line.text});
}

void Printer::DefinirEstiloFonte(std::string_view label, bool bold, bool italic) {
  std::vector<std::string> styles;
  if (bold) styles.emplace_back("fsBold");
  if (italic) styles.emplace_back("fsItalic");
  report_.RepObjProperty(label, "Font.Style", "[" + Join(styles, ",") + "]");
}

void Printer::Enable(std::string_view label, bool enabled) {
  report_.RepObjProperty(label, "Enabled", enabled ? "True" : "False");
}

bool Printer::Fits(std::initializer_list<SectionCount> group) const {
  return report_.Report().CanPrintSections(group);
}

void Printer::KeepTogether(std::initializer_list<SectionCount> group) {
  if (!Fits(group)) EndPage();
}

void Printer::ImprimirSecao(Section section) {
  KeepTogether({{section}, {Section::Separator}});
  for (int attempt = 0; attempt < kPrintAttempts; ++attempt) {
    if (report_.Report().RepPrintSection(section)) return;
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
