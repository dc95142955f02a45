#include "plugins/termination_statement/event_lines.h"

#include "platform/core/number.h"
#include "platform/payroll/codes.h"

namespace folha::statement {
namespace {

/// An event of this group stays in the group before it.
constexpr int kNoGroup = 0;

int GroupOf(const EventRow& event, Ordering ordering) {
  return ordering == Ordering::FormField ? event.formField : event.classification;
}

bool HouveQuebraGrupo(int current, int next) { return next != current && next != kNoGroup; }

bool EventoImprimivel(const EventRow& event, Ordering ordering) {
  return GroupOf(event, ordering) !=
         (ordering == Ordering::FormField ? campo_trct::kNaoListar : classif_rescisao::kNaoListar);
}

bool IsTaxWorking(std::string_view structure) { return estrut::Contains(estrut::kApuracaoIrrf, structure); }

/// An informative amount pays nothing: it stands apart from the columns that make the totals.
bool IsInformative(int eventType) {
  return eventType == tipo_evento::kInformativo || eventType == tipo_evento::kProventoInformativo ||
         eventType == tipo_evento::kDescontoInformativo;
}

/// Writes the amount in its side's column or, for an informative event, beside its description.
void ShowAmount(Line& line, int eventType, double amount) {
  if (IsInformative(eventType)) {
    line.text += " (informativo: " + FormatMoney(amount) + ")";
  } else {
    line.Show(SideOf(eventType), amount);
  }
}

/// A rate holds for every class type alike, where hours are shared out among them.
bool IsRate(const EventRow& event) {
  return ShowsBase(event.classification) || estrut::Contains(estrut::kTaxasProfessor, event.structure);
}

}  // namespace

bool ShowsBase(int classification) {
  return classification >= classif_rescisao::kInss && classification <= classif_rescisao::kPensao;
}

EventLines::EventLines(Context& context, const Termination& termination, const TeacherDetail& teacher,
                       EmployeeTotals& totals, const FormItems* formItems)
    : context_(context),
      termination_(termination),
      teacher_(teacher),
      totals_(totals),
      formItems_(formItems),
      group_(context.printer) {}

void EventLines::ImprimirPorClassificacao(Ordering ordering, EventDetails& details) {
  int current = kNoGroup;
  std::optional<KeepTogether> group;
  OpenGroup(group);
  for (const EventRow& event : termination_.events) {
    if (const int next = GroupOf(event, ordering); HouveQuebraGrupo(current, next)) {
      CloseGroup(group);
      group_.ForgetHeader();
      OpenGroup(group);
      current = next;
    }
    if (!EventoImprimivel(event, ordering) || IsSkippedForTeacher(event)) continue;

    context_.main.GotoBookmark(event.row);
    ImprimirEvento(event, details);
  }
  CloseGroup(group);
}

void EventLines::OpenGroup(std::optional<KeepTogether>& group) {
  // A group's header goes with its first line, and its subtotal with its last.
  group.emplace(context_.printer.Owner().Report(), KeepRule{.head = 2, .tail = 1});
}

void EventLines::CloseGroup(std::optional<KeepTogether>& group) {
  group->Closing();
  group_.ImprimirSubtotal();
  group->End();
  group.reset();
}

void EventLines::AddStoredTotals(std::optional<Ordering> ordering) {
  for (const EventRow& event : termination_.events) {
    if (!ordering || EventoImprimivel(event, *ordering)) {
      totals_.AddTotal(event.code, context_.currency.ValueOf(event));
    }
  }
}

void EventLines::PrintUnlisted() {
  context_.printer.SetGroupCaption("Eventos Não Listados na Rescisão");
  std::optional<KeepTogether> group;
  OpenGroup(group);
  for (const EventRow& event : termination_.events) {
    if (CountsTotals()) totals_.AddTotal(event.code, context_.currency.ValueOf(event));
    if (!teacher_.DetalhaProfessorPorTipoAula() || !IsSkippedForTeacher(event)) {
      ImprimirEventoNaoListado(event);
    }
  }
  CloseGroup(group);
}

bool EventLines::IsSkippedForTeacher(const EventRow& event) const {
  // By event, the totals are the termination's own, and an event that no class type shares has a line of its
  // own; by class type, such an event follows the class types.
  if (!teacher_.DetalhaProfessorPorTipoAula()) return false;
  return teacher_.LinesOf(event.code).empty();
}

bool EventLines::InFgtsBlock(const EventRow& event) const {
  // A simulation's FGTS block lists its informative FGTS events, so they are not listed twice.
  return context_.options.source.simulated && event.classification == classif_rescisao::kFgts &&
         IsInformative(event.type);
}

bool EventLines::NaoListado(const EventRow& event) const {
  return formItems_ ? formItems_->NaoListado(event) : !event.homolognetCode;
}

EventLines::Figures EventLines::FiguresOf(const EventRow& event) const {
  if (!teacher_.DetalhaProfessorPorTipoAula()) {
    return {event.reference, context_.currency.ValueOf(event)};
  }
  const ClassLine share = teacher_.LinesOf(event.code).front();
  return {share.reference, share.value};
}

bool EventLines::GetsLine(const EventRow& event, Figures figures) const {
  return event.code < evento::kPrimeiroTotal && figures.value > 0 &&
         context_.options.ListsEventType(event.type);
}

void EventLines::ImprimirEvento(const EventRow& event, EventDetails& details) {
  const Figures figures = FiguresOf(event);
  if (CountsTotals()) totals_.AddTotal(event.code, figures.value);

  if (GetsLine(event, figures) && !InFgtsBlock(event)) {
    totals_.LerLinhaEvento(event);
    // An informative amount that only works out the income tax has no line to stand beside.
    if (IsInformative(event.type) && context_.traits.itemised && IsTaxWorking(event.structure)) return;
    if (!IsInformative(event.type)) {
      group_.Add(SideOf(event.type), figures.value);
      totals_.AddPrinted(event, figures.value);
    }
    group_.ImprimirCabecalhoClassificacao();
    if (context_.traits.itemised && IsTaxWorking(event.structure)) return;

    if (teacher_.mode != TeacherSplit::None) {
      PrintClassLines(event, figures);
    } else if (context_.traits.itemised) {
      // The event's line and its details share a page where they fit on one; a page that they run onto says
      // whose they are.
      KeepTogether withDetails = context_.printer.Keep({.head = kWholeGroup});
      context_.printer.Fill(LineOf(event, !details.HasBeneficiaries(termination_, event)));
      context_.printer.ImprimirSecao(Section::EventLine);
      context_.printer.ContinueWith(
          Section::EventLine, {"", "", "", "", std::to_string(event.code), Continued(event.description)});
      details.ImprimirLinhasPlanoSaude(termination_, event);
      details.ImprimirLinhasPensaoJudicial(termination_, event);
      details.ImprimirMemoriaCalculo(termination_, event);
      withDetails.End();
    }
  }
  totals_.AddRemuneration(event, figures.value);
}

void EventLines::ImprimirEventoNaoListado(const EventRow& event) {
  const Figures figures = FiguresOf(event);
  const bool getsLine = GetsLine(event, figures);
  if (getsLine) totals_.LerLinhaEvento(event);

  if (getsLine && NaoListado(event) && !InFgtsBlock(event)) {
    if (IsInformative(event.type) && context_.traits.itemised && IsTaxWorking(event.structure)) return;
    group_.ImprimirCabecalhoClassificacao();
    if (context_.traits.itemised && IsTaxWorking(event.structure)) return;

    if (!IsInformative(event.type)) {
      group_.Add(SideOf(event.type), figures.value);
      totals_.AddPrinted(event, figures.value);
    }
    if (teacher_.mode == TeacherSplit::None) {
      context_.printer.Fill(LineOf(event, true));
      context_.printer.ImprimirSecao(Section::EventLine);
    } else {
      PrintClassLines(event, figures);
      if (teacher_.DetalhaProfessorPorEvento()) group_.ImprimirSubtotal();
    }
  }
  totals_.AddRemuneration(event, figures.value);
}

Line EventLines::LineOf(const EventRow& event, bool withAmount) const {
  Line line{.code = std::to_string(event.code), .text = event.description};
  if (ShowsBase(event.classification)) line.base = FormatMoney(context_.currency.ConverterMoeda(event.base));
  if (withAmount) {
    if (event.reference != 0) {
      line.reference = GetReferEvent(event.referenceKind, event.reference, termination_.hours);
    }
    ShowAmount(line, event.type, context_.currency.ValueOf(event));
  }
  return line;
}

void EventLines::PrintClassLines(const EventRow& event, Figures figures) {
  if (teacher_.DetalhaProfessorPorEvento()) {
    ImprimirEventoProfPorEvento(event, figures);
  } else {
    ImprimirEventoProfPorTipoAula(event, figures);
  }
}

void EventLines::ImprimirEventoProfPorEvento(const EventRow& event, Figures figures) {
  const std::vector<ClassLine> shares = teacher_.LinesOf(event.code);
  if (shares.empty()) {
    // An event that no class type shares has its own line, or its amount would be lost from the columns.
    context_.printer.Fill(LineOf(event, true));
    context_.printer.PrintItemised(Section::EventLine);
    return;
  }

  // The event's heading and its class lines share a page where they fit on one; the heading heads again a
  // page that they run onto.
  KeepTogether withLines = context_.printer.Keep({.head = kWholeGroup});
  context_.printer.SetColumns({std::to_string(event.code), event.description, "", ""});
  context_.printer.ImprimirSecao(Section::Heading);
  context_.printer.ContinueWith(Section::Heading,
                                {std::to_string(event.code), Continued(event.description), "", ""});
  for (const ClassLine& share : shares) {
    PrintClassLine(event, figures, share, {.text = NumberedCaption(share.classType)});
  }
  withLines.End();
}

void EventLines::ImprimirEventoProfPorTipoAula(const EventRow& event, Figures figures) {
  PrintClassLine(event, figures, teacher_.LinesOf(event.code).front(),
                 {.code = std::to_string(event.code), .text = event.description});
}

void EventLines::PrintClassLine(const EventRow& event, Figures figures, const ClassLine& share, Line line) {
  if (share.value == 0) return;

  const Options& options = context_.options;
  if (ShowsBase(event.classification)) line.base = FormatMoney(share.base);
  if (!options.EhEventoPensaoJudicial(event.structure) && !options.EhEventoPlanoSaude(event.structure)) {
    if (figures.reference != 0) {
      line.reference = IsRate(event)
                           ? FormatFloat("#,##0.00 %", event.reference)
                           : GetReferEvent(event.referenceKind, share.reference, termination_.hours);
    }
    ShowAmount(line, event.type, share.value);
  }
  context_.printer.Fill(line);
  context_.printer.PrintItemised(Section::EventLine);
}

}  // namespace folha::statement
