/*
 * Prints the sections that show one termination's averages, testing before the larger blocks
 * whether what belongs together still fits on the page. Stored payments are read for the whole run
 * on the first lookup, and a calculated value stands in where none is stored. A class type's title
 * is held back until the first block under it prints; it and the event's header are then kept in
 * `headings_`, which further pages repeat. Sums build up in `sums_` as months print, and last
 * until `LimparMedias`.
 */
#include "plugins/termination_statement/average_view.h"

#include "platform/core/number.h"
#include "platform/payroll/event_kinds.h"
#include "plugins/termination_statement/queries.h"

namespace folha::statement {
namespace {

constexpr int kGridRows = 4;
constexpr int kFirstTextColumn = 9;
constexpr std::size_t kCorrectionText = 3;

}  // namespace

// Fills both cursors in one go, which is why the callers test `payments_` alone before using
// either of them.
void AveragePayments::CarregarEventosMedia() {
  const Selection& selection = context_.selection;
  const std::string withAverages = ProcedimentoComMedia("E.CODIGOPROCED");
  const SqlFragment terminations = FormatSql(
      sql::kTerminationsOfTheRun, {context_.options.source.TableSuffix(), selection.Employees("R")});
  const Values days{context_.months.first, context_.months.last};
  payments_ = selection.Read(FormatSql(sql::kAveragePayments, {terminations, withAverages}), days);
  // `FindKey` matches values by position, so the order here must stay that of `Termination::Key()`
  // followed by the event, and by the class type in the index below.
  payments_->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR;COMPLEMENTAR;CODIGOEVENTO");
  classPayments_ = selection.Read(FormatSql(sql::kAverageClassPayments, {terminations, withAverages}), days);
  classPayments_->SetIndexFieldNames(
      "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPLEMENTAR;CODIGOEVENTO;CODIGOPROFTIPOAULA");
}

bool AveragePayments::ByClassType(const Termination& termination) {
  if (!payments_) CarregarEventosMedia();
  // The key leaves event and class type open, so one stored row of whatever event makes this true.
  const ScopedRange ofTermination(*classPayments_, termination.Key());
  return !classPayments_->IsEmpty();
}

std::optional<double> AveragePayments::Of(const Termination& termination, int event) {
  if (!payments_) CarregarEventosMedia();
  Values key = termination.Key();
  key.emplace_back(event);
  // A stored zero is returned as 0, not as nothing, so it still takes precedence over the
  // calculated value.
  if (!payments_->FindKey(key)) return std::nullopt;
  return (*payments_)["ValorEvento"].AsFloat();
}

std::optional<double> AveragePayments::Of(const Termination& termination, int event, int classType) {
  if (!payments_) CarregarEventosMedia();
  Values key = termination.Key();
  key.emplace_back(event);
  key.emplace_back(classType);
  if (!classPayments_->FindKey(key)) return std::nullopt;
  return (*classPayments_)["ValorEvento"].AsFloat();
}

AverageView::AverageView(Context& context, const Termination& termination, AveragePayments& payments,
                         HoursHeader& hoursHeader, int periodCount)
    : context_(context),
      printer_(context.printer),
      termination_(termination),
      hoursHeader_(hoursHeader),
      periodCount_(periodCount),
      payments_(payments),
      grid_(printer_, [this] { printer_.ImprimirSecao(Section::GridLine); }) {}

// Besides looking up the amount, this changes the hours header through `ShowWageOf`, so the moment
// of the call decides what later pages show.
AverageView::Payment AverageView::CarregarDadosMedia(const TnMediaCalculo& average, bool ofClassType) {
  const std::optional<double> stored =
      ofClassType ? payments_.Of(termination_, average.receivingEvent, average.classType)
                  : payments_.Of(termination_, average.receivingEvent);
  // Only the stored amount is converted. The fallback is used as calculated, and is the class
  // type's share or the whole event's, as `ofClassType` asks.
  const double value = stored        ? context_.currency.ConverterMoeda(*stored)
                       : ofClassType ? average.classValue
                                     : average.eventValue;
  return {.value = value, .hourlyWage = ShowWageOf(average).hourly};
}

Wage AverageView::ShowWageOf(const TnMediaCalculo& average) {
  const Currency& currency = context_.currency;
  Wage wage = WageBehind(average, termination_.salaryType,
                         currency.ConverterMoeda(termination_.contractSalary), termination_.monthlyMinutes);
  // A lesson has a rate of its own, so for a class type the rounded hour value replaces both the
  // monthly and the hourly wage.
  if (average.classType > 0) {
    wage.monthly = wage.hourly = RoundValor(average.hourValue);
  }
  hoursHeader_.Show(wage);
  return wage;
}

std::vector<SectionCount> AverageView::Before(std::initializer_list<SectionCount> headings,
                                              std::initializer_list<SectionCount> grid) const {
  const int title = dueTitle_ ? 1 : 0;
  std::vector<SectionCount> group{{Section::Rule, title}, {Section::Title, title}};
  group.insert(group.end(), headings);
  group.insert(group.end(), grid);
  // Must match what `ImprimirTotalGeral` and the footer take up: with `totalAhead_` at 1, one gap,
  // two group headers and one footer; at 0 each count is zero.
  const SectionCount totalAhead[] = {{Section::Gap, totalAhead_},
                                     {Section::GroupHeader, 2 * totalAhead_},
                                     {Section::AverageFooter, totalAhead_}};
  group.insert(group.end(), std::begin(totalAhead), std::end(totalAhead));
  return group;
}

std::vector<SectionCount> AverageView::BeforeGrid(std::initializer_list<SectionCount> headings) const {
  return Before(headings, {{Section::AveragedEvent},
                           {Section::GridLine, kGridRows},
                           {Section::PeriodLine, periodCount_},
                           {Section::Rule}});
}

void AverageView::KeepRoomForEvent(int subtitles) {
  if (!printer_.Fits(BeforeGrid({{Section::Gap},
                                 {Section::ReceivingEvent},
                                 {Section::Subtitle, subtitles},
                                 {Section::AveragePeriod}}))) {
    printer_.EndPage();
  }
}

void AverageView::ClosePageUnlessFits(std::span<const SectionCount> group) {
  if (printer_.Fits(group)) return;
  // The page may be too full even for the rule, which is then left out rather than carried to the
  // next page.
  printer_.PrintIfFits(Section::Rule);
  printer_.EndPage();
}

void AverageView::PrintDueTitle() {
  if (!dueTitle_) return;
  // Opened before the rule and title print, so that both belong to the group, which stays open
  // until the caller has printed the block below and calls `EndTitle`.
  titled_.emplace(printer_.Owner().Report(), KeepRule{.head = kWholeGroup});
  printer_.Print(Section::Rule);
  printer_.SetColumns({*dueTitle_});
  printer_.Print(Section::Title);
  Heading(Section::Title, {{"C0", *dueTitle_}});
  dueTitle_.reset();
}

void AverageView::EndTitle() {
  if (!titled_) return;
  titled_->End();
  titled_.reset();
  ContinueUnderHeadings();
}

void AverageView::Heading(Section section, Variables values) {
  // The replaced heading is taken out and the new one goes last, so the order follows printing: an
  // event under a class type's title, or the title under the event.
  std::erase_if(headings_, [&](const Printed& heading) { return heading.section == section; });
  headings_.push_back({section, std::move(values)});
}

void AverageView::ContinueUnderHeadings() {
  if (continued_) continued_->End();
  continued_.reset();
  if (headings_.empty()) return;
  continued_.emplace(printer_.Owner().Report(), KeepRule{});
  for (const Printed& heading : headings_) {
    Variables kept;
    for (const auto& [name, text] : heading.values) {
      // Headings share variables with the lines being printed: C8 is the payment in the event's
      // header but a date in the period line. The current texts are put aside, and the heading's
      // are in place only while `SetContinuation` runs.
      kept.emplace_back(name, printer_.Owner().RepParam(name));
      printer_.Set(name, text);
    }
    printer_.SetContinuation(heading.section);
    for (const auto& [name, text] : kept) printer_.Set(name, text);
  }
}

void AverageView::EndEvent() {
  // With the title before the event, only the event goes and the title stays; with the title after
  // it, both go. If no header was printed, `find` gives the end and nothing is erased.
  const auto event = std::ranges::find(headings_, Section::ReceivingEvent, &Printed::section);
  // A class type's title under the event is the event's too.
  headings_.erase(event, headings_.end());
  ContinueUnderHeadings();
}

void AverageView::EndClassType() {
  headings_.clear();
  ContinueUnderHeadings();
}

void AverageView::PrintSubtitle(std::string_view text) {
  // Asks for two subtitles, this one and one more, so that the event header's own test for one
  // still finds its room after this has printed.
  KeepRoomForEvent(2);
  printer_.PrintText(Section::Subtitle, text);
}

void AverageView::ImprimirCabecalhoEvento(const TnMediaCalculo& average) {
  // Comes before `KeepRoomForEvent`, because it also sets the wage in the hours header, which a
  // page started there must already show.
  const std::string payment = FormatMoney(CarregarDadosMedia(average, byClassType_).value);
  LimparMedias();
  KeepRoomForEvent(1);
  PrintDueTitle();
  const std::string code = std::to_string(average.receivingEvent);
  const std::string kind = average.GetTipoMediaHoraExtFMT();
  // Set after `PrintDueTitle`, which writes the title into C0.
  printer_.SetColumns({code, average.receivingDescription, kind});
  printer_.Set("C8", payment);
  printer_.ImprimirSecao(Section::Gap);
  printer_.ImprimirSecao(Section::ReceivingEvent);
  Heading(Section::ReceivingEvent,
          {{"C0", code}, {"C1", Continued(average.receivingDescription)}, {"C2", kind}, {"C8", payment}});
  EndTitle();
  ContinueUnderHeadings();
}

void AverageView::ImprimirTituloTipoAula(const ClassType& classType) {
  dueTitle_ = ClassTypeTitle(classType);
}

void AverageView::ImprimirCabecalhoPeriodo(const TnMediaCalculo& average) {
  printer_.SetColumns({DateToStr(average.windowStart), DateToStr(average.windowEnd),
                       std::to_string(average.monthCount), std::to_string(average.monthsWithPay),
                       std::to_string(average.divisor), DateToStr(average.acquisitionStart)},
                      3);
  ClosePageUnlessFits(BeforeGrid({{Section::AveragePeriod}}));
  PrintDueTitle();
  printer_.ImprimirSecao(Section::AveragePeriod);
  EndTitle();
}

void AverageView::ImprimirCompetencias(const TnMediaCalculo& average) {
  const TRecMedia key = TRecMedia::Of(average);
  const bool corrected = average.texts[kCorrectionText] != TnMediaCalculo::kNoCorrection;
  for (MonthGrid& grid : BuildMonthGrids(average, sums_.PegarMediaAtual(key), termination_.hours)) {
    for (GridColumn& column : grid.columns) {
      // Only the column texts are blanked; the sums in the grid stay as they were built.
      if (!corrected) column.corrected.clear();
    }
    ImprimirDetalheMedia(average, grid);
    sums_.SomarTotalGeral(key);
  }
}

void AverageView::ImprimirDetalheMedia(const TnMediaCalculo& average, const MonthGrid& grid) {
  // Asks for less than the test in `ImprimirCabecalhoCompetencias`: when not even this much fits,
  // the page is closed with a rule; when only the whole grid does not, it ends without one.
  ClosePageUnlessFits(
      Before({}, {{Section::EventLine}, {Section::GridLine}, {Section::GroupHeader, kGridRows}}));
  ImprimirCabecalhoCompetencias(average);

  const auto total = [&](double sum, HoursText hours) {
    return average.InMoney() ? FormatMoney(sum) : hours(sum, termination_.hours);
  };
  grid_.Print(grid, {.monthsCaption = "Referência",
                     .factorsCaption = average.quotation,
                     .originalTotal = total(grid.sums.ValorOriginal, context_.traits.originalHours),
                     .correctedTotal = total(grid.sums.ValorCorrigido, context_.traits.correctedHours)});
}

void AverageView::ImprimirCabecalhoCompetencias(const TnMediaCalculo& average) {
  PreencherEventoMedia(average.averagedEvent);
  int column = kFirstTextColumn;
  for (const std::string& text : average.texts) {
    // The first text goes to C9, the next to C10 and so on; whichever equals `kNoCorrection`
    // leaves its column blank.
    printer_.SetColumns({text == TnMediaCalculo::kNoCorrection ? "" : text}, column++);
  }
  printer_.Set("C42", "Descrição");
  if (!printer_.Fits(BeforeGrid({}))) printer_.EndPage();
  printer_.ImprimirSecao(Section::AveragedEvent);
}

void AverageView::PreencherEventoMedia(int event) {
  printer_.SetColumns({FormatFloat("0000", event), context_.names.PegarDescricaoEvento(event)});
}

void AverageView::ImprimirTotalGeral(bool money) {
  // The footer that follows explains the totals, so it does not go to a page of its own.
  if (!printer_.Fits({{Section::Gap}, {Section::GroupHeader, 2}, {Section::AverageFooter}})) {
    // A new page starts with the total itself; the gap only separates it from a grid above.
    printer_.EndPage();
  } else {
    printer_.ImprimirSecao(Section::Gap);
  }
  grid_.PrintGrandTotal(sums_.TotalGeral(), money, termination_.hours);
}

void AverageView::ImprimirRodapeMedia(const TnMediaCalculo& average) {
  // The footer states the amount that its notes explain: a class type's share where they tell of one.
  const Payment payment = CarregarDadosMedia(average, byClassType_ || average.classType > 0);
  printer_.Enable("Etiqueta99", true);
  for (const char* label : {"Etiqueta92", "Etiqueta93", "Etiqueta97"}) {
    printer_.Enable(label, !average.InMoney());
  }

  // The averages come in the run's currency.
  const double withAverage = average.hourValue;
  const auto hourly = [&](double value) { return average.InMoney() ? "" : FormatMoney(value); };
  // For an hourly wage of 10.00 and an hour value of 12.50 the columns show 10.00, 2.50 and 12.50;
  // for an average in money all three are blank.
  printer_.SetColumns({hourly(payment.hourlyWage), hourly(withAverage - payment.hourlyWage),
                       hourly(withAverage), average.NotesText()},
                      1);
  printer_.Set("C8", FormatMoney(payment.value));
  if (!printer_.Fits({{Section::AverageFooter}})) printer_.ImprimirSecao(Section::Rule);
  printer_.ImprimirSecao(Section::AverageFooter);
  printer_.PrintIfFits(Section::Gap);

  // A lesson's rate must not head the pages of another class type.
  if (average.classType > 0) hoursHeader_.Show(CalcularValorHora(termination_, context_.currency));
}

}  // namespace folha::statement
