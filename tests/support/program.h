#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/test_database.h"

namespace folha::test {

struct ProgramResult {
  int exit = 0;  ///< Minus the signal's number when one ended it.
  std::string out;
  std::string err;
};

/// A program that runs beside the test, without input.
class Program {
 public:
  explicit Program(std::vector<std::string> arguments);

  void Signal(int signal) const;
  /// The size of the file that it holds open in the folder, named or not; none while it holds none.
  std::optional<std::uintmax_t> WritingInto(const std::filesystem::path& folder) const;
  ProgramResult Wait();

 private:
  TempFolder folder_;
  pid_t process_ = 0;
};

ProgramResult RunProgram(std::vector<std::string> arguments);

/// The `folha` program of this build, followed by the arguments.
std::vector<std::string> Folha(std::vector<std::string> arguments);

std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, std::string_view content);

/// The names in a folder, sorted.
std::vector<std::string> FilesIn(const std::filesystem::path& folder);

}  // namespace folha::test
