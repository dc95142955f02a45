/*
 * Loads named statements from a folder of .sql files into one map and looks them up by name. An
 * unreadable folder or file, or a repeated name, stops the loading with an error.
 */
#include "platform/data/sql_repository.h"

#include <fstream>

#include "platform/core/error.h"

namespace folha {
namespace {

constexpr std::string_view kNameLine = "-- name:";

void ReadFile(const std::filesystem::path& file, SqlRepository& repository) {
  std::ifstream lines(file);
  if (!lines) throw EDatabaseError("Não foi possível ler " + file.string() + ".");

  std::string name;
  std::string text;
  // Runs at each name line and once more after the loop, since no name line follows the last
  // statement. Text before the first name is dropped.
  const auto finishStatement = [&] {
    // The trim comes first, so that a ";" followed by a line break is the last character when it
    // is tested.
    text = Trim(text);
    if (text.ends_with(';')) text.pop_back();
    if (!name.empty()) repository.Add(name, text);
    text.clear();
  };

  for (std::string line; std::getline(lines, line);) {
    // This test precedes the one for comments, because a name line starts with "--" too.
    if (line.starts_with(kNameLine)) {
      finishStatement();
      name = Trim(line.substr(kNameLine.size()));
    } else if (!Trim(line).starts_with("--")) {
      // A comment that follows code on its line stays in the text, and the line break kept here
      // ends it.
      text += line + '\n';
    }
  }
  finishStatement();
}

}  // namespace

SqlRepository SqlRepository::Load(const std::filesystem::path& folder) {
  std::error_code failure;
  const std::filesystem::directory_iterator files(folder, failure);
  if (failure) throw EDatabaseError("Não foi possível ler " + folder.string() + ".");

  SqlRepository repository;
  for (const auto& file : files) {
    if (file.path().extension() == ".sql") ReadFile(file.path(), repository);
  }
  return repository;
}

void SqlRepository::Add(std::string_view name, std::string text) {
  // The files come in no fixed order, so a repeated name could not be settled by which one is read
  // last.
  if (!statements_.try_emplace(std::string(name), std::move(text)).second) {
    throw EDatabaseError("O comando SQL '" + std::string(name) + "' está repetido no repositório.");
  }
}

const std::string& SqlRepository::Text(std::string_view name) const {
  const auto found = statements_.find(name);
  if (found == statements_.end()) {
    throw EDatabaseError("O comando SQL '" + std::string(name) + "' não existe no repositório.");
  }
  return found->second;
}

}  // namespace folha
