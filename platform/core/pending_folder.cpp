#include "platform/core/pending_folder.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "platform/core/error.h"

namespace folha {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void ThrowUnwritable(const fs::path& folder, const std::string& reason) {
  throw Exception("Não foi possível gravar a pasta " + folder.string() + ": " + reason);
}

fs::path FolderOf(const fs::path& path) {
  return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

/// The start of the hidden names of the drafts of a place.
std::string DraftPrefix(const fs::path& target) { return "." + target.filename().string() + ".folha-"; }

/// Holds the folder's lock until closed; -1 when another process holds it, or the folder is gone.
int Lock(const fs::path& folder, int how) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return -1;
  if (flock(descriptor, how) == 0) return descriptor;
  close(descriptor);
  return -1;
}

/// The drafts that killed processes left for this place: no live process holds their lock.
void RemoveAbandonedDrafts(const fs::path& target) {
  const std::string prefix = DraftPrefix(target);
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(FolderOf(target), error)) {
    if (!entry.path().filename().string().starts_with(prefix) || !entry.is_directory(error)) continue;
    if (const int lock = Lock(entry.path(), LOCK_EX | LOCK_NB); lock >= 0) {
      std::error_code ignored;
      fs::remove_all(entry.path(), ignored);
      close(lock);
    }
  }
}

}  // namespace

PendingFolder::PendingFolder(fs::path target, Replaceable replaceable)
    : target_(std::move(target)), replaceable_(std::move(replaceable)) {
  if (target_.filename().empty()) target_ = target_.parent_path();
  CheckPlace();
  RemoveAbandonedDrafts(target_);

  std::string pattern = (FolderOf(target_) / (DraftPrefix(target_) + "XXXXXX")).string();
  if (!mkdtemp(pattern.data())) ThrowUnwritable(target_, std::generic_category().message(errno));
  draft_ = pattern;
  lock_ = Lock(draft_, LOCK_EX);
  if (lock_ < 0) {
    const int error = errno;
    std::error_code ignored;
    fs::remove_all(draft_, ignored);
    ThrowUnwritable(target_, std::generic_category().message(error));
  }
}

PendingFolder::~PendingFolder() {
  std::error_code ignored;
  if (!published_) fs::remove_all(draft_, ignored);
  close(lock_);
}

void PendingFolder::CheckPlace() const {
  std::error_code error;
  const auto status = fs::symlink_status(target_, error);
  if (!fs::exists(status)) return;
  if (!fs::is_directory(status)) ThrowUnwritable(target_, "o nome é de um arquivo, e não de uma pasta");
  for (const auto& entry : fs::directory_iterator(target_, error)) {
    if (!entry.is_regular_file(error) || !replaceable_(entry.path().filename().string())) {
      ThrowUnwritable(target_, "ela já existe e guarda " + entry.path().filename().string() +
                                   ", que não é de uma impressão como esta");
    }
  }
  if (error) ThrowUnwritable(target_, error.message());
}

void PendingFolder::Publish() {
  CheckPlace();
  // A free place takes the draft by its name; an earlier folder trades places with it, and is then removed
  // under the hidden name, where the next print into this place finds it if this one is killed meanwhile.
  if (rename(draft_.c_str(), target_.c_str()) != 0) {
    if (errno != EEXIST && errno != ENOTEMPTY)
      ThrowUnwritable(target_, std::generic_category().message(errno));
    if (renameat2(AT_FDCWD, draft_.c_str(), AT_FDCWD, target_.c_str(), RENAME_EXCHANGE) != 0) {
      // Where the file system cannot trade places, the earlier folder steps aside first, for an instant.
      const fs::path earlier = draft_.string() + "-earlier";
      if (errno != EINVAL || rename(target_.c_str(), earlier.c_str()) != 0 ||
          rename(draft_.c_str(), target_.c_str()) != 0) {
        ThrowUnwritable(target_, std::generic_category().message(errno));
      }
      draft_ = earlier;
    }
  }
  published_ = true;
  std::error_code ignored;
  fs::remove_all(draft_, ignored);
}

}  // namespace folha
