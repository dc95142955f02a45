/*
 * Splits a text into paragraphs and looks for the line breaks that allow the largest font size in
 * the box. FitText tries the paragraphs unbroken first, then wraps them at ever smaller trial
 * sizes. The lines are views into the caller's text, which must outlive them.
 */
#include "host/pdf/text_fit.h"

#include <algorithm>

namespace folha::host {
namespace {

constexpr double kSmallestUnwrappedScale = 0.6;
constexpr double kShrinkStep = 0.92;
constexpr auto npos = std::string_view::npos;

std::vector<std::string_view> Paragraphs(std::string_view text) {
  // For a blank text npos + 1 is 0, which leaves one empty paragraph, so there is at least one
  // line.
  text = text.substr(0, text.find_last_not_of(" \r\n") + 1);
  std::vector<std::string_view> paragraphs;
  for (auto end = text.find('\n'); end != npos; end = text.find('\n')) {
    paragraphs.push_back(text.substr(0, end > 0 && text[end - 1] == '\r' ? end - 1 : end));
    text.remove_prefix(end + 1);
  }
  paragraphs.push_back(text);
  return paragraphs;
}

std::vector<std::string_view> Wrap(const std::vector<std::string_view>& paragraphs, double width,
                                   const TextMeasure& measure) {
  std::vector<std::string_view> lines;
  for (const std::string_view paragraph : paragraphs) {
    std::size_t start = 0;
    double used = 0;
    for (std::size_t end = 0; end < paragraph.size();) {
      const std::size_t next = std::min(paragraph.find(' ', end + 1), paragraph.size());
      used += measure(paragraph.substr(end, next - end));
      // A word wider than the line stays whole, as nothing precedes it to break after; LargestSize
      // then shrinks the text to fit it.
      if (used > width && end > start) {
        lines.push_back(paragraph.substr(start, end - start));
        start = end + 1;
        used = measure(paragraph.substr(start, next - start));
      }
      end = next;
    }
    lines.push_back(paragraph.substr(start));
  }
  return lines;
}

/// The largest size, up to `size`, at which the lines fit. A single line keeps the height it was given.
double LargestSize(const std::vector<std::string_view>& lines, double width, double height, double size,
                   const TextMeasure& measure) {
  for (const std::string_view line : lines) {
    // Widths grow in proportion to the size, so a line measuring 5 in a width of 40 gets size 8.
    if (const double needed = measure(line); needed * size > width) size = width / needed;
  }
  return lines.size() == 1 ? size
                           : std::min(size, height / (kLineSpacing * static_cast<double>(lines.size())));
}

}  // namespace

FittedText FitText(std::string_view text, double width, double height, double size, bool wrap,
                   const TextMeasure& measure) {
  FittedText best{Paragraphs(text)};
  best.size = LargestSize(best.lines, width, height, size, measure);
  // At size 10 without `wrap`, unbroken lines that fit at 7 are kept, but at 5 wrapping is tried.
  if (best.size >= (wrap ? size : size * kSmallestUnwrappedScale)) return best;

  const std::vector<std::string_view> paragraphs = best.lines;
  // No trial can give more than its own size, so the search ends once it reaches the best. A best
  // size of 0, from a box without width, skips it.
  for (double trial = size; trial > best.size && best.size > 0; trial *= kShrinkStep) {
    auto lines = Wrap(paragraphs, width / trial, measure);
    const double fitting = LargestSize(lines, width, height, trial, measure);
    if (fitting > best.size) best = {std::move(lines), fitting};
  }
  return best;
}

}  // namespace folha::host
