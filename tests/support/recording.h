#pragma once

#include <filesystem>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/cli/exit_code.h"
#include "platform/core/environment.h"
#include "platform/report/output.h"
#include "platform/report/report.h"

namespace folha::test {

using Texts = std::vector<std::string>;

/// One printed section, as the trace has it, with what the page shows of it.
struct SectionRecord {
  std::string report;
  std::string document;  ///< The separator key, in a split print.
  int page = 0;
  int section = 0;
  std::map<std::string, std::string> vars;
  std::map<std::string, TextStyle> styles;  ///< Of its enabled, named objects.
  bool hasPicture = false;
  std::string text;  ///< All its labels, separated by " | ".

  /// A variable ("C0") or column ("Step_1.NomeFunc") that it shows; throws for any other name.
  const std::string& operator[](std::string_view name) const;
  bool Is(SectionNumber number) const { return section == number.value; }
  bool operator==(const SectionRecord& other) const;
};

struct MessageRecord {
  std::string caption;
  std::string text;

  bool operator==(const MessageRecord&) const = default;
};

/// All that one print produced.
struct Printout : ReportOutput {
  host::ExitCode exit = host::ExitCode::Done;
  std::string failure;  ///< The message of the exception that reached the host.
  std::string remark;   ///< What the host says of a run that left no document.
  std::vector<SectionRecord> sections;
  std::vector<MessageRecord> messages;
  std::map<std::string, std::string> files;
  Texts dialogs;
  int pages = 0;

  /// The prints of one section, in order; of every report, or of the named one.
  std::vector<SectionRecord> Of(SectionNumber section, std::string_view report = {}) const;
  /// For each print of a section, the named values joined by "|".
  Texts Lines(SectionNumber section, const Texts& names, std::string_view report = {}) const;
  /// The section numbers in the order printed, without the page header.
  std::vector<int> Sequence() const;
  /// The failure, the messages and the dialogs, a line each.
  std::string Said() const;

  void BeginDocument(std::string_view key) override { document_ = key; }
  void BeginPage(PageSize /*size*/) override { ++pages; }
  void Print(const PrintedSection& section) override;
  void Post(Caption caption, MessageType type, std::string_view text) override;
  void WriteFile(std::string_view name, std::string_view content) override;

 private:
  std::string document_;
};

/// A user who writes down what is shown and answers as told.
struct RecordingUser : UserInterface {
  Texts dialogs;
  Texts questions;
  Texts progressTexts;
  std::vector<std::filesystem::path> opened;
  bool answer = true;
  std::optional<int> cancelAt;  ///< Cancels once the progress has reached this count.

  void Show(DialogType type, std::string_view text) override;
  bool Ask(std::string_view question) override;
  bool ShowProgress(std::string_view text, int done, int total) override;
  void HideProgress() override {}
  void OpenFile(const std::filesystem::path& file) override { opened.push_back(file); }
};

std::ostream& operator<<(std::ostream& out, const SectionRecord& record);
std::ostream& operator<<(std::ostream& out, const MessageRecord& record);

/// A record of a print that kills the process as its first section is printed.
struct KilledAtTheFirstSection : Printout {
  void Print(const PrintedSection& section) override;
};

}  // namespace folha::test
