#pragma once

#include <cairo.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace folha::host {

template <auto kDestroy>
struct CairoDeleter {
  void operator()(auto* object) const { kDestroy(object); }
};

/// One style of the documents' font, which remembers the glyph and the width of each character.
class Typeface {
 public:
  Typeface(bool bold, bool italic);

  cairo_font_face_t* Face() const { return face_.get(); }

  /// The width of a line at font size 1.
  double Width(std::string_view text);
  /// Adds the glyphs of a line whose baseline starts at (x, y).
  void Place(std::string_view text, double x, double y, double size, std::vector<cairo_glyph_t>& glyphs);

 private:
  struct Glyph {
    unsigned long index = 0;
    double advance = 0;
  };

  /// The glyph of the first character, which is taken off the text.
  const Glyph& Next(std::string_view& text);
  Glyph Measure(std::string_view character) const;

  std::unique_ptr<cairo_font_face_t, CairoDeleter<cairo_font_face_destroy>> face_;
  std::unique_ptr<cairo_scaled_font_t, CairoDeleter<cairo_scaled_font_destroy>> metrics_;
  std::array<std::optional<Glyph>, 128> ascii_;
  std::unordered_map<std::string, Glyph> others_;
};

/// The four styles, shared by all the documents of a print.
class FontFamily {
 public:
  Typeface& Get(bool bold, bool italic);

 private:
  std::array<std::optional<Typeface>, 4> styles_;
};

}  // namespace folha::host
