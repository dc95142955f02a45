#pragma once

#include <string>
#include <string_view>

#include "platform/core/text.h"
#include "platform/data/data_set.h"

// The wording that the payslip and the termination statement share in their detail lines.

namespace folha {

/// The reference of an alimony that is no percentage.
inline constexpr std::string_view kFixedAlimonyText = "Vlr fixo";

/// "1 Dia", "2 Dias".
inline std::string DaysText(int days) { return std::to_string(days) + (days > 1 ? " Dias" : " Dia"); }

/// "1 - " and the formula of the current row of MEMORIACALCULO, numbered by its place among the visible rows.
inline std::string CalculationNoteText(const TnClientDataSet& note) {
  return Format("%d - %s", {note.RecNo(), ReplaceAll(note["DescFormula"].View(), "|", "")});
}

}  // namespace folha
