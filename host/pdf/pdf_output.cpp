/*
 * Sends the documents of a print to one file, to a folder, or to a draft folder that is published
 * as a whole. BeginDocument settles a name, the first page opens the file and its PDF, and
 * FinishDocument closes them. Publish comes last; what was not published by then is left to the
 * destructor to clear away.
 */
#include "host/pdf/pdf_output.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

#include "platform/core/error.h"
#include "platform/core/value.h"

namespace folha::host {

namespace fs = std::filesystem;

namespace {

// Pads the code to at least four hexadecimal digits: 0x41 gives U+0041.
std::string MissingCharacterNotice(char32_t character) {
  std::array<char, 16> code{};
  std::snprintf(code.data(), code.size(), "U+%04X", static_cast<unsigned>(character));
  return Format("Nenhuma fonte instalada tem o caractere %s, que foi impresso como \"\uFFFD\".",
                {std::string(code.data())});
}

}  // namespace

std::string SafeFileName(std::string_view text) {
  std::string name(text);
  // Works byte by byte, so a letter of two bytes in UTF-8 becomes two underscores: "São 1/2" gives
  // "S__o_1_2". A tilde is replaced as well, which keeps the suffix of BeginDocument apart from
  // cleaned names.
  const auto unsafe = [](unsigned char c) { return c > 'z' || (!std::isalnum(c) && c != '-' && c != '.'); };
  std::ranges::replace_if(name, unsafe, '_');
  return name;
}

// The font callback keeps a reference to `messages`, which must outlive this object.
PdfOutput::PdfOutput(fs::path path, Target target, std::string stem, ReportOutput& messages)
    : path_(std::move(path)),
      target_(target),
      stem_(std::move(stem)),
      fonts_([&messages](char32_t character) {
        messages.Post(legenda::kImpressao, MessageType::Notice, MissingCharacterNotice(character));
      }) {
  if (target == Target::File) {
    files_.emplace_back(path_);
    return;
  }
  if (target == Target::Split) {
    // Cleaned the same way as the names in BeginDocument, so the prefix matches them even when the
    // stem holds replaced characters.
    const std::string prefix = SafeFileName(stem_ + "_");
    split_.emplace(path_, [prefix](const std::string& name) {
      return name.starts_with(prefix) && name.ends_with(".pdf");
    });
    return;
  }
  std::error_code error;
  // False without an error when the folder already exists, so the destructor removes just a folder
  // made here.
  madeFolder_ = fs::create_directory(path_, error);
  if (error) {
    throw Exception(Format("Não foi possível criar a pasta \"%s\": %s.", {path_.string(), error.message()}));
  }
}

PdfOutput::~PdfOutput() {
  // The PDF goes first because it writes into a file of files_. The folder comes last: remove
  // fails on one that still holds files, and that error is ignored on purpose.
  pdf_.reset();
  files_.clear();
  split_.reset();
  std::error_code notEmpty;
  if (madeFolder_) fs::remove(path_, notEmpty);
}

void PdfOutput::BeginDocument(std::string_view key) {
  FinishDocument();
  // Two keys may differ only in characters that a file name cannot hold.
  const std::string name = SafeFileName(stem_ + "_" + std::string(key));
  documentName_ = name;
  // If "A/1" and "A 1" both become "A_1", the second document gets "~2" and a third one "~3".
  for (int rank = 2; !usedNames_.insert(documentName_).second; ++rank) {
    documentName_ = name + "~" + std::to_string(rank);
  }
}

void PdfOutput::BeginPage(PageSize size) {
  // Opening the file with the first page means that a document without pages leaves none in a
  // folder or split print.
  if (!pdf_) {
    if (target_ == Target::Folder) files_.emplace_back(path_ / (documentName_ + ".pdf"));
    if (target_ == Target::Split) files_.emplace_back(split_->Draft() / (documentName_ + ".pdf"));
    pdf_.emplace(files_.back(), fonts_);
  }
  pdf_->BeginPage(size);
}

// Published at once, without waiting for Publish.
void PdfOutput::WriteFile(std::string_view name, std::string_view content) {
  PendingFile file(path_ / SafeFileName(name));
  file.Write(content);
  file.Publish();
}

void PdfOutput::FinishDocument() {
  if (!pdf_) return;
  // Finish writes the end of the PDF, so it must come before the file is closed, and the PDF is
  // dropped before the file it refers to.
  pdf_->Finish();
  pdf_.reset();
  files_.back().Close();
  // The draft of a split print is hidden as a whole, so that its documents take their names at once and
  // hold no handle while the others are printed.
  if (target_ == Target::Split) {
    files_.back().Publish();
    files_.clear();
    ++documents_;
  }
}

void PdfOutput::Publish() {
  // A single-file print without a page publishes nothing.
  if (target_ == Target::File && !pdf_) return;
  // Ends the last document, which no further BeginDocument has finished, and counts it in a split
  // print before documents_ is tested.
  FinishDocument();
  for (PendingFile& file : files_) file.Publish();
  if (split_ && documents_ > 0) split_->Publish();
}

}  // namespace folha::host
