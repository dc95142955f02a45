#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/message_area.h"
#include "platform/report/definition.h"
#include "platform/report/image.h"

namespace folha {

struct PageSize {
  double width = 0;
  double height = 0;
};

/// A layout object as it stands at the moment of printing.
struct PrintedObject {
  const LayoutObject* layout = nullptr;
  std::string text;
  TextStyle style;
  std::shared_ptr<const Bitmap> picture;
};

/// A variable or column that a section shows, or a caption that the report has set.
struct ShownValue {
  std::string name;
  std::string text;
};

/// Valid only during the call that hands it over.
struct PrintedSection {
  std::string_view report;
  int number = 0;
  int page = 0;        ///< Counted through the whole document.
  Rect rect;           ///< On the page.
  double stretch = 1;  ///< Widens its objects and the space between them, but not their letters.
  bool shaded = false;
  std::vector<PrintedObject> objects;
  std::vector<ShownValue> values;
};

/// Where the engine's work goes: a PDF, a trace, the terminal. Each takes what concerns it.
class ReportOutput {
 public:
  virtual ~ReportOutput() = default;

  /// What follows belongs to a separate document, the one of this separator key.
  virtual void BeginDocument(std::string_view /*key*/) {}
  virtual void BeginPage(PageSize /*size*/) {}
  virtual void Print(const PrintedSection& /*section*/) {}
  virtual void Post(Caption /*caption*/, MessageType /*type*/, std::string_view /*text*/) {}
  /// A whole file, from a report that generates files in place of pages.
  virtual void WriteFile(std::string_view /*name*/, std::string_view /*content*/) {}
};

/// The document of one print, which the definitions printed by name share with their caller.
class Document {
 public:
  explicit Document(ReportOutput& output) : output_(output) {}

  ReportOutput& Output() const { return output_; }

  /// Counts the pages from the first again.
  void Restart();
  void BeginDocument(std::string_view key);
  void BeginPage(PageSize size);
  /// The number of the page being filled.
  int Page() const { return page_; }
  /// Differs for every page ever begun, so that a report can tell whether its page is still the last.
  int PageSerial() const { return serial_; }

 private:
  ReportOutput& output_;
  int page_ = 0;
  int serial_ = 0;
};

}  // namespace folha
