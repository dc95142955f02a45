#pragma once

#include <chrono>
#include <optional>

#include "platform/core/environment.h"
#include "platform/report/output.h"

namespace folha::host {

/// The user of the command line: messages, dialogs and progress on standard error. While it lives, Ctrl+C
/// or a request to terminate cancels through the progress; a second one ends the program.
class Terminal : public UserInterface, public ReportOutput {
 public:
  /// `answer` serves the questions when there is nobody to ask.
  explicit Terminal(std::optional<bool> answer);
  ~Terminal() override;
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  void Show(DialogType type, std::string_view text) override;
  bool Ask(std::string_view question) override;
  bool ShowProgress(std::string_view text, int done, int total) override;
  void HideProgress() override;
  void OpenFile(const std::filesystem::path& file) override;

  void Post(Caption caption, MessageType type, std::string_view text) override;

 private:
  void Say(std::string_view heading, std::string_view text);

  std::optional<bool> answer_;
  bool showsProgress_;
  bool progressShown_ = false;
  std::chrono::steady_clock::time_point nextProgress_;
};

}  // namespace folha::host
