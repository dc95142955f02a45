#pragma once

#include <vector>

#include "platform/report/definition.h"

namespace folha::host {

/// The straight lines of a page. A table comes cell by cell; joined, each of its rules is one line.
class Rules {
 public:
  /// From one corner of the rectangle to the opposite one.
  void AddLine(const Rect& line);
  void AddBox(const Rect& box);

  /// The lines added so far, with those that touch or overlap joined; none is kept.
  std::vector<Rect> TakeJoined();

 private:
  /// A horizontal or vertical line: where it lies across its direction, and its two ends along it.
  struct Run {
    long across;
    long from;
    long to;

    auto operator<=>(const Run&) const = default;
  };

  static std::vector<Run> Join(std::vector<Run> runs);

  std::vector<Run> horizontal_;
  std::vector<Run> vertical_;
  std::vector<Rect> slanted_;
};

}  // namespace folha::host
