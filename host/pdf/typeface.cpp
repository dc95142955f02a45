#include "host/pdf/typeface.h"

#include <cairo-ft.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <string>

#include "platform/core/error.h"

namespace folha::host {
namespace {

/// The documents' font, then the faces that hold what it lacks: symbols, and Chinese, Japanese and Korean.
constexpr char kFamilies[] = "Liberation Sans,DejaVu Sans,Droid Sans Fallback";
/// Glyphs are measured at a size at which no rounding to device pixels shows.
constexpr double kMeasuringSize = 1000;
constexpr char32_t kReplacement = U'\uFFFD';

std::string Utf8(char32_t character) {
  std::string bytes(U8_MAX_LENGTH, '\0');
  std::int32_t size = 0;
  UBool failed = false;
  U8_APPEND(bytes.data(), size, U8_MAX_LENGTH, static_cast<UChar32>(character), failed);
  bytes.resize(failed ? 0 : static_cast<std::size_t>(size));
  return bytes;
}

bool Holds(FcPattern* font, char32_t character) {
  FcCharSet* characters = nullptr;
  return FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) == FcResultMatch &&
         FcCharSetHasChar(characters, character);
}

}  // namespace

Typeface::Typeface(bool bold, bool italic, MissingCharacter missing)
    : missing_(std::move(missing)), request_(FcNameParse(reinterpret_cast<const FcChar8*>(kFamilies))) {
  FcPatternAddInteger(request_.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(request_.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, request_.get(), FcMatchPattern);
  FcDefaultSubstitute(request_.get());
  FcResult result = FcResultNoMatch;
  installed_.reset(FcFontSort(nullptr, request_.get(), FcFalse, nullptr, &result));
  if (!installed_ || installed_->nfont == 0) throw Exception("Nenhuma fonte está instalada.");
  faces_.resize(static_cast<std::size_t>(installed_->nfont));
}

Typeface::~Typeface() = default;

double Typeface::Width(std::string_view text) {
  double width = 0;
  while (!text.empty()) width += Next(text).advance;
  return width;
}

void Typeface::Place(std::string_view text, double x, double y, double size, PlacedGlyphs& glyphs) {
  std::vector<cairo_glyph_t>* run = nullptr;
  cairo_font_face_t* runFace = nullptr;
  while (!text.empty()) {
    const Glyph& glyph = Next(text);
    if (glyph.face == nullptr) continue;
    if (glyph.face != runFace) {
      runFace = glyph.face;
      run = &glyphs[{runFace, size}];
    }
    run->push_back({glyph.index, x, y});
    x += glyph.advance * size;
  }
}

const Typeface::Glyph& Typeface::Next(std::string_view& text) {
  if (const auto code = static_cast<unsigned char>(text.front()); code < ascii_.size()) {
    // A tab or a line feed left inside a line takes the room of a space.
    if (!ascii_[code]) ascii_[code] = Measure(0, code < ' ' ? U' ' : code);
    text.remove_prefix(1);
    return *ascii_[code];
  }
  std::int32_t at = 0;
  UChar32 character = 0;
  U8_NEXT(text.data(), at, static_cast<std::int32_t>(text.size()), character);
  text.remove_prefix(static_cast<std::size_t>(at));
  if (character < 0) character = kReplacement;

  const auto [entry, isNew] = others_.try_emplace(static_cast<char32_t>(character));
  if (isNew) entry->second = Find(entry->first);
  return entry->second;
}

Typeface::Glyph Typeface::Find(char32_t character) {
  // Marks such as a zero-width space or an emoji's presentation selector only steer how others are drawn.
  if (u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) return {};

  for (std::size_t face = 0; face < faces_.size(); ++face) {
    if (Holds(installed_->fonts[face], character)) return Measure(face, character);
  }
  if (missing_) missing_(character);
  for (std::size_t face = 0; face < faces_.size(); ++face) {
    if (Holds(installed_->fonts[face], kReplacement)) return Measure(face, kReplacement);
  }
  return Measure(0, U'?');
}

Typeface::Glyph Typeface::Measure(std::size_t face, char32_t character) {
  Face& opened = Opened(face);
  const std::string bytes = Utf8(character);
  cairo_glyph_t glyph{};
  cairo_glyph_t* buffer = &glyph;
  int count = 1;
  cairo_scaled_font_text_to_glyphs(opened.metrics.get(), 0, 0, bytes.data(), static_cast<int>(bytes.size()),
                                   &buffer, &count, nullptr, nullptr, nullptr);
  cairo_text_extents_t extents{};
  cairo_scaled_font_glyph_extents(opened.metrics.get(), &glyph, 1, &extents);
  return {opened.face.get(), glyph.index, extents.x_advance / kMeasuringSize};
}

Typeface::Face& Typeface::Opened(std::size_t face) {
  std::optional<Face>& opened = faces_[face];
  if (opened) return *opened;

  // With the request's style: a face that has no bold of its own is made bold, or slanted, by Cairo.
  const std::unique_ptr<FcPattern, FreedBy<FcPatternDestroy>> prepared(
      FcFontRenderPrepare(nullptr, request_.get(), installed_->fonts[face]));
  opened.emplace();
  opened->face.reset(cairo_ft_font_face_create_for_pattern(prepared.get()));

  cairo_matrix_t size;
  cairo_matrix_init_scale(&size, kMeasuringSize, kMeasuringSize);
  cairo_matrix_t identity;
  cairo_matrix_init_identity(&identity);
  const std::unique_ptr<cairo_font_options_t, FreedBy<cairo_font_options_destroy>> options(
      cairo_font_options_create());
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  opened->metrics.reset(cairo_scaled_font_create(opened->face.get(), &size, &identity, options.get()));
  return *opened;
}

FontFamily::FontFamily(MissingCharacter missing) : missing_(std::move(missing)) {}

Typeface& FontFamily::Get(bool bold, bool italic) {
  std::unique_ptr<Typeface>& style = styles_[(bold ? 2 : 0) + (italic ? 1 : 0)];
  if (!style) {
    style = std::make_unique<Typeface>(bold, italic, [this](char32_t character) {
      if (told_.insert(character).second && missing_) missing_(character);
    });
  }
  return *style;
}

}  // namespace folha::host
