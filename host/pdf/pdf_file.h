#pragma once

#include <optional>
#include <string_view>

#include "host/pdf/page_drawer.h"
#include "host/pdf/typeface.h"
#include "platform/core/pending_file.h"
#include "platform/report/output.h"

namespace folha::host {

/// Draws sections into one PDF, which is written out page by page. A page is laid out as its sections
/// come, and drawn while the next one is laid out.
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
  void DrawObject(const PrintedObject& object, const Rect& rect);
  void DrawText(std::string_view text, const TextStyle& style, const Rect& rect, bool wrap);
  void EndPage();

  FontFamily& fonts_;
  PageDrawer drawer_;
  // A page's rules and text are drawn together when it ends: few calls are fast, and no shade covers them.
  std::optional<PageContent> page_;
};

}  // namespace folha::host
