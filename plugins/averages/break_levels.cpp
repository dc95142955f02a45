/*
 * Tracks where the walk stands among company, establishment and organisational units, and words
 * that place for the title. The constructor and AddUnitLevels fill levels_ from the outermost
 * inwards; Advance then compares the levels with the current row and stores new codes and
 * descriptions, which Title reads. Title therefore speaks of the row of the last Advance, even if
 * the data set has moved since.
 */
#include "plugins/averages/break_levels.h"

#include <utility>

#include "platform/core/text.h"
#include "platform/data/sql.h"
#include "platform/payroll/organisation.h"
#include "plugins/averages/queries.h"

namespace folha::averages {
namespace {

constexpr int kIndent = 3;
// A level is labelled as for its total; the title shows the label without its "Total da " or "Total do ".
constexpr std::size_t kTotalWords = std::string_view("Total da ").size();

/// Counts the organisational levels from 1.
constexpr int UnitDepth(int level) { return level - kEstablishmentLevel; }

}  // namespace

BreakLevels::BreakLevels(const MainRow& row, const Options& options) : row_(row), options_(options) {
  // The title leaves the company to the page header, so it needs no label.
  levels_.push_back({kCompanyLevel});
  if (options.lastLevel >= kEstablishmentLevel) levels_.push_back({kEstablishmentLevel, "Total da Filial: "});
}

// Adds nothing when lastLevel is 3 or 4. With lastLevel 7 and unitLevels 3 it adds levels 5, 6 and
// 7, labelled [1], [2] and [3]; with unitLevels 0, level 5 alone holds the whole code.
void BreakLevels::AddUnitLevels() {
  for (int level = kFirstUnitLevel; level <= options_.lastLevel; ++level) {
    levels_.push_back({level, options_.unitLevels == 0
                                  ? "Total do Organograma: "
                                  : Format("Total do Organograma[%d]: ", {UnitDepth(level)})});
  }
}

std::optional<int> BreakLevels::Advance() {
  std::optional<int> outermost;
  for (Level& level : levels_) {
    std::string code = CodeOf(level.number);
    // Once a level has changed, the inner ones are taken anew even if their codes are equal:
    // establishment 1 of another company is another establishment.
    if (!outermost && level.code && SameText(*level.code, code)) continue;

    outermost = outermost.value_or(level.number);
    level.description = DescriptionOf(level.number, code);
    level.code = std::move(code);
  }
  return outermost;
}

std::string BreakLevels::Title() const {
  std::string title;
  for (const Level& level : levels_) {
    if (level.number == kCompanyLevel) continue;
    // The establishment is indented by (4 - 3) * 3 = 3 spaces, the first unit level by 6.
    title += '\\' + std::string((level.number - kCompanyLevel) * kIndent, ' ') +
             level.label.substr(kTotalWords) + level.code.value_or("") + " - " + level.description;
  }
  return title;
}

std::string BreakLevels::CodeOf(int level) const {
  if (level == kCompanyLevel) return row_.company.AsString();
  if (level == kEstablishmentLevel) return row_.establishment.AsString();
  return options_.unitLevels == 0 ? row_.unit.AsString()
                                  : PontoIdenta(row_.unit.AsString(), UnitDepth(level));
}

std::string BreakLevels::DescriptionOf(int level, const std::string& code) const {
  if (level == kCompanyLevel) return row_.companyName.AsString();
  if (level == kEstablishmentLevel) return row_.establishmentName.AsString();
  return QueryValue(sql::kUnitDescription, {row_.company.GetValue(), row_.establishment.GetValue(), code})
      .AsString();
}

}  // namespace folha::averages
