#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/date.h"
#include "platform/core/text.h"

namespace folha {

enum class DialogType { Plain, Information, Warning, Error };

/// The person at the other end: dialogs, progress and the desktop.
class UserInterface {
 public:
  virtual ~UserInterface() = default;

  /// A dialog with the single button "Ok".
  virtual void Show(DialogType type, std::string_view text) = 0;
  /// A question with the buttons "Sim" and "Não"; true for "Sim".
  virtual bool Ask(std::string_view question) = 0;
  /// Shows how far the work is (`total` is 0 when unknown); true when the user has cancelled.
  virtual bool ShowProgress(std::string_view text, int done, int total) = 0;
  virtual void HideProgress() = 0;
  /// Hands a file to the user: opens it on the desktop, or names it.
  virtual void OpenFile(const std::filesystem::path& file) = 0;
};

struct RunModes {
  bool cloud = false;
  bool web = false;
  bool http = false;
  bool jobExecutor = false;
  bool test = false;
};

/// What the host, or a test, decides about the surroundings of a run.
struct Environment {
  std::function<DateTime()> clock;  ///< The system's local time when empty.
  RunModes modes;
  UserInterface* user = nullptr;  ///< Without one, dialogs are dropped and a question throws.
  NameMap<std::string> globals;   ///< Host globals, such as gCodigoEmpresa.
};

/// Puts an environment in force for its own lifetime. The environment in force is one for the process, and
/// only the main thread sets or reads it: the clock, the modes, the user and the globals are not locked.
class ScopedEnvironment {
 public:
  explicit ScopedEnvironment(Environment environment);
  ~ScopedEnvironment();
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  Environment previous_;
};

DateTime Now();
Date Today();

bool EhCloud();
bool EhWeb();
bool EhHttp();
bool EhWebOrHttp();
bool EhExecutorJobs();
bool ModoTeste();

/// A host global's text; empty when the host has not set it.
std::string ExternalVar(std::string_view name);

/// A folder for temporary files that only this user can enter; created on first use.
std::filesystem::path PegarDirTemp();

/// The user of the environment in force.
UserInterface& User();
void nMessageDlg(DialogType type, std::string_view text);
/// A plain message box.
void ShowMessage(std::string_view text);

/// A progress display that is hidden when it goes out of scope.
class TnFraProgresso {
 public:
  TnFraProgresso() = default;
  ~TnFraProgresso();
  TnFraProgresso(const TnFraProgresso&) = delete;
  TnFraProgresso& operator=(const TnFraProgresso&) = delete;

  /// Shows a text for work of unknown length.
  void MostrarSimples(std::string_view text);
  /// Starts counting `total` steps under a text.
  void ConfigurarProgressoTotal(std::string_view text, int total);
  void IncProgressoTotal();
  void Hide();

 private:
  std::string text_;
  int done_ = 0;
  int total_ = 0;
  bool shown_ = false;
};

}  // namespace folha
