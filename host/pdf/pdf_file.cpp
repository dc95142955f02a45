/*
 * Turns printed sections, measured in millimetres, into page contents in points and passes them on
 * page by page. BeginPage must come before the first Draw, since the drawing methods add to the
 * current page without checking that there is one. Shades and pictures go into the page in the
 * order they come, while rules and text are gathered apart. Finish hands over the last page and
 * waits for the drawing to end.
 */
#include "host/pdf/pdf_file.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "host/pdf/text_fit.h"
#include "platform/core/text.h"

namespace folha::host {
namespace {

// 72 points and 25.4 millimetres to the inch: a width of 210 mm becomes about 595.3 points.
constexpr double kPointsPerMm = 72 / 25.4;
constexpr double kShade = 0.88;
constexpr double kStripe = 0.95;
constexpr double kPadding = 1 * kPointsPerMm;
constexpr double kCaptionHeight = 2.9 * kPointsPerMm;
constexpr TextStyle kCaptionStyle{.size = 6};
/// From the middle of a line down to its baseline, at font size 1.
constexpr double kBaselineDrop = 0.35;

// The offsets are in millimetres like the rectangle, and are added before the conversion.
Rect InPoints(const Rect& rect, double left = 0, double top = 0) {
  return {(left + rect.x) * kPointsPerMm, (top + rect.y) * kPointsPerMm, rect.width * kPointsPerMm,
          rect.height * kPointsPerMm};
}

double Indent(Alignment alignment, double spare) {
  if (alignment == Alignment::Left) return 0;
  return alignment == Alignment::Center ? spare / 2 : spare;
}

}  // namespace

PdfFile::PdfFile(PendingFile& file, FontFamily& fonts) : fonts_(fonts), drawer_(file) {}

void PdfFile::BeginPage(PageSize size) {
  EndPage();
  page_.emplace().size = {size.width * kPointsPerMm, size.height * kPointsPerMm};
}

void PdfFile::Draw(const PrintedSection& section) {
  // Added before the objects, so that their own shades and pictures lie over the stripe.
  if (section.shaded) page_->paints.push_back({InPoints(section.rect), kStripe});
  for (const PrintedObject& object : section.objects) {
    Rect rect = object.layout->rect;
    // Only the horizontal measures stretch. At 1.2, an object at 10 with a width of 50 moves to 12
    // and becomes 60 wide, while its height stays.
    rect.x *= section.stretch;
    rect.width *= section.stretch;
    DrawObject(object, InPoints(rect, section.rect.x, section.rect.y));
  }
}

void PdfFile::Finish() {
  EndPage();
  drawer_.Finish();
}

void PdfFile::DrawObject(const PrintedObject& object, const Rect& rect) {
  const LayoutObject& layout = *object.layout;
  if (layout.shaded) page_->paints.push_back({rect, kShade});
  if (layout.border) page_->rules.AddBox(rect);
  if (layout.kind == ObjectKind::Line) (layout.dashed ? page_->dashedRules : page_->rules).AddLine(rect);
  if (object.picture) page_->paints.push_back({.rect = rect, .picture = object.picture});

  // A caption takes its strip from the top, and the text is fitted into what remains below.
  Rect room = rect;
  if (!layout.caption.empty()) {
    DrawText(layout.caption, kCaptionStyle, {rect.x, rect.y, rect.width, kCaptionHeight}, false);
    room.y += kCaptionHeight;
    room.height -= kCaptionHeight;
  }
  TextStyle style = object.style;
  if (layout.maxSize) style.size = std::min(style.size, *layout.maxSize);
  DrawText(object.text, style, room, layout.wrap);
}

void PdfFile::DrawText(std::string_view text, const TextStyle& style, const Rect& rect, bool wrap) {
  const double width = rect.width - 2 * kPadding;
  // Blank text needs no glyphs, and a box no wider than its padding has no room to fit a line.
  if (text.find_first_not_of(' ') == std::string_view::npos || width <= 0 || style.size <= 0) return;

  // A name that arrives with its accents apart is printed, and measured, with them on their letters.
  std::string composed;
  // `composed` is declared outside this statement because `text` goes on pointing into it.
  if (!IsComposed(text)) text = composed = Composed(text);

  Typeface& face = fonts_.Get(style.bold, style.italic);
  const auto measure = [&face](std::string_view line) { return face.Width(line); };
  // A box lower than the font is treated as one font size high, so that its height alone does not
  // shrink the text.
  const auto [lines, size] =
      FitText(text, width, std::max(rect.height, style.size), style.size, wrap, measure);
  const double lineHeight = size * kLineSpacing;
  const double spare = rect.height - lineHeight * static_cast<double>(lines.size());
  // Unwrapped text is centred; wrapped text stays near the top, at most half the padding down. In
  // a box 20 high, one line of 12 leaves 8 spare: its middle lies at 4 + 6 = 10, or at about 1.4 +
  // 6 = 7.4 when wrapped. Text too tall gives a negative spare and overflows equally above and
  // below.
  double middle = rect.y + (wrap ? std::min(spare / 2, kPadding / 2) : spare / 2) + lineHeight / 2;

  for (const std::string_view line : lines) {
    // Widths are measured at font size 1, hence the factor.
    const double indent = Indent(style.alignment, width - measure(line) * size);
    const double x = rect.x + kPadding + indent;
    const double baseline = middle + size * kBaselineDrop;
    face.Place(line, x, baseline, size, page_->text);
    middle += lineHeight;
  }
}

void PdfFile::EndPage() {
  // Does nothing without a page, as before the first one. The exchange empties page_ before Add
  // runs, so a page is not handed over twice even if Add throws.
  if (page_) drawer_.Add(*std::exchange(page_, std::nullopt));
}

}  // namespace folha::host
