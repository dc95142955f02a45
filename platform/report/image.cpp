#include "platform/report/image.h"

#include <bit>
#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE before it.

#include <jpeglib.h>

#include "platform/core/error.h"

namespace folha {
namespace {

/// Far beyond any logo; a header that claims more is taken for a damaged one.
constexpr std::uint64_t kMaxPixels = 25'000'000;

class JpegDecoder {
 public:
  JpegDecoder() {
    state_.err = jpeg_std_error(&errors_);
    state_.client_data = this;
    errors_.error_exit = [](j_common_ptr state) {
      std::longjmp(static_cast<JpegDecoder*>(state->client_data)->failure_, 1);
    };
    errors_.output_message = [](j_common_ptr) {};
  }
  ~JpegDecoder() { jpeg_destroy_decompress(&state_); }
  JpegDecoder(const JpegDecoder&) = delete;
  JpegDecoder& operator=(const JpegDecoder&) = delete;

  // The library reports a failure by a long jump, so no object with a destructor may live in here.
  bool Decode(std::string_view bytes, Bitmap& bitmap) {
    if (setjmp(failure_) != 0) return false;
    jpeg_create_decompress(&state_);
    jpeg_mem_src(&state_, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&state_, TRUE);
    if (std::uint64_t{state_.image_width} * state_.image_height > kMaxPixels) return false;

    state_.out_color_space = std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;
    jpeg_start_decompress(&state_);
    bitmap.width = static_cast<int>(state_.output_width);
    bitmap.height = static_cast<int>(state_.output_height);
    bitmap.pixels.resize(std::size_t{state_.output_width} * state_.output_height);
    while (state_.output_scanline < state_.output_height) {
      auto* row = reinterpret_cast<JSAMPROW>(&bitmap.pixels[state_.output_scanline * state_.output_width]);
      jpeg_read_scanlines(&state_, &row, 1);
    }
    jpeg_finish_decompress(&state_);
    // A file cut short only raises a warning, and would print half grey.
    return errors_.num_warnings == 0;
  }

 private:
  jpeg_decompress_struct state_{};
  jpeg_error_mgr errors_{};
  std::jmp_buf failure_{};
};

}  // namespace

void ReportImage::LoadJpeg(std::string_view bytes) {
  auto found = decoded_.find(bytes);
  if (found == decoded_.end()) {
    auto bitmap = std::make_shared<Bitmap>();
    if (!JpegDecoder().Decode(bytes, *bitmap)) throw Exception("A imagem não está no formato JPEG.");
    found = decoded_.emplace(bytes, std::move(bitmap)).first;
  }
  picture_ = found->second;
}

}  // namespace folha
