#include "platform/core/environment.h"

#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <system_error>
#include <utility>

#include "platform/core/error.h"

namespace folha {
namespace {

Environment& Current() {
  static Environment environment;
  return environment;
}

// Nothing is shown, and progress never reports a cancellation, so unattended work runs on. A
// question throws because either answer would be a guess.
class AbsentUser final : public UserInterface {
 public:
  void Show(DialogType, std::string_view) override {}
  bool Ask(std::string_view question) override {
    throw Exception("Não há quem responda à pergunta: " + std::string(question));
  }
  bool ShowProgress(std::string_view, int, int) override { return false; }
  void HideProgress() override {}
  void OpenFile(const std::filesystem::path&) override {}
};

DateTime LocalTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The C library counts years from 1900 and months from 0.
  return {Date(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday),
          (local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec};
}

/// False for a link too: anyone may have planted one under that name in the shared folder.
bool IsPrivateFolder(const std::filesystem::path& folder) {
  struct stat status {};
  return lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid() &&
         (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

}  // namespace

ScopedEnvironment::ScopedEnvironment(Environment environment)
    : previous_(std::exchange(Current(), std::move(environment))) {}

// Nested environments must end in reverse order, or an outer one's saved state would overwrite one
// still in use.
ScopedEnvironment::~ScopedEnvironment() { Current() = std::move(previous_); }

DateTime Now() { return Current().clock ? Current().clock() : LocalTime(); }
Date Today() { return Now().date; }

bool EhCloud() { return Current().modes.cloud; }
bool EhWeb() { return Current().modes.web; }
bool EhHttp() { return Current().modes.http; }
bool EhWebOrHttp() { return EhWeb() || EhHttp(); }
bool EhExecutorJobs() { return Current().modes.jobExecutor; }
bool ModoTeste() { return Current().modes.test; }

std::string ExternalVar(std::string_view name) {
  const auto& globals = Current().globals;
  const auto found = globals.find(name);
  return found == globals.end() ? std::string() : found->second;
}

std::filesystem::path PegarDirTemp() {
  std::error_code error;
  const auto shared = std::filesystem::temp_directory_path(error);
  if (error) throw Exception("A pasta temporária do sistema não está disponível: " + error.message());

  auto folder = shared / ("folha-" + std::to_string(geteuid()));
  // The call fails when the folder exists from an earlier run, so its result decides nothing; the
  // check that follows judges new and existing folders alike.
  mkdir(folder.c_str(), S_IRWXU);
  if (!IsPrivateFolder(folder)) {
    throw Exception("A pasta temporária " + folder.string() + " não é exclusiva deste usuário.");
  }
  return folder;
}

UserInterface& User() {
  static AbsentUser nobody;
  return Current().user ? *Current().user : nobody;
}

void nMessageDlg(DialogType type, std::string_view text) { User().Show(type, text); }

void ShowMessage(std::string_view text) { nMessageDlg(DialogType::Plain, text); }

TnFraProgresso::~TnFraProgresso() { Hide(); }

// A total of 0 tells the user interface that the length is unknown.
void TnFraProgresso::MostrarSimples(std::string_view text) { ConfigurarProgressoTotal(text, 0); }

void TnFraProgresso::ConfigurarProgressoTotal(std::string_view text, int total) {
  text_ = text;
  done_ = 0;
  total_ = total;
  shown_ = true;
  User().ShowProgress(text_, done_, total_);
}

void TnFraProgresso::IncProgressoTotal() {
  shown_ = true;
  User().ShowProgress(text_, ++done_, total_);
}

void TnFraProgresso::Hide() {
  // Clearing the flag as it is read makes a second Hide, such as the destructor's after an
  // explicit one, do nothing.
  if (std::exchange(shown_, false)) User().HideProgress();
}

}  // namespace folha
