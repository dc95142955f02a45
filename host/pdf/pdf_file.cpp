#include "host/pdf/pdf_file.h"

#include <cairo-pdf.h>

#include <algorithm>

#include "host/pdf/text_fit.h"
#include "platform/core/error.h"
#include "platform/core/value.h"

namespace folha::host {
namespace {

constexpr double kPointsPerMm = 72 / 25.4;
constexpr double kRuleWidth = 0.5;
constexpr double kDashes[] = {3, 2};
constexpr double kShade = 0.88;
constexpr double kStripe = 0.95;
constexpr double kPadding = 1 * kPointsPerMm;
constexpr double kCaptionHeight = 2.9 * kPointsPerMm;
constexpr TextStyle kCaptionStyle{.size = 6};
/// From the middle of a line down to its baseline, at font size 1.
constexpr double kBaselineDrop = 0.35;

Rect InPoints(const Rect& rect, double left = 0, double top = 0) {
  return {(left + rect.x) * kPointsPerMm, (top + rect.y) * kPointsPerMm, rect.width * kPointsPerMm,
          rect.height * kPointsPerMm};
}

double Indent(Alignment alignment, double spare) {
  if (alignment == Alignment::Left) return 0;
  return alignment == Alignment::Center ? spare / 2 : spare;
}

}  // namespace

PdfFile::PdfFile(PendingFile& file, FontFamily& fonts) : file_(file), fonts_(fonts) {
  const auto write = [](void* closure, const unsigned char* bytes, unsigned length) {
    auto& self = *static_cast<PdfFile*>(closure);
    try {
      self.file_.Write({reinterpret_cast<const char*>(bytes), length});
      return CAIRO_STATUS_SUCCESS;
    } catch (...) {
      self.writeFailure_ = std::current_exception();
      return CAIRO_STATUS_WRITE_ERROR;
    }
  };
  surface_.reset(cairo_pdf_surface_create_for_stream(write, this, 1, 1));
  cairo_pdf_surface_set_metadata(surface_.get(), CAIRO_PDF_METADATA_CREATOR, "Folha Reports");
  cairo_.reset(cairo_create(surface_.get()));
  cairo_set_line_width(cairo_.get(), kRuleWidth);
  cairo_set_line_cap(cairo_.get(), CAIRO_LINE_CAP_SQUARE);
  Check();
}

void PdfFile::BeginPage(PageSize size) {
  EndPage();
  cairo_pdf_surface_set_size(surface_.get(), size.width * kPointsPerMm, size.height * kPointsPerMm);
  pageOpen_ = true;
}

void PdfFile::Draw(const PrintedSection& section) {
  if (section.shaded) Fill(InPoints(section.rect), kStripe);
  for (const PrintedObject& object : section.objects) {
    Rect rect = object.layout->rect;
    rect.x *= section.stretch;
    rect.width *= section.stretch;
    DrawObject(object, InPoints(rect, section.rect.x, section.rect.y));
  }
}

void PdfFile::Finish() {
  EndPage();
  cairo_surface_finish(surface_.get());
  Check();
}

void PdfFile::DrawObject(const PrintedObject& object, const Rect& rect) {
  const LayoutObject& layout = *object.layout;
  if (layout.shaded) Fill(rect, kShade);
  if (layout.border) rules_.AddBox(rect);
  if (layout.kind == ObjectKind::Line) (layout.dashed ? dashedRules_ : rules_).AddLine(rect);
  if (object.picture) DrawPicture(object.picture, rect);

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
  if (text.find_first_not_of(' ') == std::string_view::npos || width <= 0 || style.size <= 0) return;

  Typeface& face = fonts_.Get(style.bold, style.italic);
  const auto measure = [&face](std::string_view line) { return face.Width(line); };
  const auto [lines, size] =
      FitText(text, width, std::max(rect.height, style.size), style.size, wrap, measure);
  const double lineHeight = size * kLineSpacing;
  const double spare = rect.height - lineHeight * static_cast<double>(lines.size());
  double middle = rect.y + (wrap ? std::min(spare / 2, kPadding / 2) : spare / 2) + lineHeight / 2;

  auto& glyphs = text_[{&face, size}];
  for (const std::string_view line : lines) {
    const double indent = Indent(style.alignment, width - measure(line) * size);
    face.Place(line, rect.x + kPadding + indent, middle + size * kBaselineDrop, size, glyphs);
    middle += lineHeight;
  }
}

void PdfFile::DrawPicture(const std::shared_ptr<const Bitmap>& picture, const Rect& rect) {
  // One surface for each picture, so that the file holds it once. Cairo only reads the pixels.
  Surface& surface = pictures_[picture];
  if (!surface) {
    auto* pixels = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(picture->pixels.data()));
    const int stride = picture->width * static_cast<int>(sizeof(std::uint32_t));
    surface.reset(cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_RGB24, picture->width,
                                                      picture->height, stride));
  }
  const double scale = std::min(rect.width / picture->width, rect.height / picture->height);
  cairo_t* cairo = cairo_.get();
  cairo_save(cairo);
  cairo_translate(cairo, rect.x + (rect.width - picture->width * scale) / 2,
                  rect.y + (rect.height - picture->height * scale) / 2);
  cairo_scale(cairo, scale, scale);
  cairo_set_source_surface(cairo, surface.get(), 0, 0);
  cairo_paint(cairo);
  cairo_restore(cairo);
}

void PdfFile::Fill(const Rect& rect, double grey) {
  cairo_t* cairo = cairo_.get();
  cairo_set_source_rgb(cairo, grey, grey, grey);
  cairo_rectangle(cairo, rect.x, rect.y, rect.width, rect.height);
  cairo_fill(cairo);
}

void PdfFile::Stroke(Rules& rules, std::span<const double> dashes) {
  cairo_t* cairo = cairo_.get();
  cairo_set_dash(cairo, dashes.data(), static_cast<int>(dashes.size()), 0);
  for (const Rect& line : rules.TakeJoined()) {
    cairo_move_to(cairo, line.x, line.y);
    cairo_line_to(cairo, line.x + line.width, line.y + line.height);
  }
  cairo_stroke(cairo);
}

void PdfFile::EndPage() {
  if (!std::exchange(pageOpen_, false)) return;
  cairo_t* cairo = cairo_.get();
  cairo_set_source_rgb(cairo, 0, 0, 0);
  Stroke(rules_, {});
  Stroke(dashedRules_, kDashes);
  for (const auto& [font, glyphs] : std::exchange(text_, {})) {
    cairo_set_font_face(cairo, font.first->Face());
    cairo_set_font_size(cairo, font.second);
    cairo_show_glyphs(cairo, glyphs.data(), static_cast<int>(glyphs.size()));
  }
  cairo_show_page(cairo);
  Check();
}

void PdfFile::Check() {
  if (writeFailure_) std::rethrow_exception(writeFailure_);
  for (const cairo_status_t status : {cairo_surface_status(surface_.get()), cairo_status(cairo_.get())}) {
    if (status == CAIRO_STATUS_SUCCESS) continue;
    throw Exception(Format("Não foi possível desenhar \"%s\": %s.",
                           {file_.Target().string(), cairo_status_to_string(status)}));
  }
}

}  // namespace folha::host
