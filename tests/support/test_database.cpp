/*
 * Gives each test a database of its own by copying a sample that is built once per process, on
 * first use. On SQLite the copy is a file in a temporary folder; on PostgreSQL it is a server
 * database made from a template.
 */
#include "tests/support/test_database.h"

#include <unistd.h>

#include <cstdlib>

#include "host/cli/commands.h"
#include "host/database/sample/sample.h"
#include "host/drivers/drivers.h"

namespace folha::test {
namespace {

namespace fs = std::filesystem;

bool OnPostgres() {
  const char* database = std::getenv("FOLHA_TEST_DATABASE");
  return database && SameText(database, "postgresql");
}

void Administer(const std::string& command) {
  // Goes through the "postgres" database, since a database cannot be dropped over a connection to
  // itself.
  host::OpenDatabase("postgresql:///postgres")->ExecuteScript(command);
}

}  // namespace

const host::Installation& Installed() {
  static const host::Installation installation(host::Installation::ProgramRoot());
  return installation;
}

TempFolder::TempFolder() {
  std::string pattern = fs::temp_directory_path() / "folha-test-XXXXXX";
  // mkdtemp writes the chosen name over the X's, so `pattern` holds the real path afterwards.
  if (!mkdtemp(pattern.data())) throw Exception("cannot create " + pattern);
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // Takes the error, because an exception must not leave a destructor.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

TestDatabase::TestDatabase(Content content) {
  const TestDatabase* source = content == Content::Sample ? &SampleTemplate() : nullptr;
  if (OnPostgres()) {
    static int count = 0;
    // The process number separates test programs running at once, the counter the databases within
    // one: folha_test_4711_1, then folha_test_4711_2.
    serverName_ = Format("folha_test_%d_%d", {getpid(), ++count});
    Administer(
        Format("CREATE DATABASE %s TEMPLATE %s", {serverName_, source ? source->serverName_ : "template0"}));
    location_ = "postgresql:///" + serverName_;
  } else {
    location_ = folder_ / "folha.db";
    // Must precede the opening below, which would otherwise create an empty file.
    if (source) fs::copy_file(source->location_, location_);
  }
  connection_ = host::OpenDatabase(location_, host::OpenMode::CreateIfMissing);
}

TestDatabase::~TestDatabase() {
  connection_.reset();
  if (!serverName_.empty()) Administer(Format("DROP DATABASE %s WITH (FORCE)", {serverName_}));
}

const TestDatabase& TestDatabase::SampleTemplate() {
  static const auto sample = [] {
    // Empty, because asking for Sample here would call this function again while its static is
    // still being built.
    auto database = std::make_unique<TestDatabase>(Content::Empty);
    // A database can be copied only while nobody is connected to it.
    database->connection_.reset();
    host::CreateSampleDatabase(Installed(), database->location_, host::kDefaultSampleEmployees);
    return database;
  }();
  return *sample;
}

}  // namespace folha::test
