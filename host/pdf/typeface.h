#pragma once

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <hb.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace folha::host {

/// The deleter of an object of Cairo, fontconfig, HarfBuzz or ICU, which each free by a function of their
/// own.
template <auto kDestroy>
struct FreedBy {
  void operator()(auto* object) const { kDestroy(object); }
};

/// A face at a size, ordered by when the face was opened, so that a page is drawn alike in every run.
struct DrawnFont {
  std::size_t opened = 0;  ///< How many faces this process had opened before it.
  double size = 0;
  cairo_font_face_t* face = nullptr;

  bool operator<(const DrawnFont& other) const {
    return opened != other.opened ? opened < other.opened : size < other.size;
  }
};

/// The glyphs of a page by face and size, so that each run of them is drawn in one call.
using PlacedGlyphs = std::map<DrawnFont, std::vector<cairo_glyph_t>>;

/// Glyphs that were shaped together from a piece of text, with that text, so that a reader of the PDF finds
/// it as it was written, whatever the glyphs' order. Each cluster pairs bytes of the text with glyphs.
struct ShapedRun {
  cairo_font_face_t* face = nullptr;
  double size = 0;
  std::string text;
  std::vector<cairo_glyph_t> glyphs;
  std::vector<cairo_text_cluster_t> clusters;
};

/// What a page shows of text.
struct PlacedText {
  PlacedGlyphs glyphs;
  std::vector<ShapedRun> shaped;
};

/// Told of each character that no installed face can draw, which is printed as U+FFFD instead.
using MissingCharacter = std::function<void(char32_t)>;

/// One style of the documents' font, which remembers the glyph and the width of each character. A
/// character that the main face lacks is drawn from the face made for its script, else from the first
/// installed face that has it. A line that holds marks placed by the font, or text written from right to
/// left, is shaped as a whole; any other is drawn a character at a time. Texts are taken in their composed
/// form (IsComposed).
class Typeface {
 public:
  Typeface(bool bold, bool italic, MissingCharacter missing);
  ~Typeface();
  Typeface(const Typeface&) = delete;
  Typeface& operator=(const Typeface&) = delete;

  /// The width of a line at font size 1.
  double Width(std::string_view text);
  /// Adds the glyphs of a line whose baseline starts at (x, y).
  void Place(std::string_view text, double x, double y, double size, PlacedText& placed);

 private:
  /// Nothing is drawn for a glyph without a face, such as that of a zero-width space.
  struct Glyph {
    cairo_font_face_t* face = nullptr;
    std::size_t opened = 0;  ///< Its face's DrawnFont::opened.
    unsigned long index = 0;
    double advance = 0;
  };

  /// An installed face, opened on first use; its shaper too.
  struct Face {
    std::unique_ptr<cairo_font_face_t, FreedBy<cairo_font_face_destroy>> face;
    std::unique_ptr<cairo_scaled_font_t, FreedBy<cairo_scaled_font_destroy>> metrics;
    std::unique_ptr<hb_font_t, FreedBy<hb_font_destroy>> shaper;
    double unitsPerEm = 1;
    std::size_t opened = 0;
  };

  /// A shaped line at font size 1, its first glyph's origin at 0.
  struct Shaped {
    std::vector<ShapedRun> runs;
    double width = 0;
  };

  /// The glyph of the first character, which is taken off the text.
  const Glyph& Next(std::string_view& text);
  Glyph Find(char32_t character);
  Glyph Measure(std::size_t face, char32_t character);
  Face& Opened(std::size_t face);
  hb_font_t* Shaper(std::size_t face);

  /// Whether the line needs more than a glyph for each character.
  static bool NeedsShaping(std::string_view text);
  Shaped Shape(std::string_view text);

  /// A line's characters, each with the face that draws it, and the line in UTF-16 for the direction rules.
  struct Characters {
    struct Character {
      std::int32_t start = 0;  ///< Its first byte in the line.
      std::optional<std::size_t> face;
    };
    std::vector<Character> list;
    std::u16string utf16;
    /// For each UTF-16 unit, and one past the last, the character it belongs to.
    std::vector<std::size_t> ofUnit;
    bool rightToLeft = false;

    /// The first byte of a character, or the line's length past the last.
    std::int32_t StartOf(std::size_t character, std::size_t lineLength) const;
  };
  /// A run of characters of one direction.
  struct DirectedRun {
    std::size_t first = 0;
    std::size_t end = 0;
    bool rightToLeft = false;
  };
  Characters FacesOf(std::string_view line);
  /// The runs of one direction, from left to right as they are seen.
  static std::vector<DirectedRun> DirectedRuns(const Characters& characters);
  /// The face that draws a character: that of its script, else the first that holds it; none when no face
  /// holds it.
  std::optional<std::size_t> FaceFor(char32_t character);
  void ShapeRun(std::string_view line, std::int32_t start, std::int32_t end, std::optional<std::size_t> face,
                bool rightToLeft, Shaped& shaped);

  MissingCharacter missing_;
  std::unique_ptr<FcPattern, FreedBy<FcPatternDestroy>> request_;
  /// The installed faces, the closest to the documents' font first.
  std::unique_ptr<FcFontSet, FreedBy<FcFontSetDestroy>> installed_;
  std::vector<std::optional<Face>> faces_;
  /// By ICU script code, the installed face made for it.
  std::map<int, std::size_t> scriptFaces_;
  std::array<std::optional<Glyph>, 128> ascii_;
  std::unordered_map<char32_t, Glyph> others_;
  std::unique_ptr<hb_buffer_t, FreedBy<hb_buffer_destroy>> buffer_;
};

/// The four styles, shared by all the documents of a print. Each missing character is told once.
class FontFamily {
 public:
  explicit FontFamily(MissingCharacter missing = {});

  Typeface& Get(bool bold, bool italic);

 private:
  MissingCharacter missing_;
  std::set<char32_t> told_;
  std::array<std::unique_ptr<Typeface>, 4> styles_;
};

}  // namespace folha::host
