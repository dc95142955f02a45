#include "plugins/averages/event_footers.h"

#include <algorithm>
#include <ranges>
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

void FillFooter(const Context& context, const std::string& prefix, const TnMediaCalculo& average,
                bool money) {
  Sheet& sheet = context.sheet;
  const double hourly = WageOf(context.row, average).hourly;
  const auto setHourValue = [&](const char* number, double value) {
    sheet.Set(prefix + number, money ? "" : FormatMoney(value));
  };

  sheet.Set(prefix + "8", FormatMoney(average.classValue));
  EnableHourLabels(sheet, !money);
  setHourValue("1", hourly);
  setHourValue("2", average.hourValue - hourly);
  setHourValue("3", average.hourValue);
  sheet.Set(prefix + "4", average.NotesText());
}

void PrintFooterPerDivisor(const Context& context, const AverageBlocks& blocks,
                           const TnMediaCalculo& average) {
  Sheet& sheet = context.sheet;
  for (int left = blocks.DivisorCount(); left > 0; --left) {
    FillFooter(context, "E", average, blocks.InMoney());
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
    PrintFooterPerDivisor(context, blocks, classType > 0 ? *first : LastUsedAverage(averages));
  } else {
    FillFooter(context, "C", *first, blocks.InMoney());
    context.sheet.Print(Section::Footer);
  }
}

}  // namespace folha::averages
