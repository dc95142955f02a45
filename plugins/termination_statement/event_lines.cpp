#include "plugins/termination_statement/event_lines.h"

#include <utility>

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
  const std::vector<const EventRow*> ends = GroupEnds(ordering);
  auto end = ends.begin();
  int current = kNoGroup;
  for (const EventRow& event : termination_.events) {
    if (const int group = GroupOf(event, ordering); HouveQuebraGrupo(current, group)) {
      group_.ImprimirSubtotal();
      group_.ForgetHeader();
      current = group;
    }
    if (!EventoImprimivel(event, ordering) || IsSkippedForTeacher(event)) continue;

    context_.main.GotoBookmark(event.row);
    if (end != ends.end() && &event == *end) {
      KeepWithEnding(1 + details.CountLines(termination_, event), ++end == ends.end());
    }
    ImprimirEvento(event, details);
  }
  group_.ImprimirSubtotal();
}

std::vector<const EventRow*> EventLines::GroupEnds(std::optional<Ordering> ordering) const {
  std::vector<const EventRow*> ends;
  if (!context_.traits.itemised || teacher_.mode != TeacherSplit::None) return ends;

  int current = kNoGroup;
  bool open = false;
  for (const EventRow& event : termination_.events) {
    if (ordering) {
      if (const int group = GroupOf(event, *ordering); HouveQuebraGrupo(current, group)) {
        current = group;
        open = false;
      }
    }
    const bool listed = ordering ? EventoImprimivel(event, *ordering) : NaoListado(event);
    if (!listed || !GetsLine(event, FiguresOf(event)) || IsTaxWorking(event.structure)) continue;
    if (!std::exchange(open, true)) ends.push_back(nullptr);
    ends.back() = &event;
  }
  return ends;
}

void EventLines::KeepWithEnding(int lines, bool end) {
  statement::KeepWithEnding(context_.printer, {.header = !group_.Headed(),
                                               .lines = lines,
                                               .totals = end,
                                               .rates = end ? CountBaseSalaryLines(context_, teacher_) : 0});
}

void EventLines::AddStoredTotals(std::optional<Ordering> ordering) {
  for (const EventRow& event : termination_.events) {
    if (!ordering || EventoImprimivel(event, *ordering)) {
      totals_.AddTotal(event.code, context_.currency.ConverterMoeda(event.value));
    }
  }
}

void EventLines::PrintUnlisted() {
  const std::vector<const EventRow*> ends = GroupEnds(std::nullopt);
  context_.printer.SetGroupCaption("Eventos Não Listados na Rescisão");
  for (const EventRow& event : termination_.events) {
    if (CountsTotals()) totals_.AddTotal(event.code, context_.currency.ConverterMoeda(event.value));
    if (!ends.empty() && &event == ends.back()) KeepWithEnding(1, true);
    if (!teacher_.DetalhaProfessorPorTipoAula() || !IsSkippedForTeacher(event)) {
      ImprimirEventoNaoListado(event);
    }
  }
  group_.ImprimirSubtotal();
}

bool EventLines::IsSkippedForTeacher(const EventRow& event) const {
  if (teacher_.mode == TeacherSplit::None) return false;
  // The totals of a statement by event are the termination's own, whether or not they were split.
  if (teacher_.DetalhaProfessorPorEvento() && event.code >= evento::kPrimeiroTotal) return false;
  return teacher_.LinesOf(event.code).empty();
}

bool EventLines::NaoListado(const EventRow& event) const {
  return formItems_ ? formItems_->NaoListado(event) : !event.homolognetCode;
}

EventLines::Figures EventLines::FiguresOf(const EventRow& event) const {
  if (!teacher_.DetalhaProfessorPorTipoAula()) {
    return {event.reference, context_.currency.ConverterMoeda(event.value)};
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

  if (GetsLine(event, figures)) {
    totals_.LerLinhaEvento(event);
    group_.Add(SideOf(event.type), figures.value);
    if (teacher_.DetalhaProfessorPorEvento() && context_.traits.itemised) {
      // The group's header and the event's heading go over with the event's first class line.
      context_.printer.KeepTogether({{Section::GroupHeader, group_.Headed() ? 0 : 1},
                                     {Section::Heading},
                                     {Section::EventLine},
                                     {Section::Separator}});
    }
    group_.ImprimirCabecalhoClassificacao();
    if (context_.traits.itemised && IsTaxWorking(event.structure)) return;

    if (teacher_.mode != TeacherSplit::None) {
      PrintClassLines(event, figures);
    } else if (context_.traits.itemised) {
      context_.printer.Fill(LineOf(event, !details.HasBeneficiaries(termination_, event)));
      context_.printer.ImprimirSecao(Section::EventLine);
      details.ImprimirLinhasPlanoSaude(termination_, event);
      details.ImprimirLinhasPensaoJudicial(termination_, event);
      details.ImprimirMemoriaCalculo(termination_, event);
    }
  }
  totals_.AddRemuneration(event, figures.value);
}

void EventLines::ImprimirEventoNaoListado(const EventRow& event) {
  const Figures figures = FiguresOf(event);
  const bool getsLine = GetsLine(event, figures);
  if (getsLine) totals_.LerLinhaEvento(event);

  if (getsLine && NaoListado(event)) {
    group_.ImprimirCabecalhoClassificacao();
    if (context_.traits.itemised && IsTaxWorking(event.structure)) return;

    group_.Add(SideOf(event.type), figures.value);
    totals_.AddPrinted(event.type, figures.value);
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
    line.Show(SideOf(event.type), context_.currency.ConverterMoeda(event.value));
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
  if (shares.empty()) return;

  context_.printer.SetColumns({std::to_string(event.code), event.description, "", ""});
  context_.printer.ImprimirSecao(Section::Heading);
  for (const ClassLine& share : shares) {
    PrintClassLine(event, figures, share, {.text = NumberedCaption(share.classType)});
  }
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
    line.Show(SideOf(event.type), share.value);
  }
  context_.printer.Fill(line);
  context_.printer.PrintItemised(Section::EventLine);
}

}  // namespace folha::statement
