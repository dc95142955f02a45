#pragma once

#include <cairo.h>

#include <condition_variable>
#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <utility>
#include <vector>

#include "host/pdf/rules.h"
#include "host/pdf/typeface.h"
#include "platform/core/pending_file.h"
#include "platform/report/output.h"

namespace folha::host {

/// All that a page shows, in the page's points, ready to be drawn without the sections it came from.
struct PageContent {
  /// A grey rectangle, or a picture scaled into it; painted in the order given, under the rules and text.
  struct Paint {
    Rect rect;
    double grey = 1;
    std::shared_ptr<const Bitmap> picture;
  };

  PageSize size;
  std::vector<Paint> paints;
  Rules rules;
  Rules dashedRules;
  PlacedText text;
};

/// Draws pages into one PDF on a thread of its own, so that the print lays out the next pages meanwhile.
/// A failure to draw or to write is thrown by the next call.
class PageDrawer {
 public:
  /// The file must outlive it.
  explicit PageDrawer(PendingFile& file);
  /// Stops drawing; what is written is left to the file to discard.
  ~PageDrawer();
  PageDrawer(const PageDrawer&) = delete;
  PageDrawer& operator=(const PageDrawer&) = delete;

  /// Waits while a few pages are already waiting to be drawn.
  void Add(PageContent page);
  /// Draws what is left and writes the end of the file.
  void Finish();

 private:
  using Surface = std::unique_ptr<cairo_surface_t, FreedBy<cairo_surface_destroy>>;

  void Work(std::stop_token stop);
  void Draw(PageContent& page);
  void DrawPicture(const std::shared_ptr<const Bitmap>& picture, const Rect& rect, std::size_t use);
  void Stroke(Rules& rules, std::span<const double> dashes);
  void Check();
  void RethrowFailure();

  PendingFile& file_;
  std::exception_ptr writeFailure_;
  // Before the document, which may still read their pixels when it is destroyed unfinished. A picture
  // has a surface for each time that one page shows it, since a page names each surface once.
  std::map<std::shared_ptr<const Bitmap>, std::vector<Surface>> pictures_;
  Surface surface_;
  std::unique_ptr<cairo_t, FreedBy<cairo_destroy>> cairo_;

  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<PageContent> waiting_;
  bool finishing_ = false;
  bool done_ = false;
  std::exception_ptr failure_;
  // Last, so that it stops before what it draws with is destroyed.
  std::jthread worker_;
};

}  // namespace folha::host
