#include "platform/core/pending_file.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <random>
#include <system_error>
#include <utility>

#include "platform/core/error.h"

namespace folha {
namespace {

namespace fs = std::filesystem;

/// Bytes gathered before each write: the PDF comes in many small pieces.
constexpr std::size_t kWriteSize = 64 * 1024;
constexpr mode_t kReadableByAll = 0666;

/// Unnamed files are held open until they are published; a split print holds one for each document.
/// Beyond a share of the process's handles, a closed one is given its hidden name and let go.
std::atomic<long> unnamedOpen{0};

long UnnamedLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return 256;
  return static_cast<long>(limit.rlim_cur / 4);
}

[[noreturn]] void ThrowUnwritable(const fs::path& file, int error) {
  throw Exception("Não foi possível gravar o arquivo " + file.string() + ": " +
                  std::generic_category().message(error));
}

[[noreturn]] void ThrowUnwritable(const fs::path& file, const std::string& reason) {
  throw Exception("Não foi possível gravar o arquivo " + file.string() + ": " + reason);
}

/// A name that nobody can guess, so that no link can lie in wait under it.
std::string DraftName() {
  std::random_device random;
  return ".folha-" + std::to_string(random()) + std::to_string(random()) + ".tmp";
}

fs::path FolderOf(const fs::path& file) {
  return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

/// The file system refuses unnamed files, or the kernel does not know them.
bool LacksUnnamedFiles(int error) { return error == EOPNOTSUPP || error == EISDIR || error == EINVAL; }

/// Links the unnamed file behind `descriptor` to `name`, which must be free.
bool Link(int descriptor, const fs::path& name) {
  const std::string self = "/proc/self/fd/" + std::to_string(descriptor);
  if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
  return errno == ENOENT && linkat(descriptor, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0;
}

}  // namespace

PendingFile::PendingFile(fs::path target) : target_(std::move(target)) {
  // Publishing replaces whatever bears the name, which must not happen to a folder, a device or a link.
  std::error_code ignored;
  const auto status = fs::symlink_status(target_, ignored);
  if (fs::exists(status) && !fs::is_regular_file(status)) ThrowUnwritable(target_, "não é um arquivo comum");

  descriptor_ = open(FolderOf(target_).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, kReadableByAll);
  if (descriptor_ >= 0) {
    ++unnamedOpen;
  } else if (LacksUnnamedFiles(errno)) {
    draft_ = FolderOf(target_) / DraftName();
    descriptor_ = open(draft_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kReadableByAll);
  }
  if (descriptor_ < 0) {
    const int error = errno;
    draft_.clear();
    ThrowUnwritable(target_, error);
  }
  // Payslips that their owner has closed to others stay so when they are printed again.
  if (fs::exists(status)) fchmod(descriptor_, static_cast<mode_t>(status.permissions()));
}

PendingFile::~PendingFile() {
  if (descriptor_ >= 0) {
    close(descriptor_);
    if (draft_.empty()) --unnamedOpen;
  }
  std::error_code ignored;
  if (!draft_.empty()) fs::remove(draft_, ignored);
}

void PendingFile::Write(std::string_view bytes) {
  if (closed_) ThrowUnwritable(target_, EBADF);
  buffer_.append(bytes);
  if (buffer_.size() >= kWriteSize) Flush();
}

void PendingFile::Flush() {
  std::string_view rest = buffer_;
  while (!rest.empty()) {
    const ssize_t written = write(descriptor_, rest.data(), rest.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) ThrowUnwritable(target_, errno);
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
  buffer_.clear();
}

void PendingFile::Close() {
  if (closed_) return;
  Flush();
  closed_ = true;
  if (draft_.empty() && unnamedOpen.load() > UnnamedLimit()) NameDraft();
  if (!draft_.empty() && descriptor_ >= 0) {
    const int descriptor = std::exchange(descriptor_, -1);
    if (close(descriptor) != 0) ThrowUnwritable(target_, errno);
  }
}

void PendingFile::NameDraft() {
  const fs::path draft = FolderOf(target_) / DraftName();
  if (!Link(descriptor_, draft)) ThrowUnwritable(target_, errno);
  draft_ = draft;
  --unnamedOpen;
}

void PendingFile::Publish() {
  Close();
  if (draft_.empty()) {
    // Linked straight to a free name; a name in use is taken over through a hidden one, for an instant.
    if (Link(descriptor_, target_)) {
      close(std::exchange(descriptor_, -1));
      --unnamedOpen;
      return;
    }
    if (errno != EEXIST) ThrowUnwritable(target_, errno);
    NameDraft();
    close(std::exchange(descriptor_, -1));
  }
  std::error_code error;
  fs::rename(draft_, target_, error);
  if (error) ThrowUnwritable(target_, error.message());
  draft_.clear();
}

}  // namespace folha
