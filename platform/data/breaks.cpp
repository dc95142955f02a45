/*
 * Works as a stack of open groups: each row closes the groups whose keys no longer match, opens
 * new ones and adds its columns to every group then open.
 */
#include "platform/data/breaks.h"

#include <cstddef>
#include <utility>

namespace folha {
namespace {

struct OpenGroup {
  Value key;
  std::string caption;
  std::vector<double> totals;
};

}  // namespace

void TnQuebra::AddQuebra(std::string_view column, Caption caption) {
  levels_.push_back({std::string(column), std::move(caption)});
}

void TnQuebra::Percorrer(TnClientDataSet& rows) const {
  std::vector<OpenGroup> open;
  const auto closeDownTo = [&](std::size_t kept) {
    for (; open.size() > kept; open.pop_back()) {
      if (OnTotal) OnTotal(static_cast<int>(open.size()) - 1, open.back().caption, open.back().totals);
    }
  };

  for (const TnClientDataSet& row : rows) {
    // The first level that differs closes the levels inside it too, so an inner key that repeats
    // under a new outer one starts afresh.
    std::size_t level = 0;
    while (level < open.size() && open[level].key == row[levels_[level].column]) ++level;
    closeDownTo(level);

    for (; level < levels_.size(); ++level) {
      open.push_back(
          {row[levels_[level].column], levels_[level].caption(row), std::vector<double>(totalled_.size())});
      if (OnCabecalho) OnCabecalho(static_cast<int>(level), open.back().caption);
    }
    for (OpenGroup& group : open) {
      for (std::size_t i = 0; i < totalled_.size(); ++i) group.totals[i] += row[totalled_[i]].AsFloat();
    }
  }
  // The last groups have no following row to end them.
  closeDownTo(0);
}

}  // namespace folha
