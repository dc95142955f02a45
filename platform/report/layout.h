#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/definition.h"
#include "platform/report/image.h"
#include "platform/report/output.h"

namespace folha {

/// Gives the current text of one placeholder.
using TextSource = std::function<std::string()>;
/// Finds the source of a placeholder such as "C0" or "Step_1.DataAdm", shown by `format` if not empty.
using TextBinder = std::function<TextSource(std::string_view name, std::string_view format)>;

/// A layout object with what the run has changed in it.
class ReportObject {
 public:
  /// `image` is the picture that an image object shows, and null for any other.
  ReportObject(const LayoutObject& layout, const TextBinder& binder, const ReportImage* image);

  const LayoutObject& Definition() const { return layout_; }
  /// Replaces a label's text; placeholders in it are read when it prints.
  void SetCaption(std::string_view text);
  /// Adds the object, and the values that it shows, to a section being printed.
  void Render(PrintedSection& section) const;

  bool enabled = true;
  TextStyle style;

 private:
  struct Piece {
    std::string text;  ///< Literal text, or the placeholder's name.
    TextSource source;
  };

  void Parse(std::string_view text);

  const LayoutObject& layout_;
  const TextBinder& binder_;
  const ReportImage* image_;
  std::vector<Piece> pieces_;
  bool captionSet_ = false;
};

/// The sections of one report object.
class Layout {
 public:
  struct Section {
    const SectionDefinition* definition = nullptr;
    std::vector<ReportObject*> objects;
  };

  Layout(const ReportDefinition& definition, TextBinder binder, Condition::Reader reader);
  Layout(const Layout&) = delete;
  Layout& operator=(const Layout&) = delete;

  bool HasSection(int number) const { return sections_.contains(number); }
  /// The variant of a section that applies now, or null; throws for a number that the layout lacks.
  const Section* Find(int number) const;
  /// Every object of that name: the variants of a section may each have one.
  std::vector<ReportObject*> Named(std::string_view name);
  /// The picture of the image objects of that name, or null.
  ReportImage* Image(std::string_view name);
  /// The position of the first object of that name, or -1.
  int IndexOf(std::string_view name) const;

  /// Fills `printed` with the section's enabled objects as they stand now.
  void Render(const Section& section, PrintedSection& printed) const;

 private:
  TextBinder binder_;
  Condition::Reader reader_;
  std::deque<ReportObject> objects_;
  NameMap<std::vector<int>> positions_;
  NameMap<ReportImage> images_;
  std::map<int, std::vector<Section>> sections_;
};

}  // namespace folha
