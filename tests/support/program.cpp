/*
 * Starts a program with its output sent to files in a private folder, lets the test signal it or
 * watch the file it writes, and collects exit code and output in Wait. Signal and WritingInto
 * belong before Wait, which gives the process number back to the system.
 */
#include "tests/support/program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <sstream>

#include "platform/core/error.h"

namespace folha::test {

Program::Program(std::vector<std::string> arguments) {
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  // The argument list must end in a null pointer. The other pointers refer to the strings in
  // `arguments`, which stay alive until the spawn has returned.
  pointers.push_back(nullptr);

  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // Files rather than pipes: a program with much to say cannot block on a full pipe while the test
  // is not yet reading.
  posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, (folder_ / "out").c_str(), O_WRONLY | O_CREAT,
                                   0600);
  posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, (folder_ / "err").c_str(), O_WRONLY | O_CREAT,
                                   0600);
  const int failure = posix_spawnp(&process_, pointers[0], &streams, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&streams);
  if (failure != 0) throw Exception("cannot start " + arguments[0]);
}

void Program::Signal(int signal) const { kill(process_, signal); }

std::optional<std::uintmax_t> Program::WritingInto(const std::filesystem::path& folder) const {
  namespace fs = std::filesystem;
  std::error_code gone;
  for (const auto& handle : fs::directory_iterator("/proc/" + std::to_string(process_) + "/fd", gone)) {
    // An unnamed file shows as "FOLDER/#INODE (deleted)".
    const std::string file = fs::read_symlink(handle.path(), gone).string();
    // The added slash keeps "/tmp/a" from matching a file in "/tmp/ab".
    if (!file.starts_with(folder.string() + "/")) continue;
    // Asks through the handle, not through the link's text, since an unnamed file has no path that
    // could be opened. A handle closed in the meantime sets the error, and the search goes on.
    const std::uintmax_t size = fs::file_size(handle.path(), gone);
    if (!gone) return size;
  }
  return std::nullopt;
}

ProgramResult Program::Wait() {
  int status = 0;
  waitpid(process_, &status, 0);
  // An exit with 3 gives 3; an end by SIGKILL gives -9. The files are read only now, when the
  // program can write no more.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), ReadFile(folder_ / "out"),
          ReadFile(folder_ / "err")};
}

ProgramResult RunProgram(std::vector<std::string> arguments) { return Program(std::move(arguments)).Wait(); }

std::vector<std::string> Folha(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), host::Installation::ProgramRoot() / "bin/folha");
  return arguments;
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ostringstream content;
  // A file that is missing or empty gives an empty string, not an error.
  content << std::ifstream(file).rdbuf();
  return content.str();
}

void WriteFile(const std::filesystem::path& file, std::string_view content) {
  std::ofstream(file) << content;
}

std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename());
  }
  // A directory is listed in no particular order.
  std::ranges::sort(names);
  return names;
}

}  // namespace folha::test
