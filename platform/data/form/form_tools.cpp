/*
 * Places controls on a grid of equal columns, and gives a form the button that flips a calculation
 * switch.
 */
#include "platform/data/form/form_tools.h"

#include <algorithm>

namespace folha {

void TnControleColuna::Arrange(RecordForm& form) const {
  // The widest control of all lines sets every column: with widths 84 and 140 and a gap of 10,
  // cells start at 0, 150 and 300.
  int columnWidth = 0;
  for (const auto& line : lines) {
    for (const std::string_view name : line) {
      if (const Control* control = form.Find(name)) columnWidth = std::max(columnWidth, control->width);
    }
  }

  int tabOrder = firstTabOrder;
  int top = initialHeight;
  for (const auto& line : lines) {
    int left = 0;
    for (const std::string_view name : line) {
      if (Control* control = form.Find(name)) {
        // A control that shares a panel with others moves with that panel.
        while (control->parent && control->parent != &form.Body()) control = control->parent;
        control->align = Align::None;
        control->left = left;
        control->top = top;
        control->tabOrder = tabOrder++;
      }
      left += columnWidth + columnGap;
    }
    top += lineDistance;
  }
}

TnControleMemCalc::TnControleMemCalc(RecordForm& form) {
  // The action holds this object's address, so the object must live as long as the button can run.
  form.CreateToolButton({.name = "MemoriaCalculo", .caption = "Memória de Cálculo", .onExecute = [this] {
                           active_ = !active_;
                         }});
}

}  // namespace folha
