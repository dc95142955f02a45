/*
 * Runs a report: opens its queries, then renders sections and lays them out on pages. A section is
 * printed at once unless a keep rule is open or others are still waiting; then it is rendered and
 * queued in held_, with ties that say which neighbours must share a page. Runs of tied sections
 * leave the queue in order once no open rule can tie more to them. Flow makes the page breaks for
 * real printing and for the dry run that answers whether sections still fit, so both agree.
 * BeginRun must come before printing, and EndRun empties the queue.
 */
#include "platform/report/report.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/core/environment.h"
#include "platform/core/number.h"
#include "platform/core/scope_exit.h"
#include "platform/report/query_text.h"

namespace folha {
namespace {

constexpr PageSize kPortrait{210, 297};
constexpr PageSize kLandscape{297, 210};
// Kept on all four sides, so portrait paper leaves 190 by 277 for the sections.
constexpr double kMargin = 10;
/// Heights that add up to the page exactly must fit, whatever their binary rounding.
constexpr double kTolerance = 1e-6;

// At least one data set is made, so GetQueries(0) works for a definition without queries.
std::vector<std::unique_ptr<TnClientDataSet>> ClosedDataSets(const ReportDefinition& definition) {
  std::vector<std::unique_ptr<TnClientDataSet>> dataSets(std::max<std::size_t>(definition.queries.size(), 1));
  std::ranges::generate(dataSets, [] { return std::make_unique<TnClientDataSet>(); });
  return dataSets;
}

// Without a dot, find gives npos and npos + 1 wraps to 0, so the whole name is returned.
std::string_view ColumnOf(std::string_view placeholder) {
  return placeholder.substr(placeholder.find('.') + 1);
}

std::string ShownText(const Value& value, std::string_view format) {
  if (value.IsNull()) return "";
  if (value.Type() == ValueType::Date || value.Type() == ValueType::DateTime) {
    if (value.AsDate().IsZero()) return "";
    return FormatDateTime(format.empty() ? "dd/mm/yyyy" : format, value.AsDateTime());
  }
  // A format makes the value be read as a number, whatever its own type.
  return format.empty() ? value.AsString() : FormatFloat(format, value.AsFloat());
}

/// A definition drawn for portrait paper may widen its objects to the paper's width.
double Stretch(const ReportDefinition& definition, PageSize paper) {
  // With stretching on, landscape paper gives 277 / 190, about 1.46, and portrait gives 1.
  return definition.stretch ? (paper.width - 2 * kMargin) / (kPortrait.width - 2 * kMargin) : 1;
}

}  // namespace

TObject::~TObject() = default;

// Returns the section's place and moves on. The height of the open row is added to top only when
// the next row starts, so sections side by side share one top. On portrait paper with two columns
// and height 20, the first three land at x 10, 105 and 10, the third 20 lower. A section of one
// column closes a row that is only partly filled.
Rect TnrwReport::Position::Take(const SectionDefinition& section, double pageWidth) {
  if (column == 0 || section.columns == 1) {
    top += std::exchange(rowHeight, 0);
    column = 0;
  }
  const double width = (pageWidth - 2 * kMargin) / section.columns;
  const Rect room{kMargin + column * width, kMargin + top, width, section.height};
  rowHeight = std::max(rowHeight, section.height);
  column = (column + 1) % section.columns;
  return room;
}

// The layout gets Bind and Reader as callbacks; both use queries_ and params_, which are therefore
// set up before it.
TnrwReport::TnrwReport(const ReportDefinition& definition, Document& document)
    : definition_(definition),
      document_(document),
      fragments_(definition.fragments),
      params_(definition.params),
      queries_(ClosedDataSets(definition)),
      layout_(definition, std::bind_front(&TnrwReport::Bind, this), Reader()),
      paper_(kPortrait) {}

// Replaces only a fragment that the definition has, so a misspelt name throws instead of being
// ignored. The change shows when BeginRun next expands the queries.
void TnrwReport::OverrideFragment(std::string_view name, std::string text) {
  const auto fragment = fragments_.find(name);
  if (fragment == fragments_.end()) {
    throw Exception(Format("A definição do relatório não tem o trecho de consulta \"%s\".", {name}));
  }
  fragment->second = std::move(text);
}

TnClientDataSet& TnrwReport::GetQueries(int index) {
  if (index < 0 || index >= std::ssize(queries_)) {
    throw Exception(Format("O relatório não tem a consulta %d.", {index}));
  }
  return *queries_[index];
}

void TnrwReport::BeginRun(const Filter& narrowing) {
  const TParams values = QueryValues(params_);
  for (std::size_t index = 0; const QueryDefinition& query : definition_.queries) {
    const bool main = index == 0;
    TnClientDataSet& dataSet = *queries_[index++];
    dataSet.SetCommandText(ExpandQuery(query.sql, fragments_, params_));
    dataSet.Open(values, main ? narrowing : Filter());
    // An earlier run may have left its own order and filter on the data set.
    dataSet.ClearFilter();
    dataSet.SetIndexFieldNames(query.index);
  }
  // Chosen after the queries are open, because a condition may name a query column.
  paper_ = definition_.landscape && Holds(*definition_.landscape) ? kLandscape : kPortrait;
  pageNo_ = 0;
  // Makes the first section start a page, which raises pageNo_ from 0 to 1.
  pageEnd_ = true;
  held_.clear();
  keeps_.clear();
}

// Null means that the name has no dot and so is no query column; a dot after an unknown query name
// throws.
TnClientDataSet* TnrwReport::QueryOf(std::string_view placeholder) const {
  const auto dot = placeholder.find('.');
  if (dot == std::string_view::npos) return nullptr;
  for (std::size_t index = 0; index < definition_.queries.size(); ++index) {
    if (SameText(definition_.queries[index].name, placeholder.substr(0, dot))) return queries_[index].get();
  }
  throw Exception(Format("O relatório não tem a consulta de [%s].", {placeholder}));
}

TextSource TnrwReport::Bind(std::string_view name, std::string_view format) {
  if (const TnClientDataSet* query = QueryOf(name)) {
    // The column is known only once the query has run.
    return [query, column = std::string(ColumnOf(name)), format = std::string(format),
            field = static_cast<const TField*>(nullptr)]() mutable {
      // Looked up at the first call and then reused by this label's later calls.
      if (!field) field = &query->FieldByName(column);
      return ShownText(field->GetValue(), format);
    };
  }
  // These names are tested before the parameters, so a parameter of the same name is not shown by
  // a label.
  if (SameText(name, "Page")) return [this] { return std::to_string(pageNo_); };
  if (SameText(name, "Today")) return [format = std::string(format)] { return ShownText(Now(), format); };
  if (SameText(name, "Title")) return [this] { return definition_.title; };

  // The lambdas keep a reference to the item, which later declarations do not move, and read its
  // text when called; a value set after binding is therefore shown.
  const TnpqParamItem& item = params_.DeclareVariable(name);
  if (format == "lines") return [&item] { return ReplaceAll(item.GetAsString(), "\\", "\n"); };
  return [&item] { return item.GetAsString(); };
}

Condition::Reader TnrwReport::Reader() {
  return [this](std::string_view name) {
    const TnClientDataSet* query = QueryOf(name);
    return query ? ShownText((*query)[ColumnOf(name)], "") : params_.GetValues(name);
  };
}

// On portrait paper the limit is 287: a section of height 20 fits at y 267 but not at 268.
bool TnrwReport::Overflows(const Rect& room) const {
  return room.y + room.height > paper_.height - kMargin + kTolerance;
}

// Computes where StartPage would leave the position, without printing. It must take the page
// header and the headings in the same order as StartPage, or the fit tests would differ from the
// real page.
TnrwReport::Position TnrwReport::FreshPage(const Continuation* continuation) const {
  Position fresh;
  if (const auto* header =
          layout_.HasSection(kPageHeaderSection) ? layout_.Find(kPageHeaderSection) : nullptr) {
    fresh.Take(*header->definition, paper_.width);
  }
  if (continuation) {
    for (const HeldSection& heading : *continuation) fresh.Take(*heading.definition, paper_.width);
  }
  return fresh;
}

struct TnrwReport::PrintedPages {
  TnrwReport& report;

  const Position& At() const { return report.position_; }
  bool Lost() const { return report.PageLost(); }
  void Begin(const Continuation* continuation) { report.StartPage(continuation); }
};

// Stands in for PrintedPages in Flow, but moves only its own position, so that a const method can
// try a layout. begun counts the pages it had to start.
struct TnrwReport::SketchedPages {
  const TnrwReport& report;
  Position at;
  bool lost = false;
  int begun = 0;

  const Position& At() const { return at; }
  bool Lost() const { return lost; }
  void Begin(const Continuation* continuation) {
    at = report.FreshPage(continuation);
    lost = false;
    ++begun;
  }
  void Put(const HeldSection& section) { at.Take(*section.definition, report.paper_.width); }
};

// Places a run, which must not be empty. A new page comes first if the current one is lost, if a
// section in the run asks for a page end, or if the run fits a fresh page but not this one. With
// 50 left, three sections of 20 move together; a run too long for a fresh page starts here and
// breaks where it must.
template <typename Pages, typename Put>
void TnrwReport::Flow(Pages& pages, std::span<const HeldSection> run, Put put) const {
  const Continuation* continuation = run.front().continuation.get();
  const bool pageEnd = std::ranges::any_of(run, &HeldSection::pageEndBefore);
  if (pages.Lost() || pageEnd || (!RunFits(pages.At(), run) && RunFits(FreshPage(continuation), run))) {
    pages.Begin(continuation);
  }
  for (std::size_t index = 0; index < run.size(); ++index) {
    // Tests on a copy of the position, as put is what moves the real one. A section taller than a
    // page is put on its new page all the same, so the loop goes on.
    if (Position trial = pages.At(); Overflows(trial.Take(*run[index].definition, paper_.width))) {
      pages.Begin(run[index].continuation.get());
    }
    put(index);
  }
}

bool TnrwReport::RunFits(Position position, std::span<const HeldSection> run) const {
  return std::ranges::none_of(
      run, [&](const HeldSection& held) { return Overflows(position.Take(*held.definition, paper_.width)); });
}

bool TnrwReport::CanPrintSections(std::initializer_list<SectionCount> group) const {
  return CanPrintSections(std::span(group.begin(), group.size()));
}

// Plays the held sections through Flow first, since they will be printed before the ones asked
// about. Numbers that the layout does not find add nothing, and an empty request fits.
bool TnrwReport::CanPrintSections(std::span<const SectionCount> group) const {
  SketchedPages sketch{.report = *this, .at = position_, .lost = PageLost()};
  const auto put = [&](std::span<const HeldSection> run) {
    Flow(sketch, run, [&](std::size_t index) { sketch.Put(run[index]); });
  };
  for (std::span<const HeldSection> rest(held_); !rest.empty();) {
    const std::size_t count = FirstRun(rest);
    put(rest.first(count));
    rest = rest.subspan(count);
  }
  // What is asked goes where the next section would: on a new page when the page is to end.
  if (sketch.Lost() || pageEnd_) sketch.Begin(nullptr);

  std::vector<HeldSection> asked;
  for (const auto& [number, count] : group) {
    const Layout::Section* section = layout_.Find(number.value);
    for (int copy = 0; section && copy < count; ++copy) asked.push_back({.definition = section->definition});
  }
  if (asked.empty()) return true;
  // Pages begun for the held sections or for a pending page end do not count against the request.
  sketch.begun = 0;
  put(asked);
  return sketch.begun == 0;
}

bool TnrwReport::RepPrintSection(SectionNumber number) {
  const Layout::Section* section = layout_.Find(number.value);
  if (!section) return false;
  // While sections wait, a new one must queue behind them even if no keep is open, or it would
  // overtake them. Sections printed while a page is starting skip the queue, since they belong to
  // that page.
  if (!startingPage_ && !(keeps_.empty() && held_.empty())) {
    Hold(*section);
    return true;
  }
  const HeldSection alone{.definition = section->definition, .pageEndBefore = pageEnd_};
  PrintedPages pages{*this};
  // Rendering waits until Flow has begun any new page, so the text sees the new page number.
  Flow(pages, {&alone, 1}, [&](std::size_t) { Place(*section); });
  return true;
}

int TnrwReport::BeginKeep(KeepRule rule) {
  keeps_.push_back({.id = ++lastKeep_, .rule = rule});
  return lastKeep_;
}

void TnrwReport::BeginClosing(int keep) {
  for (OpenKeep& open : keeps_) {
    if (open.id == keep) open.closing = true;
  }
}

// The keep must go first: while it is listed, LastIsOpen could still hold back the last run.
void TnrwReport::EndKeep(int keep) {
  AbandonKeep(keep);
  PlaceUntied();
}

// Prints nothing and cannot throw, so the KeepTogether destructor can call it during unwinding.
void TnrwReport::AbandonKeep(int keep) noexcept {
  std::erase_if(keeps_, [keep](const OpenKeep& open) { return open.id == keep; });
}

// Adds a heading to the innermost keep, to be repeated on pages that its later sections begin. It
// is rendered now, so it repeats the current data; this neither runs OnBeforeSection nor uses up
// shadeNext_.
void TnrwReport::SetContinuation(SectionNumber number) {
  const Layout::Section* section = layout_.Find(number.value);
  if (!section || keeps_.empty()) return;
  OpenKeep& keep = keeps_.back();
  // The list is copied before it grows, because sections already held share the old one and must
  // keep it unchanged.
  auto continuation = keep.continuation ? std::make_shared<Continuation>(*keep.continuation)
                                        : std::make_shared<Continuation>();
  HeldSection& heading = continuation->emplace_back();
  heading.definition = section->definition;
  heading.printed.report = definition_.DisplayName();
  heading.printed.number = number.value;
  heading.printed.stretch = Stretch(definition_, paper_);
  layout_.Render(*section, heading.printed);
  keep.continuation = std::move(continuation);
}

void TnrwReport::EndRun() {
  keeps_.clear();
  PlaceUntied();
}

// Queues a rendered section and updates the ties, where ties counts the reasons a section must
// stay with the one after it. With head 3, the second and third sections tie the pairs 1-2 and
// 2-3, and the fourth ties nothing. With tail 3, the fourth ties 3-4 and frees 1-2, so the last
// three stay together. Once a keep is closing, new sections are tied on without freeing earlier
// pairs.
void TnrwReport::Hold(const Layout::Section& section) {
  HeldSection& held = held_.emplace_back();
  held.definition = section.definition;
  held.pageEndBefore = std::exchange(pageEnd_, false);
  Render(section, held.printed);

  // Serials keep counting as sections leave the queue; heldFirst_ is that of the front one.
  const long long serial = heldFirst_ + std::ssize(held_) - 1;
  for (OpenKeep& keep : keeps_) {
    if (keep.count++ == 0) keep.first = serial;
    if (keep.count < 2) continue;
    if (keep.count <= keep.rule.head) ++HeldAt(serial - 1).ties;
    if (keep.closing && keep.rule.tail > 0) {
      ++HeldAt(serial - 1).ties;
    } else if (keep.rule.tail >= 2) {
      ++HeldAt(serial - 1).ties;
      // The pair that this section pushes out of the last lines is free again.
      if (keep.count > keep.rule.tail) --HeldAt(serial - keep.rule.tail).ties;
    }
  }
  // The innermost keep that has headings decides which are repeated.
  for (auto keep = keeps_.rbegin(); keep != keeps_.rend(); ++keep) {
    if (keep->continuation) {
      held.continuation = keep->continuation;
      break;
    }
  }
  PlaceUntied();
}

// True while the next section may still be tied to the last one. That section must then stay in
// the queue, because Hold raises the ties of its predecessor there.
bool TnrwReport::LastIsOpen() const {
  return std::ranges::any_of(keeps_, [](const OpenKeep& keep) {
    return keep.count > 0 && (keep.count < keep.rule.head || keep.rule.tail > 0);
  });
}

// Needs at least one section. The last one has no ties yet, which ends the loop: ties of 1, 1, 0,
// 0 give a run of 3.
std::size_t TnrwReport::FirstRun(std::span<const HeldSection> held) const {
  std::size_t last = 0;
  while (held[last].ties > 0) ++last;
  return last + 1;
}

void TnrwReport::PlaceUntied() {
  while (!held_.empty()) {
    const std::size_t count = FirstRun(held_);
    if (count == held_.size() && LastIsOpen()) return;
    PlaceRun(count);
  }
}

void TnrwReport::PlaceRun(std::size_t count) {
  // The run leaves the held sections first: what it prints in turn may hold sections of its own.
  const auto end = held_.begin() + static_cast<std::ptrdiff_t>(count);
  std::vector<HeldSection> run(std::make_move_iterator(held_.begin()), std::make_move_iterator(end));
  held_.erase(held_.begin(), end);
  // Keeps the serials in step with the shortened queue before any hook can hold another section.
  heldFirst_ += static_cast<long long>(count);
  PrintedPages pages{*this};
  Flow(pages, run, [&](std::size_t index) { Emit(*run[index].definition, run[index].printed); });
}

void TnrwReport::StartPage(const Continuation* continuation) {
  document_.BeginPage(paper_);
  pageSerial_ = document_.PageSerial();
  // Cleared before the header is placed; otherwise a section printed from a header hook would ask
  // for yet another page.
  pageEnd_ = false;
  position_ = {};
  ++pageNo_;
  if (layout_.HasSection(kPageHeaderSection)) {
    if (const Layout::Section* header = layout_.Find(kPageHeaderSection)) {
      const bool starting = std::exchange(startingPage_, true);
      const ScopeExit restore([&] { startingPage_ = starting; });
      Place(*header);
    }
  }
  if (continuation) {
    for (const HeldSection& heading : *continuation) {
      // Emit writes the page and place into what it prints, so the shared heading is copied and
      // stays ready for further pages.
      PrintedSection copy = heading.printed;
      Emit(*heading.definition, copy);
    }
  }
}

// The hook runs before the layout is rendered, so values it sets appear in this section. For a
// held section that is when it is queued, not when it is printed.
void TnrwReport::Render(const Layout::Section& section, PrintedSection& printed) {
  const int number = section.definition->number;
  if (events.OnBeforeSection) events.OnBeforeSection(number);

  printed.report = definition_.DisplayName();
  printed.number = number;
  printed.stretch = Stretch(definition_, paper_);
  printed.shaded = std::exchange(shadeNext_, false);
  layout_.Render(section, printed);
}

// Needs a page already begun. Taking the place moves position_, so the hook after printing sees
// the position past this section.
void TnrwReport::Emit(const SectionDefinition& section, PrintedSection& printed) {
  printed.page = document_.Page();
  printed.rect = position_.Take(section, paper_.width);
  document_.Output().Print(printed);

  if (events.OnAfterSection) events.OnAfterSection(section.number);
}

// printed_ is reused between sections. That works with hooks that print, because Render fills it
// after its hook and Emit has printed it before its own.
void TnrwReport::Place(const Layout::Section& section) {
  Render(section, printed_);
  Emit(*section.definition, printed_);
}

KeepTogether::KeepTogether(TnrwReport& report, KeepRule rule)
    : report_(report), keep_(report.BeginKeep(rule)) {}

// Without End, as when an exception leaves the scope, the rule is dropped but nothing is printed;
// the held sections wait for a later placing or EndRun.
KeepTogether::~KeepTogether() {
  if (open_) report_.AbandonKeep(keep_);
}

// open_ is cleared before the call, so a second End does nothing and the destructor does not drop
// the keep again.
void KeepTogether::End() {
  if (std::exchange(open_, false)) report_.EndKeep(keep_);
}

// Several labels may share a name; the first is returned, or null if there is none.
ReportObject* TnrwReport::LabelByName(std::string_view name) {
  const auto named = layout_.Named(name);
  return named.empty() ? nullptr : named.front();
}

ReportImage* TnrwReport::ImageByName(std::string_view name) { return layout_.Image(name); }

bool TnrwReport::CSLShowProgress(int done, int total) {
  return User().ShowProgress(definition_.title, done, total);
}

void TnrwReport::MsgMensagem(MessageType type, std::string_view text) {
  document_.Output().Post(caption_, type, text);
}

void TnrwReport::WriteFile(std::string_view name, std::string_view content) {
  document_.Output().WriteFile(name, content);
}

}  // namespace folha
