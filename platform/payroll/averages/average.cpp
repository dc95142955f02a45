/*
 * Turns the figures of an average into text: money through FormatMoney, minutes through
 * GetValueFormatted in the hour style that the caller asks for.
 */
#include "platform/payroll/averages/average.h"

#include "platform/core/number.h"
#include "platform/core/text.h"

namespace folha {

std::string TnMediaCompetencia::OriginalText(HourStyle style) const {
  return money ? FormatMoney(original) : GetValueFormatted(original, style);
}

std::string TnMediaCompetencia::CorrectedText(HourStyle style) const {
  return money ? FormatMoney(corrected) : GetValueFormatted(corrected, style);
}

std::string TnMediaCalculo::NotesText() const { return Join(notes, "\n"); }

}  // namespace folha
