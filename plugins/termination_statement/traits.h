#pragma once

#include <string>
#include <string_view>

#include "platform/payroll/event_reference.h"

namespace folha::statement {

/// Words a total of minutes at the end of a row of an average's grid.
using HoursText = std::string (*)(double minutes, HourStyle style);

std::string WholeMinutesAsTime(double minutes, HourStyle style);
std::string WholeMinutesAsReference(double minutes, HourStyle style);

/// All that sets the three reports apart, once they print. The defaults are the statement's.
struct StatementTraits {
  /// Prints the events one by one with their details and totals; a summary keeps to the demonstrations.
  bool itemised = true;
  std::string_view nightWorkCaption = "Adicional Noturno ";
  HoursText originalHours = GetValueFormatted;
  HoursText correctedHours = WholeMinutesAsTime;
  /// Without it, an overdue vacation's events count once for each receipt of that vacation.
  bool joinsReceiptSequence = true;
  bool alwaysSimulatedAverages = false;
};

inline constexpr StatementTraits kStatement{};

// The summary's night-work caption is "Adional Noturno ", misspelt and with its trailing space, as the
// application prints it; keep it.
inline constexpr StatementTraits kSummary{.itemised = false,
                                          .nightWorkCaption = "Adional Noturno ",
                                          .originalHours = WholeMinutesAsReference,
                                          .correctedHours = GetValueFormatted};

inline constexpr StatementTraits kSimulatedSummary{.itemised = false,
                                                   .nightWorkCaption = kSummary.nightWorkCaption,
                                                   .originalHours = WholeMinutesAsTime,
                                                   .joinsReceiptSequence = false,
                                                   .alwaysSimulatedAverages = true};

}  // namespace folha::statement
