/*
 * Prints sections and changes labels through the report's own calls.
 */
#include "plugins/averages/sheet.h"

namespace folha::averages {

void Sheet::Enable(std::string_view label, bool enabled) {
  report_.RepObjProperty(label, "Enabled", enabled ? "True" : "False");
}

// Replaces the whole font style, so "[]" clears italics or underlining as well as bold.
void Sheet::SetBold(std::string_view label, bool bold) {
  report_.RepObjProperty(label, "Font.Style", bold ? "[fsBold]" : "[]");
}

// Stops at the first attempt that succeeds; after a third failure it returns without telling the
// caller.
void Sheet::Print(Section section) {
  constexpr int kAttempts = 3;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (report_.Report().RepPrintSection(section)) return;
  }
}

void Sheet::PrintIfFits(Section section) {
  if (Fits({{section}})) Print(section);
}

void Sheet::PrintTitle(std::string_view title) {
  Set("C0", title);
  Print(Section::Title);
}

void Sheet::KeepTogether(std::initializer_list<SectionCount> group) {
  if (!Fits(group)) EndPage();
}

}  // namespace folha::averages
