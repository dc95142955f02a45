#pragma once

#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/report_channel.h"
#include "platform/data/data_set.h"
#include "platform/report/definition.h"
#include "platform/report/layout.h"
#include "platform/report/output.h"
#include "platform/report/parameters.h"

namespace folha {

/// The root of the objects that cross the plug-in boundary, so that a plug-in can ask what it was given.
class TObject {
 public:
  virtual ~TObject();
};

/// A section's number, given as a report's own `enum class Section` or as an integer.
struct SectionNumber {
  constexpr SectionNumber(int number) : value(number) {}
  template <typename T>
  requires std::is_enum_v<T>
  constexpr SectionNumber(T section) : value(static_cast<int>(section)) {}

  int value;
};

/// The engine prints this section, where a definition has it, at the top of each page.
inline constexpr int kPageHeaderSection = 1;

struct SectionCount {
  SectionNumber section;
  int count = 1;
};

/// What of a group of sections shares one page: its first `head` sections, such as a heading with its
/// first lines; and its closing, such as a total, with the last `tail` sections printed before it. A group
/// taller than a page runs over pages as it must.
struct KeepRule {
  int head = 0;
  int tail = 0;
};

/// A head that holds all of a group on one page, where it fits on one.
inline constexpr int kWholeGroup = std::numeric_limits<int>::max();

/// The handlers that a report class may install. Its base class takes them off again when it is freed.
struct ReportEvents {
  /// Before the section is rendered with the variables as they stand.
  std::function<void(int section)> OnBeforeSection;
  /// Once the section is on its page, which for a section held back in a group comes later than its
  /// printing. May print further sections.
  std::function<void(int section)> OnAfterSection;
  /// Asked once per separator, counted from 0, for the query that lists the values of `column`.
  std::function<void(std::string_view column, SqlFragment& sql, int separator)> OnSQLSeparador;
  /// Asked for each key, with the parameters already set to it, whether it gets an output.
  std::function<void(bool& generate)> OnListaValueParamsSeparador;
};

/// The report object: one definition with its parameters, main queries, layout and place on the page.
class TnrwReport : public TObject, public ReportChannel {
 public:
  TnrwReport(const ReportDefinition& definition, Document& document);

  const ReportDefinition& Definition() const { return definition_; }
  Document& GetDocument() const { return document_; }

  TnpqPowerParam& GetParams() { return params_; }
  /// Puts `text` in place of the definition's query fragment `name` in this report's runs. Throws when the
  /// definition has no fragment of that name, for its queries would then lack what the report asks of them.
  void OverrideFragment(std::string_view name, std::string text);
  /// A main query's data set: closed while the form is filled, open while the report prints. Query 0 is
  /// the main data set, which stays closed and empty for a definition without queries.
  TnClientDataSet& GetQueries(int index);
  /// Runs the main queries with the parameters as they stand, the main data set keeping only the rows
  /// that hold `narrowing`, and starts on page 1.
  void BeginRun(const Filter& narrowing = {});

  /// False when the sections, each that many times, do not all fit on what is left of the page once the
  /// sections held back have found their place. The answer comes from placing them all on a sketch of the
  /// pages by the rule that places them for real.
  bool CanPrintSections(std::initializer_list<SectionCount> group) const;
  bool CanPrintSections(std::span<const SectionCount> group) const;
  /// Prints a section, on a new page if it does not fit. False when no variant of it applies.
  bool RepPrintSection(SectionNumber section);
  /// With true, the next section starts a new page; a section held back with it goes along.
  void SetCSLIsPageEnd(bool end) { pageEnd_ = end; }

  /// Opens a group: from here the engine holds sections back until it knows where the group lets them
  /// go, and starts a page before those that must share one when they would not fit on the current page.
  /// Groups may overlap; each one closes with `EndKeep` of the number returned (see `KeepTogether`).
  int BeginKeep(KeepRule rule);
  /// What the group prints from here on is its closing, which keeps its last sections with it.
  void BeginClosing(int keep);
  /// Closes the group, and places what no group holds back any longer.
  void EndKeep(int keep);
  /// Closes the group without placing anything: what it held waits for the next section or the end of the
  /// run. Cannot fail, so that a group may be abandoned while a failure unwinds.
  void AbandonKeep(int keep) noexcept;
  /// Renders the section now, with the variables as they stand, to head each further page onto which
  /// the rest of the innermost group runs, so that such a page says whose lines it continues. A further
  /// call adds a section under those given before.
  void SetContinuation(SectionNumber section);
  /// Places whatever is still held back; a run ends with it.
  void EndRun();
  /// Sets the number of the current page, as labels show it; the next page gets the one after.
  void SetPageNo(int number) { pageNo_ = number; }

  /// Whether the lines of a list are striped, and whether the next one is the shaded one.
  bool Zebrado() const { return zebrado_; }
  void SetZebrado(bool on) { zebrado_ = on; }
  void ShadeNextSection() { shadeNext_ = true; }

  /// Tests a condition over the parameters, the variables and the current rows.
  bool Holds(const Condition& condition) { return condition.Holds(Reader()); }

  Layout& GetLayout() { return layout_; }
  /// Null when the layout has no object of that name.
  ReportObject* LabelByName(std::string_view name);
  ReportImage* ImageByName(std::string_view name);
  /// Negative when the layout has no object of that name.
  int GetObjectNameIndex(std::string_view name) const { return layout_.IndexOf(name); }

  /// True when the user has cancelled.
  bool CSLShowProgress(int done, int total);

  void MsgConfigurar(Caption caption) override { caption_ = caption; }
  void MsgMensagem(MessageType type, std::string_view text) override;
  using MessageArea::MsgMensagem;
  void WriteFile(std::string_view name, std::string_view content) override;

  ReportEvents events;
  /// True while the engine goes through the keys of a split print.
  bool separating = false;

 private:
  /// Where the next section goes: the top of the open row and, between columns, the cell in it.
  struct Position {
    double top = 0;
    double rowHeight = 0;
    int column = 0;

    /// Takes the room of one section and returns it.
    Rect Take(const SectionDefinition& section, double pageWidth);
  };

  /// A section rendered with the variables of the moment of its printing, waiting for its place.
  struct HeldSection;
  /// What heads the further pages of a group.
  using Continuation = std::vector<HeldSection>;
  struct HeldSection {
    const SectionDefinition* definition = nullptr;
    PrintedSection printed;
    bool pageEndBefore = false;
    /// The groups that tie it to the section after it.
    int ties = 0;
    std::shared_ptr<const Continuation> continuation;
  };
  struct OpenKeep {
    int id = 0;
    KeepRule rule;
    int count = 0;  ///< Sections printed in the group so far.
    bool closing = false;
    long long first = 0;  ///< The serial of its first section.
    std::shared_ptr<const Continuation> continuation;
  };

  /// The pages on which sections are placed and printed.
  struct PrintedPages;
  /// A sketch of the pages, on which sections are placed to learn where they would go, and nothing prints.
  struct SketchedPages;

  TextSource Bind(std::string_view name, std::string_view format);
  Condition::Reader Reader();
  TnClientDataSet* QueryOf(std::string_view placeholder) const;
  bool Overflows(const Rect& room) const;
  /// Where a new page begins, under its header and, when given, the continuation of a group.
  Position FreshPage(const Continuation* continuation = nullptr) const;
  /// Whether the page being filled is no longer this report's to fill.
  bool PageLost() const { return pageSerial_ != document_.PageSerial(); }
  void StartPage(const Continuation* continuation = nullptr);
  void Place(const Layout::Section& section);
  void Render(const Layout::Section& section, PrintedSection& printed);
  void Emit(const SectionDefinition& section, PrintedSection& printed);
  void Hold(const Layout::Section& section);
  HeldSection& HeldAt(long long serial) { return held_[serial - heldFirst_]; }
  /// Whether a further section of an open group would be tied to the last held one.
  bool LastIsOpen() const;
  /// The length of the first run of held sections that their ties make share a page.
  std::size_t FirstRun(std::span<const HeldSection> held) const;
  void PlaceUntied();
  void PlaceRun(std::size_t count);
  /// The one rule by which sections find their page: a run of sections that must share a page goes to a new
  /// one together, unless it would not fit there either, and a section that does not fit begins a page.
  /// `put` places the run's section of that index where `pages` stands.
  template <typename Pages, typename Put>
  void Flow(Pages& pages, std::span<const HeldSection> run, Put put) const;
  bool RunFits(Position position, std::span<const HeldSection> run) const;

  const ReportDefinition& definition_;
  Document& document_;
  NameMap<std::string> fragments_;  ///< The definition's, as the report has overridden them.
  TnpqPowerParam params_;
  std::vector<std::unique_ptr<TnClientDataSet>> queries_;
  Layout layout_;
  Caption caption_ = legenda::kMensagem;
  PageSize paper_;
  Position position_;
  PrintedSection printed_;
  std::vector<HeldSection> held_;
  long long heldFirst_ = 0;  ///< The serial of the first held section.
  std::vector<OpenKeep> keeps_;
  int lastKeep_ = 0;
  bool startingPage_ = false;
  int pageSerial_ = 0;
  int pageNo_ = 0;
  bool pageEnd_ = true;
  bool zebrado_ = true;
  bool shadeNext_ = false;
};

/// Keeps a group of sections together for as long as it lives (see `KeepRule`).
class KeepTogether {
 public:
  KeepTogether(TnrwReport& report, KeepRule rule);
  /// Abandons a group that `End` did not close, as when a failure unwinds: what it held is placed with the
  /// next section or at the end of the run. Placing can fail, so it is `End` that places.
  ~KeepTogether();
  KeepTogether(const KeepTogether&) = delete;
  KeepTogether& operator=(const KeepTogether&) = delete;

  /// What is printed from here on closes the group.
  void Closing() { report_.BeginClosing(keep_); }
  /// Closes the group, and places what it no longer holds back.
  void End();

 private:
  TnrwReport& report_;
  int keep_;
  bool open_ = true;
};

}  // namespace folha
