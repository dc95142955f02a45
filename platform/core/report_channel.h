#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/message_area.h"

namespace folha {

/// A report as a generator sees it: a place for messages and files, reached through a 32-bit handle.
class ReportChannel : public MessageArea {
 public:
  ReportChannel();
  ~ReportChannel() override;
  ReportChannel(const ReportChannel&) = delete;
  ReportChannel& operator=(const ReportChannel&) = delete;

  /// A number that names this report for as long as it lives, and no other afterwards.
  std::int32_t Handle() const { return handle_; }
  /// Throws when no living report has that handle.
  static ReportChannel& FromHandle(std::int32_t handle);

  /// Delivers a whole file to the place where the user wants the report's output.
  virtual void WriteFile(std::string_view name, std::string_view content) = 0;

 private:
  std::int32_t handle_;
};

}  // namespace folha
