#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "host/cli/installation.h"
#include "platform/data/connection.h"

namespace folha::test {

/// The build that the running test belongs to.
const host::Installation& Installed();

/// A new folder, removed with all that it holds.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

/// A throwaway database: an SQLite file or, when FOLHA_TEST_DATABASE is "postgresql", a database on the
/// server that the PG variables of the environment name.
class TestDatabase {
 public:
  enum class Content { Empty, Sample };

  explicit TestDatabase(Content content = Content::Sample);
  ~TestDatabase();
  TestDatabase(const TestDatabase&) = delete;
  TestDatabase& operator=(const TestDatabase&) = delete;

  Connection& Get() const { return *connection_; }
  /// What `--db` takes.
  const std::string& Location() const { return location_; }

 private:
  static const TestDatabase& SampleTemplate();

  TempFolder folder_;
  std::string serverName_;
  std::string location_;
  std::unique_ptr<Connection> connection_;
};

}  // namespace folha::test
