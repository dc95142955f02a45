#pragma once

#include <string_view>

#include "platform/report/parameters.h"

namespace folha::term {

/// The layouts of `pExibir`.
enum class FormLayout {
  Compact = 1,    ///< Only the fields that have an amount.
  AllFields = 2,  ///< The mandatory fields too.
  Ruled = 3,      ///< The same, with the grid filled up by empty lines.
  Official = 4,   ///< The same without signatures, which belong to the attached terms.
};

/// What the user asked for in the parameter form.
struct TermOptions {
  bool HasFullGrid() const { return layout == FormLayout::Ruled || layout == FormLayout::Official; }
  bool HasSignatures() const { return layout < FormLayout::Official; }

  FormLayout layout = FormLayout::Official;
  int copies = 1;
  bool blank = false;
  bool hideZeros = false;
  bool log = false;
  bool separateOvertime = false;
  /// Gives each event of the earlier 13th salaries and of the overdue vacations a cell of its own.
  bool separateEvents = false;
  bool otherReferences = false;
  bool hundredths = false;
};

/// False also when the form lacks the parameter.
bool IsTicked(TnpqPowerParam& params, std::string_view name);

TermOptions ReadTermOptions(TnpqPowerParam& params, int defaultCopies);

}  // namespace folha::term
