#pragma once

#include "platform/payroll/event_reference.h"
#include "platform/report/base_dll.h"
#include "plugins/averages/traits.h"
#include "plugins/common/class_types.h"

namespace folha::averages {

// The break levels. Each organisational level is a break level of its own, from the first on.
inline constexpr int kCompanyLevel = 3;
inline constexpr int kEstablishmentLevel = 4;
inline constexpr int kFirstUnitLevel = 5;

/// What the user asked for.
struct Options {
  /// How every hour figure of the document is written.
  HourStyle Hours() const { return {.hundredths = hundredths, .rounded = true}; }

  int lastLevel = 0;       ///< The innermost break level.
  int unitLevels = 0;      ///< The levels to which a unit's code is cut; 0 leaves it whole.
  int pageBreakLevel = 0;  ///< A break at this level, or at an outer one, ends the page.
  bool byName = false;
  bool pagePerEmployee = false;
  bool showDiscarded = false;
  bool hundredths = false;
  TeacherSplit teachers = TeacherSplit::None;
};

Options ReadOptions(const TnrwBaseDll& report, const AveragesTraits& traits);

}  // namespace folha::averages
