#include "host/pdf/typeface.h"

#include "platform/core/text.h"

namespace folha::host {
namespace {

constexpr char kFamily[] = "Liberation Sans";
/// Glyphs are measured at a size at which no rounding to device pixels shows.
constexpr double kMeasuringSize = 1000;
/// U+FDD0. Cairo turns down non-characters, and the font has nothing from here on.
constexpr std::string_view kFirstNonCharacter = "\xEF\xB7\x90";

}  // namespace

Typeface::Typeface(bool bold, bool italic)
    : face_(cairo_toy_font_face_create(kFamily, italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                                       bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL)) {
  cairo_matrix_t size;
  cairo_matrix_init_scale(&size, kMeasuringSize, kMeasuringSize);
  cairo_matrix_t identity;
  cairo_matrix_init_identity(&identity);
  const std::unique_ptr<cairo_font_options_t, CairoDeleter<cairo_font_options_destroy>> options(
      cairo_font_options_create());
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  metrics_.reset(cairo_scaled_font_create(face_.get(), &size, &identity, options.get()));
}

double Typeface::Width(std::string_view text) {
  double width = 0;
  while (!text.empty()) width += Next(text).advance;
  return width;
}

void Typeface::Place(std::string_view text, double x, double y, double size,
                     std::vector<cairo_glyph_t>& glyphs) {
  while (!text.empty()) {
    const Glyph& glyph = Next(text);
    glyphs.push_back({glyph.index, x, y});
    x += glyph.advance * size;
  }
}

const Typeface::Glyph& Typeface::Next(std::string_view& text) {
  if (const auto code = static_cast<unsigned char>(text.front()); code < ascii_.size()) {
    if (!ascii_[code]) ascii_[code] = Measure(code < ' ' ? " " : text.substr(0, 1));
    text.remove_prefix(1);
    return *ascii_[code];
  }
  const auto [entry, isNew] = others_.try_emplace(Substring(text, 0, 1));
  if (isNew) {
    entry->second =
        Measure(IsValidUtf8(entry->first) && entry->first < kFirstNonCharacter ? entry->first : "?");
  }
  text.remove_prefix(entry->first.size());
  return entry->second;
}

Typeface::Glyph Typeface::Measure(std::string_view character) const {
  cairo_glyph_t glyph{};
  cairo_glyph_t* buffer = &glyph;
  int count = 1;
  cairo_scaled_font_text_to_glyphs(metrics_.get(), 0, 0, character.data(), static_cast<int>(character.size()),
                                   &buffer, &count, nullptr, nullptr, nullptr);
  cairo_text_extents_t extents{};
  cairo_scaled_font_glyph_extents(metrics_.get(), &glyph, 1, &extents);
  return {glyph.index, extents.x_advance / kMeasuringSize};
}

Typeface& FontFamily::Get(bool bold, bool italic) {
  std::optional<Typeface>& style = styles_[(bold ? 2 : 0) + (italic ? 1 : 0)];
  if (!style) style.emplace(bold, italic);
  return *style;
}

}  // namespace folha::host
