/*
 * Runs the averages query once, on construction, and then walks its options, telling the view
 * which titles, period lines, month grids, totals and footers to print. Class types are walked
 * outside the events, inside them or not at all, as `mode_` says. Within an event the discarded
 * options of a pass come before the used ones. A `Pass` limits what one walk shows, and the flags
 * in `printed_` keep a title from repeating; each is cleared where its own stretch of the walk
 * begins.
 */
#include "plugins/termination_statement/averages_block.h"

#include <algorithm>
#include <utility>

#include "platform/payroll/codes.h"
#include "platform/payroll/termination_rules.h"
#include "plugins/termination_statement/queries.h"

namespace folha::statement {
namespace {

// As the `months` of `ImprimirMediasDescartadas`, lets through discarded options of every month
// count.
constexpr int kAnyMonthCount = 0;

AveragesRequest RequestFor(const Context& context, const Termination& termination) {
  const Source source = context.options.source;
  return {
      .type = termination.IsComplementary() ? tipo_calculo::kRescisaoComplementar : tipo_calculo::kRescisao,
      .start = CalcularDataInicialRescisao(termination.date, termination.admission),
      .end = termination.date,
      .payment = termination.payment,
      .company = termination.company,
      .contract = termination.contract,
      .complement = termination.complement,
      .simulated = context.traits.alwaysSimulatedAverages || source.simulated || source.reintegration,
      .quotation = context.currency.Quotation(),
      .hours = termination.hours};
}

}  // namespace

AveragesBlock::AveragesBlock(Context& context, const Termination& termination, AverageView& view,
                             const std::vector<int>& events, TeacherSplit mode)
    : context_(context),
      termination_(termination),
      view_(view),
      mode_(mode == TeacherSplit::None && view.PaysByClassType() ? TeacherSplit::ByClassType : mode) {
  // Tests `mode_`, not `mode`: a termination paid class type by class type turns None into
  // ByClassType in the initialiser.
  if (mode_ != TeacherSplit::None) classTypes_ = CarregarTiposAula(termination.company);

  AveragesByEvent result = context.averages.Executar(RequestFor(context, termination));
  for (const int event : events) {
    const auto options =
        result.find(TKeyMediaComparer::GetHashCode({termination.company, termination.contract, event}));
    // Events without options are dropped, so `events_` can be shorter than `events`, whose order
    // it keeps.
    if (options != result.end() && !options->second.empty()) events_.push_back(std::move(options->second));
  }
}

void AveragesBlock::ImprimirMedias() {
  const TMediasNaoUtilizadas choice = context_.options.discardedAverages;
  // A choice outside this range prints nothing at all, the closing note included.
  if (choice < TMediasNaoUtilizadas::mnuNenhuma ||
      choice > TMediasNaoUtilizadas::mnuMediaComCalculoComQuebra) {
    return;
  }

  if (mode_ == TeacherSplit::ByClassType) {
    view_.ShowClassPayments();
    for (const ClassType& classType : classTypes_) {
      if (ExisteMediaTipoAula(classType.code)) ImprimirMediasTipoAula(classType);
    }
  } else {
    // Class code 0 takes in all. With ByEvent, too, there is one walk here, and
    // `ImprimirBlocoMedias` goes through the class types under each event.
    ImprimirMediasTipoAula({});
  }

  if (events_.empty()) return;
  context_.printer.SetColumns({kUnusedMonthsNote});
  context_.printer.PrintIfFits(Section::Note);
}

bool AveragesBlock::ExisteMediaTipoAula(int classType) const {
  return std::ranges::any_of(events_, [&](const Averages& options) {
    return LocalizarMediaTipoAula(options, classType) != nullptr;
  });
}

std::vector<int> AveragesBlock::CarregarExcecoesMedia() const {
  std::vector<int> monthCounts;
  // The counts depend on the termination's labour union; with no rows, no discarded options are
  // shown.
  const Cursor rows = ExecutarSQL(sql::kExceptionMonthCounts, Values{termination_.labourUnion});
  for (const TnClientDataSet& row : *rows) monthCounts.push_back(row["MesesMedia"].AsInteger());
  return monthCounts;
}

bool AveragesBlock::WorksOutDiscarded() const {
  // Relies on the order of the enumerators. Below this choice, discarded options get only their
  // headings and period lines, with no grids, totals or footer.
  return context_.options.discardedAverages >= TMediasNaoUtilizadas::mnuMediaComCalculo;
}

void AveragesBlock::ImprimirMediasTipoAula(const ClassType& classType) {
  // A summary lists nothing under a teacher's class types, so its averages may start under their headings.
  if (!context_.printer.HoldsOnlyHeadings()) context_.printer.EndPage();
  printed_.classTypeTitle = false;

  if (context_.options.ListsDiscardedWithUsed()) {
    ImprimirBlocoMedias({.classType = classType, .used = true, .discarded = CarregarExcecoesMedia()});
  } else {
    ImprimirBlocoMedias({.classType = classType, .used = true});
    if (context_.options.discardedAverages != TMediasNaoUtilizadas::mnuNenhuma) {
      // One pass for each count: with 6 and 12 there are three in all, the used options first,
      // then the discarded ones of 6 months, then those of 12.
      for (const int months : CarregarExcecoesMedia()) {
        ImprimirBlocoMedias({.classType = classType, .discarded = {months}});
      }
    }
  }
  view_.EndClassType();
}

void AveragesBlock::ImprimirBlocoMedias(const Pass& pass) {
  printed_.discardedTitle = false;
  if (pass.used) context_.printer.PrintText(Section::Title, "Eventos de Médias");

  for (const Averages& options : events_) {
    printed_.eventTitle = false;
    if (mode_ != TeacherSplit::ByEvent) {
      ImprimirMediasEvento(options, pass);
    } else {
      for (const ClassType& classType : classTypes_) {
        ImprimirMediasEvento(options, {classType, pass.used, pass.discarded});
      }
    }
    view_.EndEvent();
  }
}

void AveragesBlock::ImprimirMediasEvento(const Averages& options, const Pass& pass) {
  const TnMediaCalculo* first = LocalizarMediaTipoAula(options, pass.classType.code);
  if (!first) return;

  // Cleared again for each class type, so with ByEvent it is `eventTitle` that keeps the used
  // options from repeating the event's header.
  printed_.eventHeader = printed_.discardedSubtitle = false;
  for (const int months : pass.discarded) ImprimirMediasDescartadas(options, pass, months);
  if (!pass.used) return;

  const std::vector<const TnMediaCalculo*> used = UsedAverages(options, pass.classType.code);
  // With a single grid, the titles already lead up to the grand total.
  view_.ReserveRoomForTotal(used.size() == 1);
  PrintUsedTitles(*first, pass);
  PrintUsed(options, pass.classType.code, used);
  view_.ReserveRoomForTotal(false);
}

std::vector<const TnMediaCalculo*> AveragesBlock::UsedAverages(const Averages& options, int classType) const {
  std::vector<const TnMediaCalculo*> used;
  for (const TnMediaCalculo& option : options) {
    if (option.used && IsOfClassType(option, classType) && !option.months.empty()) used.push_back(&option);
  }
  return used;
}

void AveragesBlock::ImprimirMediasDescartadas(const Averages& options, const Pass& pass, int months) {
  // Options of different month counts are alternatives, so each count has a total of its own.
  view_.LimparMedias();
  const bool totalEach = mode_ == TeacherSplit::ByEvent;
  std::vector<const TnMediaCalculo*> shown = DiscardedAverages(options, pass.classType.code);
  // With `months` at 12, options of 6 months go and those of 12 stay; with 0 none go.
  std::erase_if(shown, [&](const TnMediaCalculo* option) {
    return months != kAnyMonthCount && option->monthCount != months;
  });
  const TnMediaCalculo* previous = nullptr;
  for (const TnMediaCalculo* option : shown) {
    // Room is wanted only where a total follows: after each option with ByEvent, otherwise after
    // the last one.
    view_.ReserveRoomForTotal(WorksOutDiscarded() && (totalEach || option == shown.back()));
    ImprimirCabecalhoDescartadas(pass, *option);
    PrintPeriodIfNew(*option, previous);
    if (WorksOutDiscarded() && !option->months.empty()) {
      view_.ImprimirCompetencias(*option);
      if (totalEach) view_.ImprimirTotalGeral(option->InMoney());
    }
    previous = option;
  }
  view_.ReserveRoomForTotal(false);
  // Nothing shown leaves `previous` null, and a last option with divisor 0 gets neither the total
  // below nor the footer.
  if (!WorksOutDiscarded() || !previous || previous->divisor == 0) return;

  if (!totalEach) view_.ImprimirTotalGeral(previous->InMoney());
  PrintFooter(options, *previous, pass.classType.code);
}

void AveragesBlock::ImprimirCabecalhoDescartadas(const Pass& pass, const TnMediaCalculo& option) {
  Printer& printer = context_.printer;
  // Done on reaching the first option to print, so a month count that no option has gets no titled
  // page. `front()` has an element to read because this runs from a loop over `pass.discarded`.
  if (!pass.used && !std::exchange(printed_.discardedTitle, true)) {
    printer.EndPage();
    printer.PrintText(Section::Title, Format("%s - %d", {kDiscardedOptionsTitle, pass.discarded.front()}));
  }
  PrintEventHeaderOnce(option);
  if (pass.used && !std::exchange(printed_.discardedSubtitle, true)) {
    printer.SetColumns({kDiscardedOptionsTitle});
    printer.Print(Section::Subtitle);
  }
}

void AveragesBlock::PrintUsedTitles(const TnMediaCalculo& option, const Pass& pass) {
  if (context_.options.ListsDiscardedWithUsed()) view_.PrintSubtitle(kUsedOptionsTitle);

  if (mode_ == TeacherSplit::ByEvent) {
    if (!std::exchange(printed_.eventTitle, true)) PrintEventHeaderOnce(option);
    view_.ImprimirTituloTipoAula(pass.classType);
    return;
  }
  if (mode_ == TeacherSplit::ByClassType && !std::exchange(printed_.classTypeTitle, true)) {
    // The view holds this back until the first block under it prints, so it must be set before the
    // event header.
    view_.ImprimirTituloTipoAula(pass.classType);
  }
  PrintEventHeaderOnce(option);
}

void AveragesBlock::PrintUsed(const Averages& options, int classType,
                              const std::vector<const TnMediaCalculo*>& used) {
  view_.LimparMedias();
  const TnMediaCalculo* previous = nullptr;
  for (const TnMediaCalculo* option : used) {
    view_.ReserveRoomForTotal(option == used.back());
    // Must precede the period line, which may start a page that shows the wage.
    view_.ShowWageOf(*option);
    PrintPeriodIfNew(*option, previous);
    view_.ImprimirCompetencias(*option);
    previous = option;
  }
  view_.ReserveRoomForTotal(false);
  // Null when no used option has months; total and footer are then left out.
  if (!previous) return;

  view_.ImprimirTotalGeral(previous->InMoney());
  PrintFooter(options, *previous, classType);
}

void AveragesBlock::PrintEventHeaderOnce(const TnMediaCalculo& option) {
  if (!std::exchange(printed_.eventHeader, true)) view_.ImprimirCabecalhoEvento(option);
}

void AveragesBlock::PrintPeriodIfNew(const TnMediaCalculo& option, const TnMediaCalculo* previous) {
  // Options with divisors 12, 12 and 6 and the same acquisition start get two period lines, above
  // the first and the third.
  if (!previous || previous->divisor != option.divisor ||
      previous->acquisitionStart != option.acquisitionStart) {
    view_.ImprimirCabecalhoPeriodo(option);
  }
}

void AveragesBlock::PrintFooter(const Averages& options, const TnMediaCalculo& last, int classType) {
  // By class type the footer tells of that class type's first used average, even below discarded
  // options; if it has none, no footer prints.
  const TnMediaCalculo* shown = mode_ == TeacherSplit::None ? &last : FirstUsedAverage(options, classType);
  if (shown) view_.ImprimirRodapeMedia(*shown);
}

}  // namespace folha::statement
