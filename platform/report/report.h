#pragma once

#include <functional>
#include <initializer_list>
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

/// The handlers that a report class may install. Its base class takes them off again when it is freed.
struct ReportEvents {
  std::function<void(int section)> OnBeforeSection;
  /// May print further sections.
  std::function<void(int section)> OnAfterSection;
  /// Asked once per separator, counted from 0, for the query that lists the values of `column`.
  std::function<void(std::string_view column, std::string& sql, int separator)> OnSQLSeparador;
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
  /// A main query's data set: closed while the form is filled, open while the report prints. Query 0 is
  /// the main data set, which stays closed and empty for a definition without queries.
  TnClientDataSet& GetQueries(int index);
  /// Runs the main queries with the parameters as they stand, and starts on page 1.
  void BeginRun();

  /// False when the sections, each that many times, do not all fit on what is left of the page.
  bool CanPrintSections(std::initializer_list<SectionCount> group) const;
  bool CanPrintSections(std::span<const SectionCount> group) const;
  /// The same, on a page that has only its page header.
  bool FitOnANewPage(std::span<const SectionCount> group) const;
  /// Prints a section, on a new page if it does not fit. False when no variant of it applies.
  bool RepPrintSection(SectionNumber section);
  /// With true, the next section starts a new page.
  void SetCSLIsPageEnd(bool end) { pageEnd_ = end; }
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

  TextSource Bind(std::string_view name, std::string_view format);
  Condition::Reader Reader();
  TnClientDataSet* QueryOf(std::string_view placeholder) const;
  bool Fits(Position position, std::span<const SectionCount> group) const;
  bool NeedsNewPage() const;
  void StartPage();
  void Place(const Layout::Section& section);

  const ReportDefinition& definition_;
  Document& document_;
  TnpqPowerParam params_;
  std::vector<std::unique_ptr<TnClientDataSet>> queries_;
  Layout layout_;
  Caption caption_ = legenda::kMensagem;
  PageSize paper_;
  Position position_;
  PrintedSection printed_;
  int pageSerial_ = 0;
  int pageNo_ = 0;
  bool pageEnd_ = true;
  bool zebrado_ = true;
  bool shadeNext_ = false;
};

}  // namespace folha
