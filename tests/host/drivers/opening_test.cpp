#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "host/drivers/drivers.h"
#include "platform/core/error.h"
#include "platform/core/scope_exit.h"
#include "tests/support/test_database.h"

namespace folha::host {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::ThrowsMessage;

class SqliteFile : public ::testing::Test {
 protected:
  test::TempFolder folder;
  std::string file = folder / "folha.db";
};

TEST_F(SqliteFile, IsNotCreatedUnasked) {
  EXPECT_THAT([&] { OpenDatabase(file); }, ThrowsMessage<EDatabaseError>(HasSubstr(file)));
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(SqliteFile, OfAnotherKindIsRefused) {
  std::ofstream(file) << std::string(200, 'x');
  EXPECT_THAT([&] { OpenDatabase(file); },
              ThrowsMessage<EDatabaseError>(HasSubstr("não é um banco de dados")));
}

TEST_F(SqliteFile, SaysWhenAnotherProgramHoldsIt) {
  const auto holder = OpenDatabase(file, OpenMode::CreateIfMissing);
  holder->ExecuteScript("CREATE TABLE T (N INTEGER); BEGIN EXCLUSIVE");
  EXPECT_THAT([&] { OpenDatabase(file)->TableNames(); },
              ThrowsMessage<EDatabaseError>(HasSubstr("bloqueado")));
}

TEST_F(SqliteFile, KeepsNothingOfATransactionThatAFullDiskEnded) {
  const auto database = OpenDatabase(file, OpenMode::CreateIfMissing);
  database->ExecuteScript(
      "CREATE TABLE T (N TEXT); PRAGMA max_page_count = 2; BEGIN; INSERT INTO T VALUES ('a')");

  EXPECT_THROW(
      database->ExecuteScript("INSERT OR ROLLBACK INTO T VALUES ('" + std::string(100'000, 'x') + "')"),
      EDatabaseError);
  EXPECT_THROW(database->ExecuteScript("INSERT INTO T VALUES ('b')"), EDatabaseError);
  database->ExecuteScript("ROLLBACK");
  EXPECT_TRUE(database->Prepare("SELECT N FROM T")->Query({}).cells.empty());
}

TEST(PostgresServer, ThatGoesAwayInATransactionFailsEveryLaterStatement) {
  const test::TestDatabase database(test::TestDatabase::Content::Empty);
  Connection& connection = database.Get();
  if (connection.Type() != DatabaseType::PostgreSql) GTEST_SKIP();

  connection.ExecuteScript("BEGIN");
  EXPECT_THROW(connection.Prepare("SELECT pg_terminate_backend(pg_backend_pid())")->Query({}),
               EDatabaseError);
  EXPECT_THROW(connection.Prepare("SELECT 1")->Query({}), EDatabaseError);
  EXPECT_THROW(connection.ExecuteScript("COMMIT"), EDatabaseError);
}

TEST(PostgresServer, RefusesADatabaseThatIsNotInUtf8AndSaysWhatItMustBe) {
  const test::TestDatabase server(test::TestDatabase::Content::Empty);
  if (server.Get().Type() != DatabaseType::PostgreSql) GTEST_SKIP();
  const std::string name = "folha_ascii_" + std::to_string(getpid());
  const auto administer = [](const std::string& command) {
    OpenDatabase("postgresql:///postgres")->ExecuteScript(command);
  };
  administer("CREATE DATABASE " + name +
             " ENCODING 'SQL_ASCII' LC_COLLATE 'C' LC_CTYPE 'C' TEMPLATE template0");
  const ScopeExit drop([&] { administer("DROP DATABASE " + name + " WITH (FORCE)"); });

  EXPECT_THAT(
      [&] { OpenDatabase("postgresql:///" + name); },
      ThrowsMessage<EDatabaseError>(AllOf(HasSubstr(name), HasSubstr("SQL_ASCII"), HasSubstr("UTF-8"))));
}

TEST(Passwords, NeverShowInAMessage) {
  for (const char* location : {
           "postgresql://ana:segredo@127.0.0.1:1/folha",
           "postgresql://127.0.0.1:1/folha?user=ana&password=segredo",
           "postgresql://ana:segredo%zz@127.0.0.1:1/folha",
           "postgresql://localhost:segredo/1@127.0.0.1:1/folha",
           "postgres//ana:segredo@127.0.0.1:1/folha",
           "host=127.0.0.1 password=segredo",
       }) {
    EXPECT_THAT([&] { OpenDatabase(location); },
                ThrowsMessage<EDatabaseError>(AllOf(HasSubstr("127.0.0.1"), Not(HasSubstr("segredo")))));
  }
}

}  // namespace
}  // namespace folha::host
