#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace folha::host {

inline constexpr double kLineSpacing = 1.15;

struct FittedText {
  std::vector<std::string_view> lines;
  double size = 0;
};

/// The width of a line at font size 1.
using TextMeasure = std::function<double(std::string_view)>;

/// Breaks and shrinks a text until all of it lies inside a box. Without `wrap` it breaks at words only
/// when shrinking alone would make it hard to read. All lengths are in the unit of the font size.
FittedText FitText(std::string_view text, double width, double height, double size, bool wrap,
                   const TextMeasure& measure);

}  // namespace folha::host
