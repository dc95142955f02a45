/*
 * Prints a payment's averages as nested groups of sections, each kept together on the page and
 * headed again where it runs on. PrintPayment picks one of three loops, which differ in whether
 * the event or the class type is the outer group. Each loop prints the headers and leaves the
 * blocks of months, the grand total and the footers to PrintAverages. A group is opened before its
 * first section and ended after its last, the inner one before the outer.
 */
#include "plugins/averages/event_printer.h"

#include <functional>
#include <ranges>
#include <utility>

#include "platform/payroll/codes.h"
#include "platform/payroll/value_mask.h"
#include "plugins/averages/event_footers.h"

namespace folha::averages {
namespace {

constexpr int kAllClassTypes = 0;
constexpr std::string_view kTitleLabel = "Etiqueta17";

}  // namespace

// Only a teacher's contract is ever split; for others, and for an option that names neither split,
// the default branch prints whole events.
void EventPrinter::PrintPayment(const AveragesByEvent& result) {
  const bool teacher = context_.row.calculationForm.AsInteger() == forma_calculo::kProfessor;
  switch (teacher ? context_.options.teachers : TeacherSplit::None) {
    case TeacherSplit::ByEvent: return PrintByEvent(result);
    case TeacherSplit::ByClassType: return PrintByClassType(result);
    default: return PrintUnsplit(result);
  }
}

void EventPrinter::PrintUnsplit(const AveragesByEvent& result) {
  for (const Averages& averages : result | std::views::values) {
    // Needs at least one average in each event's list; the figures of the event as a whole are
    // read from the first.
    const TnMediaCalculo& first = averages.front();
    header_.Print(first);
    std::optional<KeepTogether> event;
    PrintEventHeader(event, first, first.eventValue);
    ContinueEvent(first);
    PrintAverages(averages, kAllClassTypes);
    event->End();
  }
}

void EventPrinter::PrintByEvent(const AveragesByEvent& result) {
  const std::vector<ClassType> types = CarregarTiposAula(context_.row.company.AsInteger());
  for (const Averages& averages : result | std::views::values) {
    // Stays empty until a class type with averages turns up, so an event without one prints no
    // header.
    std::optional<KeepTogether> event;
    for (const ClassType& type : types) {
      const TnMediaCalculo* first = LocalizarMediaTipoAula(averages, type.code);
      if (!first) continue;

      header_.Print(*first);
      if (!event) {
        PrintEventHeader(event, *first, first->eventValue);
        ContinueEvent(*first);
      }
      std::optional<KeepTogether> ofType;
      PrintClassTitle(ofType, type);
      // The order of these calls is the order on a further page: the event, then the class type
      // beneath it. PrintByClassType nests the groups the other way round, and so calls them in
      // reverse.
      ContinueEvent(*first);
      ContinueTitle(type);
      PrintAverages(averages, type.code);
      ofType->End();
    }
    if (event) event->End();
  }
}

void EventPrinter::PrintByClassType(const AveragesByEvent& result) {
  for (const ClassType& type : CarregarTiposAula(context_.row.company.AsInteger())) {
    std::optional<KeepTogether> ofType;
    for (const Averages& averages : result | std::views::values) {
      const TnMediaCalculo* first = LocalizarMediaTipoAula(averages, type.code);
      if (!first) continue;

      header_.Print(*first);
      if (!ofType) {
        PrintClassTitle(ofType, type);
        ContinueTitle(type);
      }
      std::optional<KeepTogether> event;
      // The event comes back under each of its class types, so its header shows this type's share
      // and not eventValue.
      PrintEventHeader(event, *first, first->classValue);
      ContinueTitle(type);
      ContinueEvent(*first);
      PrintAverages(averages, type.code);
      event->End();
    }
    if (ofType) ofType->End();
  }
}

void EventPrinter::PrintEventHeader(std::optional<KeepTogether>& event, const TnMediaCalculo& average,
                                    double value) {
  Sheet& sheet = context_.sheet;
  sheet.Set("E6", std::to_string(average.receivingEvent));
  sheet.Set("E7", average.receivingDescription);
  // Set anew for each header, because a footer per divisor writes to E8 too, and blanks it in all
  // but the last.
  sheet.Set("E8", nFormatStr(kMascFloat, value));

  event.emplace(sheet.Owner().Report(), KeepRule{.head = 2});
  sheet.Print(Section::EventHeader);
}

void EventPrinter::PrintClassTitle(std::optional<KeepTogether>& ofType, const ClassType& type) {
  Sheet& sheet = context_.sheet;
  // The three are the spacer, the title and the section that follows, so that the title does not
  // end a page alone.
  ofType.emplace(sheet.Owner().Report(), KeepRule{.head = 3});
  sheet.Print(Section::Spacer);
  PrintClassTitleLine(type, [&] { sheet.Print(Section::Title); });
}

// Calls print while the label is bold, then takes the style back, because the titles of the
// discarded and the used options go through the same Title section.
void EventPrinter::PrintClassTitleLine(const ClassType& type, const std::function<void()>& print) {
  Sheet& sheet = context_.sheet;
  const bool bold = context_.traits.boldClassTitle;
  if (bold) sheet.DefinirEstiloFonte(kTitleLabel, true);
  sheet.Set("C0", ClassTypeTitle(type));
  print();
  if (bold) sheet.DefinirEstiloFonte(kTitleLabel, false);
}

void EventPrinter::ContinueEvent(const TnMediaCalculo& average) {
  Sheet& sheet = context_.sheet;
  sheet.Set("E7", Continued(average.receivingDescription));
  sheet.SetContinuation(Section::EventHeader);
  // Takes the marker out again, or a later section that shows E7 would call the event continued.
  sheet.Set("E7", average.receivingDescription);
}

void EventPrinter::ContinueTitle(const ClassType& type) {
  PrintClassTitleLine(type, [&] { context_.sheet.SetContinuation(Section::Title); });
}

void EventPrinter::PrintAverages(const Averages& averages, int classType) {
  if (context_.options.showDiscarded) PrintDiscarded(averages, classType);

  // Drops the totals of the discarded options and of the event before, so that the grand total
  // covers the used averages alone.
  blocks_.LimparMedias();
  // The grand total and its footers go with the last block of months.
  KeepTogether withTotal = context_.sheet.Keep({.tail = 1});
  for (const TnMediaCalculo& average : averages) {
    if (!average.used || !IsOfClassType(average, classType)) continue;
    blocks_.ImprimirCompetencias(average);
    // Discarded options do not count: PrintedAny stays false if nothing else was printed.
    printedAny_ = true;
  }
  withTotal.Closing();
  blocks_.PrintGrandTotal();
  PrintFooters(context_, blocks_, averages, classType);
  withTotal.End();
}

void EventPrinter::PrintDiscarded(const Averages& averages, int classType) {
  const std::vector<const TnMediaCalculo*> discarded = DiscardedAverages(averages, classType);
  if (discarded.empty()) return;

  Sheet& sheet = context_.sheet;
  // Each title goes with the first block of months under it.
  sheet.KeepHeading(2);
  sheet.PrintTitle(kDiscardedOptionsTitle);
  for (const TnMediaCalculo* average : discarded) {
    // Discarded options are alternatives to each other, and never add up.
    blocks_.LimparMedias();
    blocks_.ImprimirCompetencias(*average);
  }
  sheet.PrintIfFits(Section::Spacer);
  sheet.KeepHeading(2);
  sheet.PrintTitle(kUsedOptionsTitle);
}

}  // namespace folha::averages
