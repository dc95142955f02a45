/*
 * Lets the engine write to several receivers as if they were one. The set does not own them: each
 * must stay alive until Assign replaces the list, as PrintJob does with an empty one when its run
 * ends.
 */
#pragma once

#include <vector>

#include "platform/report/output.h"

namespace folha::host {

/// Hands everything to each of several outputs, in order.
class OutputSet : public ReportOutput {
 public:
  void Assign(std::vector<ReportOutput*> outputs) { outputs_ = std::move(outputs); }

  void BeginDocument(std::string_view key) override {
    // If an output throws, those after it do not get the call.
    for (ReportOutput* output : outputs_) output->BeginDocument(key);
  }
  void BeginPage(PageSize size) override {
    for (ReportOutput* output : outputs_) output->BeginPage(size);
  }
  void Print(const PrintedSection& section) override {
    for (ReportOutput* output : outputs_) output->Print(section);
  }
  void Post(Caption caption, MessageType type, std::string_view text) override {
    for (ReportOutput* output : outputs_) output->Post(caption, type, text);
  }
  void WriteFile(std::string_view name, std::string_view content) override {
    for (ReportOutput* output : outputs_) output->WriteFile(name, content);
  }

 private:
  std::vector<ReportOutput*> outputs_;
};

}  // namespace folha::host
