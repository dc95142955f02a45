/*
 * Talks to the user over standard error and standard input. Signals only set a flag, which
 * ShowProgress returns, so a print stops at its next progress call. Messages and questions go
 * through Say, which first wipes the progress line.
 */
#include "host/cli/terminal.h"

#include <spawn.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <utility>

#include "platform/core/error.h"
#include "platform/core/value.h"

namespace folha::host {
namespace {

constexpr std::chrono::milliseconds kProgressInterval{100};
constexpr std::string_view kClearLine = "\r\033[K";
// A closed terminal, as a Ctrl+C, leaves nobody to read what the print would go on to write.
constexpr int kCancellingSignals[] = {SIGINT, SIGHUP, SIGTERM};

// A signal handler has no object to work on, so the flag is global; this type is one that a
// handler may write.
volatile std::sig_atomic_t interrupted = 0;

void Interrupt(int signal) {
  interrupted = 1;
  // With the default action back in place, a second signal of the same kind ends the program at
  // once.
  std::signal(signal, SIG_DFL);
}

std::string_view Heading(DialogType type) {
  switch (type) {
    case DialogType::Information: return "Informação";
    case DialogType::Warning: return "Aviso";
    case DialogType::Error: return "Erro";
    case DialogType::Plain: break;
  }
  return "Mensagem";
}

// True means that xdg-open was started, not that it could show the file.
bool OpenOnDesktop(const std::filesystem::path& file) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return false;
  std::string opener = "xdg-open";
  std::string path = file.string();
  char* const arguments[] = {opener.data(), path.data(), nullptr};
  pid_t child = 0;
  return posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments, environ) == 0;
}

}  // namespace

// The first progress line is due one interval from now, so a quick print shows none. The flag is
// cleared because an earlier Terminal may have left it set.
Terminal::Terminal(std::optional<bool> answer)
    : answer_(answer),
      showsProgress_(isatty(STDERR_FILENO) != 0),
      nextProgress_(std::chrono::steady_clock::now() + kProgressInterval) {
  interrupted = 0;
  for (const int signal : kCancellingSignals) std::signal(signal, Interrupt);
}

Terminal::~Terminal() {
  for (const int signal : kCancellingSignals) std::signal(signal, SIG_DFL);
}

void Terminal::Say(std::string_view heading, std::string_view text) {
  HideProgress();
  std::cerr << heading << (text.starts_with(':') ? "" : ": ") << ReplaceAll(text, "\r\n", "\n") << '\n';
}

void Terminal::Show(DialogType type, std::string_view text) { Say(Heading(type), text); }

void Terminal::Post(Caption caption, MessageType /*type*/, std::string_view text) { Say(caption.text, text); }

bool Terminal::Ask(std::string_view question) {
  Say("Pergunta", question);
  if (isatty(STDIN_FILENO) && isatty(STDERR_FILENO)) {
    // Any other reply repeats the question. End of input leaves the loop and falls back to the
    // prepared answer.
    for (std::string line; std::cerr << "Sim/Não? ", std::getline(std::cin, line);) {
      const std::string reply = LowerCase(Trim(line));
      if (InStrArray(reply, {"s", "sim"})) return true;
      if (InStrArray(reply, {"n", "nao", "não"})) return false;
    }
  }
  if (!answer_) throw Exception("the question has no answer; give --answer sim or --answer nao");
  Say("Resposta", *answer_ ? "Sim" : "Não");
  return *answer_;
}

bool Terminal::ShowProgress(std::string_view text, int done, int total) {
  // Drawing is limited to one line per interval, but the cancel flag is returned on every call.
  // With 3 of 10 done it adds " 3/10"; a total of 0 shows the text alone.
  if (const auto now = std::chrono::steady_clock::now(); showsProgress_ && now >= nextProgress_) {
    nextProgress_ = now + kProgressInterval;
    progressShown_ = true;
    std::cerr << kClearLine << text << (total > 0 ? Format(" %d/%d", {done, total}) : "");
  }
  return interrupted != 0;
}

void Terminal::HideProgress() {
  // Nothing is wiped unless a line was drawn, which keeps the escape code out of redirected
  // output.
  if (std::exchange(progressShown_, false)) std::cerr << kClearLine;
}

void Terminal::OpenFile(const std::filesystem::path& file) {
  const std::filesystem::path whole = std::filesystem::absolute(file);
  if (!OpenOnDesktop(whole)) Say("Arquivo", whole.string());
}

}  // namespace folha::host
