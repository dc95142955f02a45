#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/text.h"
#include "platform/report/condition.h"

// A report definition as plain data. Lengths are millimetres and font sizes points.
// host/definitions/README.md describes the files from which the host fills it.

namespace folha {

enum class ParamType { Text, Integer, Decimal, Date, Boolean, Choice, CheckList, Codes, TextCodes };

struct Choice {
  std::string value;
  std::string caption;
};

/// The table in which a typed code must exist.
struct ParamLookup {
  std::string table;
  std::string column;
};

struct ParamDefinition {
  std::string name;
  std::string label;
  ParamType type = ParamType::Text;
  std::string defaultText;
  std::vector<Choice> choices;
  std::optional<int> min;
  std::optional<int> max;
  std::optional<ParamLookup> lookup;
  std::string separatorColumn;  ///< Not empty when the output can be split by this parameter.
  std::string periodStart;  ///< For the date that ends a period, the parameter of the date that starts it.
  bool required = false;
  bool optional = false;  ///< While it is blank, the report is told that there is no such parameter.
  bool enabled = true;
  bool hidden = false;  ///< Set by whoever opens the report, before its form is built.
};

struct QueryDefinition {
  std::string name;
  std::string sql;
  std::string index;  ///< In-memory index field names.
};

enum class Alignment { Left, Center, Right };

struct TextStyle {
  double size = 8;
  bool bold = false;
  bool italic = false;
  Alignment alignment = Alignment::Left;
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

enum class ObjectKind { Label, Box, Line, Image };

struct LayoutObject {
  ObjectKind kind = ObjectKind::Label;
  std::string name;
  Rect rect;  ///< Within its section; a line runs from one corner to the opposite one.
  std::string text;
  std::string caption;  ///< The small heading in the top corner of a form's box.
  TextStyle style;
  std::optional<double> maxSize;  ///< The largest font size drawn, however a report enlarges the label.
  bool wrap = false;
  bool border = false;
  bool dashed = false;
  bool shaded = false;
  Condition when;
};

struct SectionDefinition {
  int number = 0;
  Condition when;
  double height = 0;
  int columns = 1;  ///< With more than one, successive prints stand side by side.
  bool zebra = false;
  std::vector<LayoutObject> objects;
};

/// How the engine walks the main query of a definition that no plug-in serves.
struct Listing {
  std::vector<std::string> groupColumns;
  std::vector<int> header;
  std::vector<int> detail;
  std::vector<int> footer;
  std::vector<int> summary;
  std::optional<Condition> pagePerGroup;
  std::string copiesParam;
};

struct ReportDefinition {
  std::string name;
  std::string plugin;  ///< Empty when the engine prints it alone.
  std::string title;
  bool writesFolder = false;
  std::optional<Condition> landscape;
  bool stretch = false;  ///< Laid out for portrait, and widened to fill a landscape page.
  std::vector<ParamDefinition> params;
  std::vector<QueryDefinition> queries;
  NameMap<std::string> fragments;
  /// Of several with one number, the last whose condition holds is printed.
  std::vector<SectionDefinition> sections;
  Listing listing;

  /// The name under which its sections are traced.
  const std::string& DisplayName() const { return plugin.empty() ? name : plugin; }
};

}  // namespace folha
