/*
 * Takes finished pages from the thread that lays them out and draws them with cairo on a worker,
 * through a short queue. One mutex and one condition variable guard the queue, the two flags and
 * the stored failure, and serve both directions: room for Add, work for Work, completion for
 * Finish. Once the worker runs, the cairo objects belong to it until it is joined. The PDF bytes
 * leave through a callback into the pending file. Finish comes once, after the last Add.
 */
#include "host/pdf/page_drawer.h"

#include <cairo-pdf.h>

#include <algorithm>

#include "platform/core/error.h"
#include "platform/core/value.h"

namespace folha::host {
namespace {

constexpr double kRuleWidth = 0.5;
// In points: 3 drawn, 2 blank. The square caps set in the constructor lengthen a dash by half the
// line width at both ends, so it shows as 3.5 with a gap of 1.5.
constexpr double kDashes[] = {3, 2};
/// Enough to keep the drawing busy, and few enough that memory does not grow with the document.
constexpr std::size_t kPagesAhead = 4;

}  // namespace

PageDrawer::PageDrawer(PendingFile& file) : file_(file) {
  // An exception must not pass through cairo's C code. It is kept in writeFailure_, cairo gets an
  // error status instead, and Check throws the kept one later.
  const auto write = [](void* closure, const unsigned char* bytes, unsigned length) {
    auto& self = *static_cast<PageDrawer*>(closure);
    try {
      self.file_.Write({reinterpret_cast<const char*>(bytes), length});
      return CAIRO_STATUS_SUCCESS;
    } catch (...) {
      self.writeFailure_ = std::current_exception();
      return CAIRO_STATUS_WRITE_ERROR;
    }
  };
  // The size is provisional; Draw sets the real one before it draws a page.
  surface_.reset(cairo_pdf_surface_create_for_stream(write, this, 1, 1));
  cairo_pdf_surface_set_metadata(surface_.get(), CAIRO_PDF_METADATA_CREATOR, "Folha Reports");
  cairo_.reset(cairo_create(surface_.get()));
  cairo_set_line_width(cairo_.get(), kRuleWidth);
  // Square caps fill the corners where two rules meet at their ends.
  cairo_set_line_cap(cairo_.get(), CAIRO_LINE_CAP_SQUARE);
  Check();
  // Started after Check, so a surface that could not be created throws before there is a thread.
  worker_ = std::jthread([this](std::stop_token stop) { Work(std::move(stop)); });
}

PageDrawer::~PageDrawer() {
  worker_.request_stop();
  // Finish has already joined the thread on the normal path.
  if (worker_.joinable()) worker_.join();
}

void PageDrawer::Add(PageContent page) {
  std::unique_lock lock(mutex_);
  // With four pages waiting, the next Add blocks until the worker takes one. Without done_ here,
  // it would block forever once a failed worker stopped emptying the queue.
  changed_.wait(lock, [this] { return waiting_.size() < kPagesAhead || done_; });
  RethrowFailure();
  waiting_.push_back(std::move(page));
  changed_.notify_all();
}

void PageDrawer::Finish() {
  {
    std::unique_lock lock(mutex_);
    finishing_ = true;
    changed_.notify_all();
    // done_ is also set after a failure, so this wait ends either way. The lock is released before
    // the join, and the failure is read after it.
    changed_.wait(lock, [this] { return done_; });
  }
  worker_.join();
  RethrowFailure();
}

void PageDrawer::Work(std::stop_token stop) {
  try {
    while (true) {
      std::unique_lock lock(mutex_);
      // False comes only from a stop request while no page waits. The thread then leaves without
      // setting done_, which is fine because the destructor waits for the join and not for the
      // flag.
      if (!changed_.wait(lock, stop, [this] { return !waiting_.empty() || finishing_; })) return;
      // The wait also ends for finishing_, so an empty queue here means that the last page is
      // drawn.
      if (waiting_.empty()) break;
      PageContent page = std::move(waiting_.front());
      waiting_.pop_front();
      changed_.notify_all();
      // Drawing happens without the lock, so that Add can queue pages meanwhile. The page was
      // moved out first for that reason.
      lock.unlock();
      Draw(page);
    }
    // Cairo writes the end of the document here, through the same callback, so errors must be
    // checked once more.
    cairo_surface_finish(surface_.get());
    Check();
  } catch (...) {
    const std::lock_guard lock(mutex_);
    failure_ = std::current_exception();
  }
  const std::lock_guard lock(mutex_);
  done_ = true;
  changed_.notify_all();
}

void PageDrawer::Draw(PageContent& page) {
  cairo_t* cairo = cairo_.get();
  // Cairo takes a new page size only before something is drawn on the page.
  cairo_pdf_surface_set_size(surface_.get(), page.size.width, page.size.height);
  // Counts how often this page has shown a picture: the first showing uses surface 0, the second
  // surface 1. The next page starts again from 0.
  std::map<const Bitmap*, std::size_t> shown;
  for (const auto& [rect, grey, picture] : page.paints) {
    if (picture) {
      DrawPicture(picture, rect, shown[picture.get()]++);
      continue;
    }
    cairo_set_source_rgb(cairo, grey, grey, grey);
    cairo_rectangle(cairo, rect.x, rect.y, rect.width, rect.height);
    cairo_fill(cairo);
  }
  cairo_set_source_rgb(cairo, 0, 0, 0);
  Stroke(page.rules, {});
  Stroke(page.dashedRules, kDashes);
  for (const auto& [font, glyphs] : page.text.glyphs) {
    cairo_set_font_face(cairo, font.face);
    cairo_set_font_size(cairo, font.size);
    cairo_show_glyphs(cairo, glyphs.data(), static_cast<int>(glyphs.size()));
  }
  for (const ShapedRun& run : page.text.shaped) {
    cairo_set_font_face(cairo, run.face);
    cairo_set_font_size(cairo, run.size);
    cairo_show_text_glyphs(cairo, run.text.data(), static_cast<int>(run.text.size()), run.glyphs.data(),
                           static_cast<int>(run.glyphs.size()), run.clusters.data(),
                           static_cast<int>(run.clusters.size()), cairo_text_cluster_flags_t{});
  }
  cairo_show_page(cairo);
  Check();
}

// The map's key shares ownership of the bitmap, which keeps the pixels alive for the surfaces that
// borrow them.
void PageDrawer::DrawPicture(const std::shared_ptr<const Bitmap>& picture, const Rect& rect,
                             std::size_t use) {
  // The surfaces are kept from page to page, so that the file holds a picture once for each of them, and
  // not once a page. Cairo only reads the pixels.
  std::vector<Surface>& surfaces = pictures_[picture];
  if (surfaces.size() <= use) surfaces.resize(use + 1);
  Surface& surface = surfaces[use];
  if (!surface) {
    auto* pixels = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(picture->pixels.data()));
    const int stride = picture->width * static_cast<int>(sizeof(std::uint32_t));
    surface.reset(cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_RGB24, picture->width,
                                                      picture->height, stride));
  }
  // The smaller ratio keeps the proportions and fits both sides. A picture of 200 by 100 in a
  // square of 100 is scaled by 0.5 to 100 by 50, and starts 25 below the top.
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

void PageDrawer::Stroke(Rules& rules, std::span<const double> dashes) {
  cairo_t* cairo = cairo_.get();
  // An empty span turns dashing off, so solid rules do not inherit the dashes of the page before.
  cairo_set_dash(cairo, dashes.data(), static_cast<int>(dashes.size()), 0);
  for (const Rect& line : rules.TakeJoined()) {
    cairo_move_to(cairo, line.x, line.y);
    cairo_line_to(cairo, line.x + line.width, line.y + line.height);
  }
  cairo_stroke(cairo);
}

void PageDrawer::Check() {
  // Comes first, because cairo's own status would tell only that writing failed, not why.
  if (writeFailure_) std::rethrow_exception(writeFailure_);
  for (const cairo_status_t status : {cairo_surface_status(surface_.get()), cairo_status(cairo_.get())}) {
    if (status == CAIRO_STATUS_SUCCESS) continue;
    throw Exception(Format("Não foi possível desenhar \"%s\": %s.",
                           {file_.Target().string(), cairo_status_to_string(status)}));
  }
}

// Call it with the mutex held or after the join, since the worker writes failure_.
void PageDrawer::RethrowFailure() {
  if (failure_) std::rethrow_exception(failure_);
}

}  // namespace folha::host
