#include "platform/core/pending_file.h"

#include <cerrno>
#include <random>
#include <string>
#include <system_error>
#include <utility>

#include "platform/core/error.h"

namespace folha {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void ThrowUnwritable(const fs::path& file, const std::string& reason) {
  throw Exception("Não foi possível gravar o arquivo " + file.string() + ": " + reason);
}

void CheckStream(const std::ofstream& stream, const fs::path& file) {
  if (!stream) ThrowUnwritable(file, std::generic_category().message(errno));
}

/// A name that nobody can guess, so that no link can lie in wait under it.
std::string DraftName() {
  std::random_device random;
  return ".folha-" + std::to_string(random()) + std::to_string(random()) + ".tmp";
}

}  // namespace

PendingFile::PendingFile(fs::path target)
    : target_(std::move(target)), draft_(target_.parent_path() / DraftName()) {
  // Publishing replaces whatever bears the name, which must not happen to a folder, a device or a link.
  std::error_code ignored;
  const auto status = fs::symlink_status(target_, ignored);
  if (fs::exists(status) && !fs::is_regular_file(status)) ThrowUnwritable(target_, "não é um arquivo comum");

  stream_.open(draft_, std::ios::binary);
  CheckStream(stream_, target_);
  // Payslips that their owner has closed to others stay so when they are printed again.
  if (fs::exists(status)) fs::permissions(draft_, status.permissions(), ignored);
}

PendingFile::~PendingFile() {
  std::error_code ignored;
  fs::remove(draft_, ignored);
}

void PendingFile::Write(std::string_view bytes) {
  stream_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  CheckStream(stream_, target_);
}

void PendingFile::Close() {
  if (stream_.is_open()) stream_.close();
  CheckStream(stream_, target_);
}

void PendingFile::Publish() {
  Close();
  std::error_code error;
  fs::rename(draft_, target_, error);
  if (error) ThrowUnwritable(target_, error.message());
}

}  // namespace folha
