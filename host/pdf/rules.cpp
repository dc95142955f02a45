/*
 * Sorts lines into level, upright and slanted ones, holding the first two in whole grid steps so
 * that near-equal positions compare equal. Adding only collects; TakeJoined merges the runs, turns
 * them back into points and empties the lists.
 */
#include "host/pdf/rules.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace folha::host {
namespace {

/// Lines are compared on a grid too fine to see, so that rounding does not keep neighbours apart.
constexpr double kStepsPerPoint = 16;

long OnGrid(double points) { return std::lround(points * kStepsPerPoint); }
double InPoints(long steps) { return static_cast<double>(steps) / kStepsPerPoint; }

}  // namespace

void Rules::AddLine(const Rect& line) {
  // Ordering the ends allows a negative width or height, and Join relies on from <= to.
  const auto [left, right] = std::minmax({OnGrid(line.x), OnGrid(line.x + line.width)});
  const auto [top, bottom] = std::minmax({OnGrid(line.y), OnGrid(line.y + line.height)});
  if (top == bottom) {
    horizontal_.push_back({top, left, right});
  } else if (left == right) {
    vertical_.push_back({left, top, bottom});
  } else {
    slanted_.push_back(line);
  }
}

void Rules::AddBox(const Rect& box) {
  for (const double y : {box.y, box.y + box.height}) AddLine({box.x, y, box.width, 0});
  for (const double x : {box.x, box.x + box.width}) AddLine({x, box.y, 0, box.height});
}

std::vector<Rules::Run> Rules::Join(std::vector<Run> runs) {
  std::ranges::sort(runs);
  std::vector<Run> joined;
  for (const Run& run : runs) {
    // After sorting, only the last joined run can meet this one. Cells at 0–50 and 50–120 points
    // are steps 0–800 and 800–1920, and become 0–1920.
    if (!joined.empty() && joined.back().across == run.across && run.from <= joined.back().to) {
      // A run may lie inside the earlier one, whose end must not move back.
      joined.back().to = std::max(joined.back().to, run.to);
    } else {
      joined.push_back(run);
    }
  }
  return joined;
}

std::vector<Rect> Rules::TakeJoined() {
  std::vector<Rect> lines = std::exchange(slanted_, {});
  for (const auto& [y, left, right] : Join(std::exchange(horizontal_, {}))) {
    lines.push_back({InPoints(left), InPoints(y), InPoints(right - left), 0});
  }
  for (const auto& [x, top, bottom] : Join(std::exchange(vertical_, {}))) {
    lines.push_back({InPoints(x), InPoints(top), 0, InPoints(bottom - top)});
  }
  return lines;
}

}  // namespace folha::host
