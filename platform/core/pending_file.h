#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace folha {

/// A file that gets its name only when whole, so that a failure leaves nothing half-written and an earlier
/// file untouched. Where the file system allows, it has no name at all until then, so that even a killed
/// process leaves nothing behind; elsewhere it is written under a hidden name beside its final one. Each
/// failure throws an Exception that names the file.
class PendingFile {
 public:
  explicit PendingFile(std::filesystem::path target);
  /// Discards what was written, unless it was published.
  ~PendingFile();
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  void Write(std::string_view bytes);
  /// Ends the writing, without publishing yet. A file under a hidden name frees its handle.
  void Close();
  /// Closes the file and gives it its final name, in place of any file that bore it.
  void Publish();

  const std::filesystem::path& Target() const { return target_; }

 private:
  void Flush();
  /// Gives the unnamed file the hidden name, and frees its handle.
  void NameDraft();

  std::filesystem::path target_;
  /// Empty while the file has no name.
  std::filesystem::path draft_;
  int descriptor_ = -1;
  std::string buffer_;
  bool closed_ = false;
};

}  // namespace folha
