#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/date.h"
#include "platform/payroll/event_reference.h"

namespace folha {

/// One month of an average. Its values are money or minutes; a correction brings money up to date by the
/// union's index, and raises minutes by their premium.
struct TnMediaCompetencia {
  Date competence;  ///< The zero date for the days that a termination itself pays.
  bool used = false;
  bool money = false;
  double original = 0;
  double corrected = 0;
  double factor = 0;  ///< Of the index; 0 without one.

  std::string OriginalText(HourStyle style) const;
  std::string CorrectedText(HourStyle style) const;
};

/// One way of averaging one variable pay for one receiving event. The calculation uses the option that is
/// worth most to the employee, and discards the others.
struct TnMediaCalculo {
  /// The fourth text of an average that nothing corrects.
  static constexpr std::string_view kNoCorrection = "null";

  int receivingEvent = 0;
  std::string receivingDescription;
  int averagedEvent = 0;
  int classType = 0;  ///< A teacher's `CodigoProfTipoAula`, or 0.
  bool used = false;

  int monthCount = 0;     ///< The months that the rule looks at.
  int monthsWithPay = 0;  ///< The used months in which there was such pay.
  int divisor = 0;        ///< The used months.
  Date acquisitionStart;  ///< Of the vacation period paid; for other events, the start of the usual window.
  Date windowStart;
  Date windowEnd;
  std::vector<TnMediaCompetencia> months;
  std::string quotation;  ///< The name of the correction index.

  double monthlyWorth = 0;  ///< What it adds to the pay of a full month.
  double hourValue = 0;     ///< The hourly wage with the event's averages; for a class type, its lesson's.
  double classValue = 0;    ///< What the receiving event pays for this class type; without one, in all.
  double eventValue = 0;    ///< What the receiving event pays in all.

  /// The window's rule, who sets it, the months left out, the correction, the monthly average and its worth.
  std::array<std::string, 6> texts;
  /// The arithmetic, a line for each average behind the event.
  std::vector<std::string> notes;

  bool InMoney() const { return !months.empty() && months.front().money; }
  std::string GetTipoMediaHoraExtFMT() const { return InMoney() ? "Valores" : "Horas"; }
  /// The notes, a line each.
  std::string NotesText() const;
};

/// The options of one receiving event, by acquisition period, class type and averaged event.
using Averages = std::vector<TnMediaCalculo>;

}  // namespace folha
