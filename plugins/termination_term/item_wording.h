#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/payroll/termination_items.h"
#include "plugins/termination_term/options.h"
#include "plugins/termination_term/termination.h"

namespace folha::term {

/// The texts of one termination's cells.
class ItemWording {
 public:
  ItemWording(const Termination& termination, const TermOptions& options)
      : termination_(termination), options_(options) {}

  /// The text under which an event is stored in a field: events with the same text share a cell.
  /// `period` is the acquisition period that an overdue vacation names.
  std::string MontarReferenciaRubrica(int field, const TermEvent& event, std::string_view period) const;
  /// The same for a blank form, with gaps to be filled in by hand.
  std::string BlankReference(int field) const;
  /// A cell's caption, starting with its number.
  std::string MontarDescricaoRubrica(const TRubricaItem& item, std::size_t index) const;

 private:
  std::string OtherReference(const TermEvent& event) const;
  std::string Caption(const TRubricaItem& item, const TSubItem& cell) const;
  std::string Caption13th(const TRubricaItem& item, const TSubItem& cell) const;
  bool ExisteDissidio() const { return !termination_.differences.empty(); }

  const Termination& termination_;
  const TermOptions& options_;
};

}  // namespace folha::term
