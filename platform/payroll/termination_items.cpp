/*
 * Gathers amounts into the cells of a form field, merging those with equal text and kind unless
 * overtime is kept separate.
 */
#include "platform/payroll/termination_items.h"

#include <algorithm>

namespace folha {

std::size_t TRubricaItem::Armazenar(std::string_view text, double value, double reference,
                                    TTipoRubrica kind) {
  auto cell = std::ranges::find_if(subItems_, [&](const TSubItem& subItem) {
    return !separateOvertime && subItem.text == text && subItem.kind == kind;
  });
  if (cell == subItems_.end()) cell = subItems_.insert(cell, {.text = std::string(text), .kind = kind});

  cell->value += value;
  // Hours of 10 and 5 add up to 15; percentages of 50 and 50 stay 50.
  cell->reference = referenceKind == tipo_referencia::kPercentual ? reference : cell->reference + reference;
  return static_cast<std::size_t>(cell - subItems_.begin());
}

}  // namespace folha
