#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace folha {

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  ///< 0xFFRRGGBB, row after row.
};

/// The picture of a layout's image object.
class ReportImage {
 public:
  /// Throws, and keeps the picture that it had, when the bytes are not a whole JPEG image.
  void LoadJpeg(std::string_view bytes);
  void Clear() { picture_.reset(); }

  /// Null when empty.
  const std::shared_ptr<const Bitmap>& Picture() const { return picture_; }

 private:
  std::shared_ptr<const Bitmap> picture_;
  // A company's logo is loaded again for each of its payslips.
  std::map<std::string, std::shared_ptr<const Bitmap>, std::less<>> decoded_;
};

}  // namespace folha
