#include "plugins/averages/event_footers.h"

#include <algorithm>
#include <ranges>
#include <set>
#include <string>

#include "platform/core/number.h"
#include "plugins/averages/employee_header.h"

namespace folha::averages {
namespace {

constexpr std::string_view kHourLabels[] = {"Etiqueta50", "Etiqueta51", "Etiqueta52"};
constexpr std::string_view kValueLabel = "Etiqueta30";

void EnableHourLabels(Sheet& sheet, bool enabled) {
  for (const std::string_view label : kHourLabels) sheet.Enable(label, enabled);
}

/// What a footer says: what the event pays under the heading above it, and the arithmetic behind that.
struct FooterFigures {
  double value = 0;
  std::string notes;
  /// Each class type has its lesson's rate, so the averages of several have no one hour value.
  bool oneHourValue = true;
};

/// Under a class type, its share of the event; under all, the whole event, with the notes of each class
/// type, whose shares add up to it.
FooterFigures FiguresOf(const Averages& averages, const TnMediaCalculo& average, int classType) {
  if (classType > 0) return {.value = average.classValue, .notes = average.NotesText()};

  FooterFigures figures{.value = average.eventValue};
  std::set<int> classTypes;
  for (const TnMediaCalculo& used : averages) {
    // The used options of a class type each hold the notes of all of them.
    if (!used.used || !classTypes.insert(used.classType).second) continue;
    figures.notes += (figures.notes.empty() ? "" : "\n") + used.NotesText();
  }
  figures.oneHourValue = classTypes.size() == 1;
  return figures;
}

void FillFooter(const Context& context, const std::string& prefix, const TnMediaCalculo& average,
                const FooterFigures& figures, bool money) {
  Sheet& sheet = context.sheet;
  const bool hours = !money && figures.oneHourValue;
  const double hourly = WageOf(context.row, average).hourly;
  const auto setHourValue = [&](const char* number, double value) {
    sheet.Set(prefix + number, hours ? FormatMoney(value) : "");
  };

  sheet.Set(prefix + "8", FormatMoney(figures.value));
  EnableHourLabels(sheet, hours);
  setHourValue("1", hourly);
  setHourValue("2", average.hourValue - hourly);
  setHourValue("3", average.hourValue);
  sheet.Set(prefix + "4", figures.notes);
}

void PrintFooterPerDivisor(const Context& context, const AverageBlocks& blocks, const TnMediaCalculo& average,
                           const FooterFigures& figures) {
  Sheet& sheet = context.sheet;
  for (int left = blocks.DivisorCount(); left > 0; --left) {
    FillFooter(context, "E", average, figures, blocks.InMoney());
    // The event is paid once, so only its last footer shows figures.
    sheet.Enable(kValueLabel, left == 1);
    if (left > 1) {
      EnableHourLabels(sheet, false);
      sheet.Set("E8", "");
    }
    sheet.Print(Section::Footer);
  }
}

const TnMediaCalculo& LastUsedAverage(const Averages& averages) {
  return *std::ranges::find_if(averages | std::views::reverse, &TnMediaCalculo::used);
}

}  // namespace

void PrintFooters(const Context& context, const AverageBlocks& blocks, const Averages& averages,
                  int classType) {
  const TnMediaCalculo* first = FirstUsedAverage(averages, classType);
  if (!first) return;

  if (context.traits.footers == FooterStyle::PerDivisor) {
    const TnMediaCalculo& average = classType > 0 ? *first : LastUsedAverage(averages);
    PrintFooterPerDivisor(context, blocks, average, FiguresOf(averages, average, classType));
  } else {
    FillFooter(context, "C", *first, FiguresOf(averages, *first, classType), blocks.InMoney());
    context.sheet.Print(Section::Footer);
  }
}

}  // namespace folha::averages
