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

void FormFieldLines::ImprimirRubrica(const TSubItem& cell, const std::string& caption, TeacherSplit mode,
                                     std::optional<int> ratesAhead) {
  const bool several = cell.events.size() >= (mode == TeacherSplit::ByClassType ? 1 : 2);
  // The heading of the last cell wants its first lines with the totals; the last line of a cell wants its
  // subtotal, and the totals too in the last cell.
  std::optional<LastLines> first;
  std::optional<LastLines> last;
  if (ratesAhead) {
    const int lines = static_cast<int>(cell.events.size());
    first = {.header = true,
             .lines = std::min(lines, 2),
             .subtotal = several,
             .totals = true,
             .rates = *ratesAhead};
  }
  if (ratesAhead || several) {
    last = {
        .lines = 1, .subtotal = several, .totals = ratesAhead.has_value(), .rates = ratesAhead.value_or(0)};
  }
  PrintHeading(caption, first);

  if (mode == TeacherSplit::ByEvent) {
    for (auto begin = cell.events.begin(); begin != cell.events.end();) {
      const auto end = std::find_if(begin, cell.events.end(),
                                    [&](const auto& share) { return share.code != begin->code; });
      PrintClassLinesOfEvent({begin, end}, several);
      begin = end;
    }
    return;
  }

  for (const TEventoUtilizado& event : cell.events) {
    Count(event);
    PrintLine(event,
              {.code = std::to_string(event.code), .text = context_.names.PegarDescricaoEvento(event.code)},
              !several, &event == &cell.events.back() ? last : std::nullopt);
  }
  if (several) group_.ImprimirSubtotal();
}

void FormFieldLines::PrintHeading(const std::string& caption, const std::optional<LastLines>& kept) {
  Printer& printer = context_.printer;
  group_.DropAmounts();
  if (!context_.traits.itemised) {
    printer.SetColumns({"", caption, "", ""});
    printer.ImprimirSecao(Section::Heading);
    return;
  }
  // A description may hold a bracket, which a caption would read as the start of a variable.
  printer.SetGroupCaption(ReplaceAll(caption, "[", "[["));
  if (kept) {
    KeepWithEnding(printer, *kept);
  } else {
    printer.KeepTogether({{Section::GroupHeader}, {Section::EventLine, 2}});
  }
  group_.ForgetHeader();
  group_.ImprimirCabecalhoClassificacao();
}

void FormFieldLines::PrintClassLinesOfEvent(std::span<const TEventoUtilizado> shares, bool several) {
  const TEventoUtilizado& event = shares.front();
  std::ranges::for_each(shares, [&](const TEventoUtilizado& share) { Count(share); });
  if (!companyEvents_.PermiteRateio(termination_.company, event.code, event.structure)) {
    group_.PrintAsHeading(event.code, event.description);
    return;
  }

  context_.printer.SetColumns({std::to_string(event.code), event.description, "", ""});
  context_.printer.ImprimirSecao(Section::Heading);
  for (const TEventoUtilizado& share : shares) {
    PrintLine(share, {.text = NumberedCaption({share.classType, share.classCaption})}, !several);
  }
  if (several) group_.ImprimirSubtotal();
}

void FormFieldLines::Count(const TEventoUtilizado& event) {
  group_.Add(SideOf(event.type), event.value);
  totals_.AddPrinted(event.type, event.value);
}

void FormFieldLines::PrintLine(const TEventoUtilizado& event, Line line, bool bold,
                               const std::optional<LastLines>& last) {
  if (!context_.traits.itemised) return;

  const Side side = SideOf(event.type);
  if (ShowsBase(event.classification) && event.base != 0) line.base = FormatMoney(event.base);
  if (event.reference != 0 && !event.fromDifferences) {
    line.reference = GetReferEvent(event.referenceKind, event.reference, termination_.hours);
  }
  line.Show(side, event.value);

  Printer& printer = context_.printer;
  if (!printer.Fits({{Section::EventLine, 2}}) || (last && !FitsWithEnding(printer, *last))) {
    printer.EndPage();
    group_.ForgetHeader();
    group_.ImprimirCabecalhoClassificacao();
  }
  const std::string_view amountLabel = side == Side::Earnings ? "Etiqueta2" : "Etiqueta1";
  printer.Fill(line);
  printer.DefinirEstiloFonte(amountLabel, bold);
  printer.ImprimirSecao(Section::EventLine);
  printer.DefinirEstiloFonte(amountLabel, false);
}

}  // namespace folha::statement
