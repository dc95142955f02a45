#include "plugins/termination_statement/form_field_lines.h"

#include <algorithm>

#include "platform/core/number.h"
#include "plugins/termination_statement/event_lines.h"

namespace folha::statement {

FormFieldLines::FormFieldLines(Context& context, const Termination& termination,
                               const TnPylEventoEmpUtil& companyEvents, EmployeeTotals& totals)
    : context_(context),
      termination_(termination),
      companyEvents_(companyEvents),
      totals_(totals),
      group_(context.printer) {}

void FormFieldLines::ImprimirRubrica(const TSubItem& cell, const std::string& caption, TeacherSplit mode) {
  const bool several = cell.events.size() >= (mode == TeacherSplit::ByClassType ? 1 : 2);
  // A cell's heading goes with its first line and heads again a page that its lines run onto; its subtotal
  // goes with its last line.
  KeepTogether kept = context_.printer.Keep({.head = 2, .tail = 1});
  PrintHeading(caption);

  if (mode == TeacherSplit::ByEvent) {
    for (auto begin = cell.events.begin(); begin != cell.events.end();) {
      const auto end = std::find_if(begin, cell.events.end(),
                                    [&](const auto& share) { return share.code != begin->code; });
      if (begin->classType == 0) {
        // No class type shares the event: it has a plain line.
        Count(*begin);
        PrintLine(*begin, {.code = std::to_string(begin->code), .text = begin->description}, !several);
      } else {
        PrintClassLinesOfEvent({begin, end}, several);
      }
      begin = end;
    }
    kept.End();
    return;
  }

  for (const TEventoUtilizado& event : cell.events) {
    Count(event);
    PrintLine(event,
              {.code = std::to_string(event.code), .text = context_.names.PegarDescricaoEvento(event.code)},
              !several);
  }
  kept.Closing();
  if (several) group_.ImprimirSubtotal();
  kept.End();
}

void FormFieldLines::PrintHeading(const std::string& caption) {
  Printer& printer = context_.printer;
  group_.DropAmounts();
  if (!context_.traits.itemised) {
    printer.SetColumns({"", caption, "", ""});
    printer.ImprimirSecao(Section::Heading);
    return;
  }
  // A description may hold a bracket, which a caption would read as the start of a variable.
  printer.SetGroupCaption(ReplaceAll(caption, "[", "[["));
  group_.ForgetHeader();
  group_.ImprimirCabecalhoClassificacao();
  printer.SetContinuation(Section::GroupHeader);
}

void FormFieldLines::PrintClassLinesOfEvent(std::span<const TEventoUtilizado> shares, bool several) {
  const TEventoUtilizado& event = shares.front();
  std::ranges::for_each(shares, [&](const TEventoUtilizado& share) { Count(share); });
  if (!companyEvents_.PermiteRateio(termination_.company, event.code, event.structure)) {
    group_.PrintAsHeading(event.code, event.description);
    return;
  }

  // The event's heading and its class lines share a page where they fit on one, and the heading heads again
  // a page that they run onto; the subtotal goes with the last line.
  KeepTogether withLines = context_.printer.Keep({.head = kWholeGroup, .tail = 1});
  context_.printer.SetColumns({std::to_string(event.code), event.description, "", ""});
  context_.printer.ImprimirSecao(Section::Heading);
  context_.printer.ContinueWith(Section::Heading,
                                {std::to_string(event.code), Continued(event.description), "", ""});
  for (const TEventoUtilizado& share : shares) {
    PrintLine(share, {.text = NumberedCaption({share.classType, share.classCaption})}, !several);
  }
  withLines.Closing();
  if (several) group_.ImprimirSubtotal();
  withLines.End();
}

void FormFieldLines::Count(const TEventoUtilizado& event) {
  group_.Add(SideOf(event.type), event.value);
  totals_.AddPrinted(event, event.value);
}

void FormFieldLines::PrintLine(const TEventoUtilizado& event, Line line, bool bold) {
  if (!context_.traits.itemised) return;

  const Side side = SideOf(event.type);
  if (ShowsBase(event.classification) && event.base != 0) line.base = FormatMoney(event.base);
  if (event.reference != 0 && !event.fromDifferences) {
    line.reference = GetReferEvent(event.referenceKind, event.reference, termination_.hours);
  }
  line.Show(side, event.value);

  Printer& printer = context_.printer;
  const std::string_view amountLabel = side == Side::Earnings ? "Etiqueta2" : "Etiqueta1";
  printer.Fill(line);
  printer.DefinirEstiloFonte(amountLabel, bold);
  printer.ImprimirSecao(Section::EventLine);
  printer.DefinirEstiloFonte(amountLabel, false);
}

}  // namespace folha::statement
