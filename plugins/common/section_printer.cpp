/*
 * Passes texts, label styles and sections on to the report engine, and asks it whether a group of
 * sections still fits before a page is ended or a section left out. Printing itself goes through
 * Print, which PrintIfFits also uses.
 */
#include "plugins/common/section_printer.h"

namespace folha {
namespace {

constexpr int kPrintAttempts = 3;
constexpr std::string_view kContinuedMark = " (continuação)";

}  // namespace

std::string Continued(std::string_view description) {
  return std::string(description) + std::string(kContinuedMark);
}

void SectionPrinter::Enable(std::string_view label, bool enabled) {
  report_.RepObjProperty(label, "Enabled", enabled ? "True" : "False");
}

void SectionPrinter::DefinirEstiloFonte(std::string_view label, bool bold, bool italic) {
  // Indexed by bold, then italic: bold alone picks "[fsBold]". The style is replaced as a whole,
  // so a flag left false switches that trait off.
  constexpr std::string_view kStyles[2][2] = {{"[]", "[fsItalic]"}, {"[fsBold]", "[fsBold,fsItalic]"}};
  report_.RepObjProperty(label, "Font.Style", kStyles[bold][italic]);
}

bool SectionPrinter::Fits(std::initializer_list<SectionCount> group) const {
  return report_.Report().CanPrintSections(group);
}

bool SectionPrinter::Fits(std::span<const SectionCount> group) const {
  return report_.Report().CanPrintSections(group);
}

void SectionPrinter::KeepTogether(std::initializer_list<SectionCount> group) {
  if (!Fits(group)) EndPage();
}

void SectionPrinter::Print(SectionNumber section) {
  // After the third refusal it returns without an error, and the section stays unprinted.
  for (int attempt = 0; attempt < kPrintAttempts; ++attempt) {
    if (report_.Report().RepPrintSection(section)) return;
  }
}

void SectionPrinter::PrintIfFits(SectionNumber section) {
  if (Fits({{section}})) Print(section);
}

}  // namespace folha
