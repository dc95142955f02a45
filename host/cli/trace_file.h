#pragma once

#include <filesystem>

#include "platform/core/pending_file.h"
#include "platform/report/output.h"

namespace folha::host {

/// Writes each section and each message as one line of JSON.
class TraceFile : public ReportOutput {
 public:
  explicit TraceFile(std::filesystem::path path) : file_(std::move(path)) {}

  void Print(const PrintedSection& section) override;
  void Post(Caption caption, MessageType type, std::string_view text) override;

  void Publish() { file_.Publish(); }

 private:
  PendingFile file_;
};

}  // namespace folha::host
