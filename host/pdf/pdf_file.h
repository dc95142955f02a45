#pragma once

#include <cairo.h>

#include <exception>
#include <map>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "host/pdf/rules.h"
#include "host/pdf/typeface.h"
#include "platform/core/pending_file.h"
#include "platform/report/output.h"

namespace folha::host {

/// Draws sections into one PDF, which is written out page by page.
class PdfFile {
 public:
  /// The file and the fonts must outlive it.
  PdfFile(PendingFile& file, FontFamily& fonts);
  PdfFile(const PdfFile&) = delete;
  PdfFile& operator=(const PdfFile&) = delete;

  void BeginPage(PageSize size);
  void Draw(const PrintedSection& section);
  /// Writes the last page and the fonts.
  void Finish();

 private:
  using Surface = std::unique_ptr<cairo_surface_t, CairoDeleter<cairo_surface_destroy>>;

  void DrawObject(const PrintedObject& object, const Rect& rect);
  void DrawText(std::string_view text, const TextStyle& style, const Rect& rect, bool wrap);
  void DrawPicture(const std::shared_ptr<const Bitmap>& picture, const Rect& rect);
  void Fill(const Rect& rect, double grey);
  void Stroke(Rules& rules, std::span<const double> dashes);
  void EndPage();
  void Check();

  PendingFile& file_;
  FontFamily& fonts_;
  std::exception_ptr writeFailure_;
  std::map<std::shared_ptr<const Bitmap>, Surface> pictures_;
  Surface surface_;
  std::unique_ptr<cairo_t, CairoDeleter<cairo_destroy>> cairo_;
  bool pageOpen_ = false;
  // A page's rules and text are drawn together when it ends: few calls are fast, and no shade covers them.
  Rules rules_;
  Rules dashedRules_;
  std::map<std::pair<Typeface*, double>, std::vector<cairo_glyph_t>> text_;
};

}  // namespace folha::host
