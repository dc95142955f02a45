#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "host/pdf/pdf_file.h"
#include "platform/core/pending_folder.h"

namespace folha::host {

/// Writes a print to `--out`: one PDF, a folder with the files that the report generates, or a folder with
/// a PDF for each separator key. No PDF appears before Publish, and none without pages. The folder of a
/// split print appears whole, with this print's documents only, in place of an earlier one.
class PdfOutput : public ReportOutput {
 public:
  enum class Target { File, Folder, Split };

  /// Throws at once when the place cannot be written. In a folder, each PDF's name starts with `stem`; an
  /// earlier folder of a split print may hold nothing else. A character that no installed face can draw
  /// is named once in `messages`.
  PdfOutput(std::filesystem::path path, Target target, std::string stem, ReportOutput& messages);
  /// Removes the folder, if it made one that stayed empty.
  ~PdfOutput() override;

  void BeginDocument(std::string_view key) override;
  void BeginPage(PageSize size) override;
  void Print(const PrintedSection& section) override { pdf_->Draw(section); }
  void WriteFile(std::string_view name, std::string_view content) override;

  void Publish();

 private:
  void FinishDocument();

  std::filesystem::path path_;
  Target target_;
  std::string stem_;
  bool madeFolder_ = false;
  std::string documentName_;
  std::set<std::string> usedNames_;
  FontFamily fonts_;
  std::optional<PendingFolder> split_;
  int documents_ = 0;
  std::deque<PendingFile> files_;
  std::optional<PdfFile> pdf_;
};

/// The text with everything but ASCII letters, digits, "-", "_" and "." replaced by "_".
std::string SafeFileName(std::string_view text);

}  // namespace folha::host
