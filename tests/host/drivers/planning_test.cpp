#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "host/drivers/drivers.h"
#include "platform/core/date.h"
#include "platform/core/error.h"
#include "tests/support/test_database.h"

// How often the server plans a prepared statement, as it says itself for each one of the connection, and
// in how much memory it sorts a session's rows.

namespace folha {
namespace {

using ::testing::ElementsAre;

constexpr std::string_view kByKey = "SELECT NOME FROM FERIAS WHERE CODIGO = $1";
constexpr std::string_view kByRange = "SELECT COUNT(*) FROM FERIAS WHERE INICIO BETWEEN $1 AND $2";

class Planning : public ::testing::Test {
 protected:
  void SetUp() override {
    if (database.Get().Type() != DatabaseType::PostgreSql)
      GTEST_SKIP() << "an embedded database plans as it reads";
    database.Get().ExecuteScript(R"sql(
      CREATE TABLE FERIAS (CODIGO INTEGER NOT NULL PRIMARY KEY, CODIGOEMPRESA INTEGER, NOME VARCHAR(20),
                           INICIO DATE);
      INSERT INTO FERIAS SELECT N, 1, 'Pessoa ' || N, DATE '2025-01-01' + N FROM generate_series(1, 400) N)sql");
    byKey_ = database.Get().Prepare(kByKey);
    byRange_ = database.Get().Prepare(kByRange);
  }

  void ByKey(int code) { byKey_->Query(Values{code}); }
  void ByRange(int days) { byRange_->Query(Values{Date(2025, 1, 1), Date(2025, 1, 1) + days}); }

  /// How many of its runs took the plan made once for all values, and how many one made for their values.
  Values PlansOf(std::string_view sql) {
    return database.Get()
        .Prepare("SELECT generic_plans, custom_plans FROM pg_prepared_statements WHERE statement = $1")
        ->Query(Values{Value(std::string(sql))})
        .cells;
  }

  test::TestDatabase database{test::TestDatabase::Content::Empty};
  std::unique_ptr<Statement> byKey_;
  std::unique_ptr<Statement> byRange_;
};

// Each statement takes a code and a date, in this order, and runs with other ones each time.
TEST_F(Planning, PlansOnceAStatementWhosePlanIsThatOfItsKeys) {
  const struct {
    std::string_view sql;
    bool forValues;
  } kCases[] = {
      {"SELECT NOME FROM FERIAS WHERE CODIGO <> $1 AND INICIO = $2", false},
      {"SELECT NOME FROM FERIAS WHERE CODIGO BETWEEN 1 AND 5 AND CODIGO <> $1 AND INICIO <= $2", false},
      {"SELECT NOME FROM FERIAS WHERE CODIGO = $1 AND INICIO BETWEEN $2 AND DATE '2026-01-01'", false},
      {"SELECT COUNT(*) FROM FERIAS WHERE CODIGO > $1 AND INICIO BETWEEN $2 AND DATE '2026-01-01'", true},
      {"SELECT COUNT(*) FROM FERIAS WHERE 1 = $1 AND INICIO BETWEEN DATE '2025-01-01' AND CAST($2 AS DATE)",
       true},
      // The company alone looks nothing up: this is a range of its rows.
      {"SELECT COUNT(*) FROM FERIAS F WHERE $1 = F.CODIGOEMPRESA AND F.INICIO BETWEEN $2 AND DATE "
       "'2026-01-01'",
       true},
  };
  for (const auto& [sql, forValues] : kCases) {
    const auto statement = database.Get().Prepare(sql);
    for (int run = 1; run <= 8; ++run) statement->Query(Values{run, Date(2025, 1, 1) + 10 * run});
    const Values plans = PlansOf(sql);
    ASSERT_EQ(plans.size(), 2u) << sql;
    EXPECT_EQ(plans[0].AsInteger() + plans[1].AsInteger(), 8) << sql;
    EXPECT_EQ(plans[1].AsInteger() > 0, forValues)
        << sql << ": how often the server planned it for its values";
  }
}

// The setting by which a statement is planned goes back to what it was when a rollback, or a failure outside
// a transaction, undoes the statements that made it.
TEST_F(Planning, StillPlansALookupOnceAfterARollbackOrAFailure) {
  ByRange(10);
  database.Get().ExecuteScript("BEGIN");
  ByRange(20);
  ByKey(1);
  database.Get().ExecuteScript("ROLLBACK");
  ByKey(2);

  ByRange(30);
  EXPECT_THROW(database.Get().Prepare("SELECT NOME FROM FERIAS WHERE CODIGO = $1 / 0")->Query(Values{1}),
               EDatabaseError);
  ByKey(3);

  EXPECT_THAT(PlansOf(kByKey), ElementsAre(3, 0));
  EXPECT_EQ(PlansOf(kByRange).at(1), 3) << "a range is planned for the ends of each run";
}

// A session sorts in 16 MB at least, unless the server gives it more.
TEST_F(Planning, SortsInSixteenMegabytesAtLeast) {
  const auto memory = [](Connection& connection) {
    return connection.Prepare("SELECT current_setting('work_mem')")->Query({}).cells.at(0).AsString();
  };
  EXPECT_EQ(memory(database.Get()), "16MB");

  const char* before = std::getenv("PGOPTIONS");
  const std::string kept = before ? before : "";
  setenv("PGOPTIONS", "-c work_mem=64MB", 1);
  const std::unique_ptr<Connection> generous = host::OpenDatabase(database.Location());
  if (before) {
    setenv("PGOPTIONS", kept.c_str(), 1);
  } else {
    unsetenv("PGOPTIONS");
  }
  EXPECT_EQ(memory(*generous), "64MB");
}

}  // namespace
}  // namespace folha
