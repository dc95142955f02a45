#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/data/data_set.h"

namespace folha {

enum class ControlKind { Panel, Label, Edit, Choice, Link, Grid, Separator };
enum class Align { None, Top, Bottom, Left, Right, Client };

/// A value of a choice, and the text that stands for it.
struct ChoiceItem {
  std::string value;
  std::string text;
};

/// One element of a form. There are no windows: a control is the state that a window would show. Sizes
/// are pixels.
struct Control {
  ControlKind kind = ControlKind::Panel;
  std::string name;  ///< That of its field, else its caption.
  std::string caption;
  std::string hint;
  std::string text;  ///< What it shows; for a choice, the chosen value.
  std::string format;
  std::vector<ChoiceItem> choices;
  Align align = Align::None;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int tabOrder = 0;
  bool tabStop = true;
  bool enabled = true;
  bool visible = true;
  bool readOnly = false;
  bool rightJustified = false;
  Control* parent = nullptr;
  /// The rows that a grid shows.
  TnClientDataSet* rows = nullptr;
  /// Narrows, by an SQL condition, the rows that a link accepts.
  std::function<void(SqlFragment& filter)> onFilter;
};

/// A grid with rows of its own, held in memory.
class TnFraCtrlNDGrid {
 public:
  explicit TnFraCtrlNDGrid(const std::vector<FieldDef>& fields) : rows_(fields) {}

  TnClientDataSet& DataSet() { return rows_; }

 private:
  TnClientDataSet rows_;
};

}  // namespace folha
