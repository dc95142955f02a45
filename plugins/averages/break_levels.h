#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plugins/averages/main_row.h"
#include "plugins/averages/options.h"

namespace folha::averages {

/// The company, establishment and organisational units under which the walk stands.
class BreakLevels {
 public:
  /// Starts with the company and, if the user breaks by it, the establishment.
  BreakLevels(const MainRow& row, const Options& options);
  /// Adds the organisational levels that the user breaks by.
  void AddUnitLevels();

  /// Takes the current row's codes, and returns the outermost level that changed; on the first row, all have.
  std::optional<int> Advance();
  /// A line for each level under the company, each after a backslash and indented further than the last.
  std::string Title() const;

 private:
  struct Level {
    int number = 0;
    std::string label;
    std::optional<std::string> code;
    std::string description;
  };

  std::string CodeOf(int level) const;
  std::string DescriptionOf(int level, const std::string& code) const;

  const MainRow& row_;
  const Options& options_;
  std::vector<Level> levels_;
};

}  // namespace folha::averages
