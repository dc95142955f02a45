#include "host/pdf/typeface.h"

#include <cairo-ft.h>
#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <atomic>
#include <string>

#include "platform/core/error.h"

namespace folha::host {
namespace {

/// The documents' font, then the faces that hold what it lacks: symbols, and Chinese and Japanese.
constexpr char kFamilies[] = "Liberation Sans,DejaVu Sans,Droid Sans Fallback";

/// The faces made for the scripts that those lack or hold only in part, in a design close to the
/// documents' font. Each draws every letter of its script that it has.
constexpr struct {
  UScriptCode script;
  std::string_view family;
} kScriptFaces[] = {
    {USCRIPT_HANGUL, "NanumGothic"},
    {USCRIPT_THAI, "Noto Sans Thai"},
    {USCRIPT_DEVANAGARI, "Noto Sans Devanagari"},
    {USCRIPT_ARABIC, "Noto Sans Arabic"},
    {USCRIPT_HEBREW, "Noto Sans Hebrew"},
};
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

bool IsFamily(FcPattern* font, std::string_view family) {
  FcChar8* name = nullptr;
  for (int index = 0; FcPatternGetString(font, FC_FAMILY, index, &name) == FcResultMatch; ++index) {
    if (family == reinterpret_cast<const char*>(name)) return true;
  }
  return false;
}

UScriptCode ScriptOf(char32_t character) {
  UErrorCode status = U_ZERO_ERROR;
  const UScriptCode script = uscript_getScript(static_cast<UChar32>(character), &status);
  return U_SUCCESS(status) ? script : USCRIPT_COMMON;
}

bool IsIgnorable(char32_t character) {
  return u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

/// A mark that the font places on, under or beside its letter, as a vowel sign or an accent.
bool IsMark(char32_t character) {
  const auto type = u_charType(static_cast<UChar32>(character));
  return type == U_NON_SPACING_MARK || type == U_COMBINING_SPACING_MARK || type == U_ENCLOSING_MARK;
}

bool IsRightToLeft(char32_t character) {
  switch (u_charDirection(static_cast<UChar32>(character))) {
    case U_RIGHT_TO_LEFT:
    case U_RIGHT_TO_LEFT_ARABIC:
    case U_RIGHT_TO_LEFT_EMBEDDING:
    case U_RIGHT_TO_LEFT_OVERRIDE:
    case U_RIGHT_TO_LEFT_ISOLATE: return true;
    default: return false;
  }
}

/// Calls `each` with every character of valid UTF-8 text and the offsets of its bytes.
template <typename Each>
void ForEachCharacter(std::string_view text, Each each) {
  const auto length = static_cast<std::int32_t>(text.size());
  for (std::int32_t at = 0; at < length;) {
    const std::int32_t start = at;
    UChar32 character = 0;
    U8_NEXT(text.data(), at, length, character);
    each(static_cast<char32_t>(character), start, at);
  }
}

/// The text as valid UTF-8, with a tab or a line feed left inside a line taking the room of a space.
std::string Drawable(std::string_view text) {
  std::string drawable;
  drawable.reserve(text.size());
  const auto length = static_cast<std::int32_t>(text.size());
  for (std::int32_t at = 0; at < length;) {
    UChar32 character = 0;
    U8_NEXT(text.data(), at, length, character);
    if (character < 0) character = kReplacement;
    if (character < ' ') character = ' ';
    drawable += Utf8(static_cast<char32_t>(character));
  }
  return drawable;
}

}  // namespace

Typeface::Typeface(bool bold, bool italic, MissingCharacter missing)
    : missing_(std::move(missing)),
      request_(FcNameParse(reinterpret_cast<const FcChar8*>(kFamilies))),
      buffer_(hb_buffer_create()) {
  FcPatternAddInteger(request_.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(request_.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, request_.get(), FcMatchPattern);
  FcDefaultSubstitute(request_.get());
  FcResult result = FcResultNoMatch;
  installed_.reset(FcFontSort(nullptr, request_.get(), FcFalse, nullptr, &result));
  if (!installed_ || installed_->nfont == 0) throw Exception("Nenhuma fonte está instalada.");
  faces_.resize(static_cast<std::size_t>(installed_->nfont));
  // The first face of each family is the one closest to the style asked for.
  for (const auto& [script, family] : kScriptFaces) {
    for (std::size_t face = 0; face < faces_.size(); ++face) {
      if (IsFamily(installed_->fonts[face], family)) {
        scriptFaces_.emplace(script, face);
        break;
      }
    }
  }
}

Typeface::~Typeface() = default;

double Typeface::Width(std::string_view text) {
  if (NeedsShaping(text)) return Shape(text).width;
  double width = 0;
  while (!text.empty()) width += Next(text).advance;
  return width;
}

void Typeface::Place(std::string_view text, double x, double y, double size, PlacedText& placed) {
  if (NeedsShaping(text)) {
    for (ShapedRun& run : Shape(text).runs) {
      for (cairo_glyph_t& glyph : run.glyphs) glyph = {glyph.index, x + glyph.x * size, y + glyph.y * size};
      run.size = size;
      placed.shaped.push_back(std::move(run));
    }
    return;
  }
  PlacedGlyphs& glyphs = placed.glyphs;
  std::vector<cairo_glyph_t>* run = nullptr;
  cairo_font_face_t* runFace = nullptr;
  while (!text.empty()) {
    const Glyph& glyph = Next(text);
    if (glyph.face == nullptr) continue;
    if (glyph.face != runFace) {
      runFace = glyph.face;
      run = &glyphs[{glyph.opened, size, runFace}];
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
  if (IsIgnorable(character)) return {};

  if (const auto face = FaceFor(character)) return Measure(*face, character);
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
  return {opened.face.get(), opened.opened, glyph.index, extents.x_advance / kMeasuringSize};
}

std::optional<std::size_t> Typeface::FaceFor(char32_t character) {
  if (const auto made = scriptFaces_.find(ScriptOf(character));
      made != scriptFaces_.end() && Holds(installed_->fonts[made->second], character)) {
    return made->second;
  }
  for (std::size_t face = 0; face < faces_.size(); ++face) {
    if (Holds(installed_->fonts[face], character)) return face;
  }
  return std::nullopt;
}

bool Typeface::NeedsShaping(std::string_view text) {
  // Below U+0300 each character is a letter or a sign of its own, written from left to right; from there
  // on UTF-8 leads with 0xCC or more.
  if (std::ranges::none_of(text, [](char byte) { return static_cast<unsigned char>(byte) >= 0xCC; })) {
    return false;
  }
  bool needed = false;
  ForEachCharacter(text, [&](char32_t character, std::int32_t, std::int32_t) {
    needed = needed || IsMark(character) || IsRightToLeft(character);
  });
  return needed;
}

std::int32_t Typeface::Characters::StartOf(std::size_t character, std::size_t lineLength) const {
  return character < list.size() ? list[character].start : static_cast<std::int32_t>(lineLength);
}

Typeface::Characters Typeface::FacesOf(std::string_view line) {
  // A mark or a sign of no script of its own stays with the face of the letter before it, where that face
  // has it, so that the font can place it.
  Characters characters;
  ForEachCharacter(line, [&](char32_t character, std::int32_t start, std::int32_t) {
    const std::optional<std::size_t> before =
        characters.list.empty() ? std::nullopt : characters.list.back().face;
    std::optional<std::size_t> face;
    const UScriptCode script = ScriptOf(character);
    if (before && IsIgnorable(character)) {
      face = before;
    } else if (before && (script == USCRIPT_COMMON || script == USCRIPT_INHERITED) &&
               Holds(installed_->fonts[*before], character)) {
      face = before;
    } else if (!IsIgnorable(character)) {
      face = FaceFor(character);
    } else {
      face = 0;
    }
    characters.rightToLeft = characters.rightToLeft || IsRightToLeft(character);
    characters.list.push_back({start, face});
    const auto code = static_cast<UChar32>(character);
    characters.utf16.append(U16_LENGTH(code) == 1 ? std::u16string{static_cast<char16_t>(code)}
                                                  : std::u16string{static_cast<char16_t>(U16_LEAD(code)),
                                                                   static_cast<char16_t>(U16_TRAIL(code))});
    characters.ofUnit.resize(characters.utf16.size(), characters.list.size() - 1);
  });
  characters.ofUnit.push_back(characters.list.size());
  return characters;
}

std::vector<Typeface::DirectedRun> Typeface::DirectedRuns(const Characters& characters) {
  if (!characters.rightToLeft) return {{0, characters.list.size(), false}};

  std::vector<DirectedRun> runs;
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<UBiDi, FreedBy<ubidi_close>> bidi(ubidi_open());
  ubidi_setPara(bidi.get(), characters.utf16.data(), static_cast<std::int32_t>(characters.utf16.size()),
                UBIDI_DEFAULT_LTR, nullptr, &status);
  const std::int32_t count = ubidi_countRuns(bidi.get(), &status);
  for (std::int32_t index = 0; U_SUCCESS(status) && index < count; ++index) {
    std::int32_t start = 0;
    std::int32_t length = 0;
    const UBiDiDirection direction = ubidi_getVisualRun(bidi.get(), index, &start, &length);
    runs.push_back({characters.ofUnit[static_cast<std::size_t>(start)],
                    characters.ofUnit[static_cast<std::size_t>(start + length)], direction == UBIDI_RTL});
  }
  if (U_FAILURE(status)) return {{0, characters.list.size(), true}};
  return runs;
}

Typeface::Shaped Typeface::Shape(std::string_view text) {
  const std::string line = Drawable(text);
  const Characters characters = FacesOf(line);

  Shaped shaped;
  for (const DirectedRun& run : DirectedRuns(characters)) {
    // A run of one face is shaped at a time; from right to left, the last of them stands leftmost.
    std::vector<std::pair<std::size_t, std::size_t>> pieces;
    for (std::size_t first = run.first; first < run.end;) {
      std::size_t end = first + 1;
      while (end < run.end && characters.list[end].face == characters.list[first].face) ++end;
      pieces.emplace_back(first, end);
      first = end;
    }
    if (run.rightToLeft) std::ranges::reverse(pieces);
    for (const auto& [first, end] : pieces) {
      ShapeRun(line, characters.StartOf(first, line.size()), characters.StartOf(end, line.size()),
               characters.list[first].face, run.rightToLeft, shaped);
    }
  }
  return shaped;
}

void Typeface::ShapeRun(std::string_view line, std::int32_t start, std::int32_t end,
                        std::optional<std::size_t> face, bool rightToLeft, Shaped& shaped) {
  const std::string_view text =
      line.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
  if (!face) {
    // Each character that no face holds is drawn, and read, as the replacement character.
    ForEachCharacter(text, [&](char32_t character, std::int32_t, std::int32_t) {
      const auto [entry, isNew] = others_.try_emplace(character);
      if (isNew) entry->second = Find(character);
      if (!entry->second.face) return;
      const std::string replacement = Utf8(kReplacement);
      shaped.runs.push_back({.face = entry->second.face,
                             .text = replacement,
                             .glyphs = {{entry->second.index, shaped.width, 0}},
                             .clusters = {{static_cast<int>(replacement.size()), 1}}});
      shaped.width += entry->second.advance;
    });
    return;
  }

  hb_buffer_t* buffer = buffer_.get();
  hb_buffer_clear_contents(buffer);
  hb_buffer_add_utf8(buffer, line.data(), static_cast<int>(line.size()), static_cast<unsigned>(start),
                     end - start);
  hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_buffer_guess_segment_properties(buffer);
  hb_buffer_set_flags(buffer, HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);

  hb_font_t* shaper = Shaper(*face);
  hb_shape(shaper, buffer, nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
  if (count == 0) return;

  ShapedRun run{.face = Opened(*face).face.get(), .text = std::string(text)};
  const double scale = 1 / Opened(*face).unitsPerEm;
  for (unsigned glyph = 0; glyph < count; ++glyph) {
    run.glyphs.push_back({infos[glyph].codepoint, shaped.width + positions[glyph].x_offset * scale,
                          -positions[glyph].y_offset * scale});
    shaped.width += positions[glyph].x_advance * scale;
  }
  if (rightToLeft) {
    // Readers of the PDF spread a run's text over its glyphs from left to right, as with any text, and turn a
    // run written from right to left around as they read it out: so its text goes in the order seen.
    std::u32string seen;
    ForEachCharacter(text, [&](char32_t character, std::int32_t, std::int32_t) { seen += character; });
    run.text.clear();
    for (auto character = seen.rbegin(); character != seen.rend(); ++character) run.text += Utf8(*character);
    run.clusters = {{static_cast<int>(run.text.size()), static_cast<int>(count)}};
  } else {
    // Each cluster runs from its own start to that of the next; the first starts with the text.
    for (unsigned glyph = 0; glyph < count; ++glyph) {
      if (glyph == 0 || infos[glyph].cluster != infos[glyph - 1].cluster) run.clusters.push_back({0, 0});
      ++run.clusters.back().num_glyphs;
    }
    unsigned from = static_cast<unsigned>(start);
    for (unsigned glyph = 0, cluster = 0; glyph < count; ++cluster) {
      glyph += static_cast<unsigned>(run.clusters[cluster].num_glyphs);
      const unsigned to = glyph < count ? infos[glyph].cluster : static_cast<unsigned>(end);
      run.clusters[cluster].num_bytes = static_cast<int>(to - from);
      from = to;
    }
  }
  shaped.runs.push_back(std::move(run));
}

hb_font_t* Typeface::Shaper(std::size_t face) {
  Face& opened = Opened(face);
  if (opened.shaper) return opened.shaper.get();

  FcChar8* file = nullptr;
  int index = 0;
  FcPatternGetString(installed_->fonts[face], FC_FILE, 0, &file);
  FcPatternGetInteger(installed_->fonts[face], FC_INDEX, 0, &index);
  const std::unique_ptr<hb_blob_t, FreedBy<hb_blob_destroy>> blob(
      hb_blob_create_from_file(file ? reinterpret_cast<const char*>(file) : ""));
  // The high bits of the index name an instance of a variable font, which the face takes apart.
  constexpr int kFaceBits = 0xFFFF;
  const std::unique_ptr<hb_face_t, FreedBy<hb_face_destroy>> shapes(
      hb_face_create(blob.get(), static_cast<unsigned>(index & kFaceBits)));
  opened.unitsPerEm = std::max(1U, hb_face_get_upem(shapes.get()));
  opened.shaper.reset(hb_font_create(shapes.get()));
  return opened.shaper.get();
}

Typeface::Face& Typeface::Opened(std::size_t face) {
  std::optional<Face>& opened = faces_[face];
  if (opened) return *opened;

  // With the request's style: a face that has no bold of its own is made bold, or slanted, by Cairo.
  const std::unique_ptr<FcPattern, FreedBy<FcPatternDestroy>> prepared(
      FcFontRenderPrepare(nullptr, request_.get(), installed_->fonts[face]));
  opened.emplace();
  opened->face.reset(cairo_ft_font_face_create_for_pattern(prepared.get()));
  static std::atomic<std::size_t> openedSoFar{0};
  opened->opened = openedSoFar++;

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
