#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace folha {

/// A folder that appears at its place whole, or not at all. It is built under a hidden name beside that
/// place and put there in one step, in place of an earlier folder that holds nothing but what may be
/// replaced. A draft that a killed process could not remove is removed by the next one built for the same
/// place. Each failure throws an Exception that names the folder.
class PendingFolder {
 public:
  /// Whether an entry of an earlier folder, by its name, is one that a new folder may replace.
  using Replaceable = std::function<bool(const std::string& name)>;

  /// Throws at once when the place holds something that is not a folder, or a folder with other entries.
  PendingFolder(std::filesystem::path target, Replaceable replaceable);
  /// Removes the draft, unless it was published.
  ~PendingFolder();
  PendingFolder(const PendingFolder&) = delete;
  PendingFolder& operator=(const PendingFolder&) = delete;

  /// Where the folder is built until it is published.
  const std::filesystem::path& Draft() const { return draft_; }
  /// Puts the draft at its place; an earlier folder there is removed.
  void Publish();

 private:
  void CheckPlace() const;

  std::filesystem::path target_;
  Replaceable replaceable_;
  std::filesystem::path draft_;
  /// Held while the draft is being built, so that no other process takes it for a killed one's.
  int lock_ = -1;
  bool published_ = false;
};

}  // namespace folha
