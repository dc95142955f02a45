#pragma once

#include <filesystem>
#include <memory>

#include "platform/report/base_dll.h"

namespace folha::host {

/// A loaded plug-in. Nothing that the plug-in made may outlive it.
class PluginLibrary {
 public:
  /// Throws when the file does not load or lacks one of the two exports.
  explicit PluginLibrary(const std::filesystem::path& file);

  const PluginEntries& Entries() const { return entries_; }

 private:
  std::unique_ptr<void, int (*)(void*)> handle_;
  PluginEntries entries_;
};

}  // namespace folha::host
