#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

namespace folha {

/// A file written beside its final name and moved there when whole, so that a failure leaves nothing
/// half-written and an earlier file untouched. Each failure throws an Exception that names the file.
class PendingFile {
 public:
  explicit PendingFile(std::filesystem::path target);
  /// Removes what was written, unless it was published.
  ~PendingFile();
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  void Write(std::string_view bytes);
  /// Ends the writing and frees the file handle, without publishing yet.
  void Close();
  /// Closes the file and gives it its final name.
  void Publish();

  const std::filesystem::path& Target() const { return target_; }

 private:
  std::filesystem::path target_;
  std::filesystem::path draft_;
  std::ofstream stream_;
};

}  // namespace folha
