#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/environment.h"
#include "platform/core/error.h"
#include "tests/support/test_database.h"

// Each expectation here holds on both databases.

namespace folha {
namespace {

using ::testing::ElementsAre;

constexpr std::string_view kPayments = R"sql(
  CREATE TABLE PAGAMENTO (
    CODIGO INTEGER NOT NULL PRIMARY KEY,  -- a comment; with a semicolon
    NOME VARCHAR(12),
    ATIVO CHAR(1),
    DATA DATE,
    LANCADO TIMESTAMP,
    VALOR NUMERIC(8,2),
    LOGO BYTEA
  );
  INSERT INTO PAGAMENTO (CODIGO, NOME, ATIVO, DATA, LANCADO, VALOR) VALUES
    (1, 'Bruno', '1', '2025-03-01', '2025-03-01 00:00:00', 15),
    (2, 'Álvaro', '0', '2025-03-15', '2025-03-15 08:30:00', 0.1),
    (3, 'ana; d''Ávila', '0', '2025-04-01', NULL, 0.2),
    (4, NULL, NULL, NULL, NULL, NULL))sql";

const Date kFirstOfMarch(2025, 3, 1);

class Dialect : public ::testing::Test {
 protected:
  Dialect() { database.Get().ExecuteScript(kPayments); }

  QueryResult Query(std::string_view sql, const Values& values = {}) {
    return database.Get().Prepare(sql)->Query(values);
  }
  Values Cells(std::string_view sql, const Values& values = {}) { return Query(sql, values).cells; }
  std::int64_t Run(std::string_view sql, const Values& values = {}) {
    return database.Get().Prepare(sql)->Execute(values);
  }

  test::TestDatabase database{test::TestDatabase::Content::Empty};
};

TEST_F(Dialect, GivesComputedValuesTheirTypes) {
  const ScopedEnvironment clock({.clock = [] { return DateTime{Date(2025, 3, 10), 60}; }});
  const struct {
    const char* sql;
    Values expected;
  } kCases[] = {
      {"SELECT MAX(DATA) FROM PAGAMENTO", {Date(2025, 4, 1)}},
      {"SELECT CAST('2025-03-15' AS DATE), DATE '2025-03-01'", {Date(2025, 3, 15), kFirstOfMarch}},
      {"SELECT CAST(LANCADO AS DATE) FROM PAGAMENTO WHERE CODIGO = 2", {Date(2025, 3, 15)}},
      {"SELECT LANCADO FROM PAGAMENTO WHERE CODIGO = 1", {DateTime{kFirstOfMarch}}},
      {"SELECT CAST(NULL AS Date) UNION SELECT DATA FROM PAGAMENTO WHERE CODIGO = 1 ORDER BY 1",
       {kFirstOfMarch, {}}},
      {"SELECT CURRENT_DATE, CURRENT_TIMESTAMP", {Date(2025, 3, 10), DateTime{Date(2025, 3, 10), 60}}},
      {"SELECT EXTRACT(MONTH FROM MIN(DATA)) FROM PAGAMENTO", {3.0}},
      {"SELECT COUNT(1) FROM PAGAMENTO WHERE DATA > CURRENT_DATE", {2}},
      {"SELECT VALOR, VALOR / 2 FROM PAGAMENTO WHERE CODIGO = 1", {15.0, 7.5}},
      {"SELECT SUM(VALOR) FROM PAGAMENTO WHERE CODIGO > 1", {0.3}},
      {"SELECT COALESCE(VALOR, 0) FROM PAGAMENTO WHERE CODIGO > 2 ORDER BY 1", {0.0, 0.2}},
      {"SELECT CAST(1.005 AS NUMERIC(14, 2)), CAST(7 AS NUMERIC(15)), CAST(2.5 AS INTEGER)", {1.01, 7.0, 3}},
      {"SELECT CAST(12 AS CHAR(1)), UPPER(NOME) FROM PAGAMENTO WHERE CODIGO = 2", {"1", "ÁLVARO"}},
      {"SELECT 'CAST(x AS DATE) $1 ORDER BY'", {"CAST(x AS DATE) $1 ORDER BY"}},
  };
  for (const auto& [sql, expected] : kCases) {
    const Values cells = Cells(sql);
    ASSERT_EQ(cells, expected) << sql;
    for (std::size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(cells[i].Type(), expected[i].Type()) << sql;
  }
}

TEST_F(Dialect, DescribesColumnsEvenWithoutRows) {
  const auto columns =
      Query("SELECT P.Codigo, p.codigo, Valor Total, P. DATA FROM PAGAMENTO P WHERE 1 = 0").columns;
  ASSERT_EQ(columns.size(), 4);
  EXPECT_EQ(columns[0].name, columns[1].name);
  EXPECT_EQ(columns[2].name, "TOTAL");
  EXPECT_EQ(columns[2].type, ValueType::Real);
  EXPECT_EQ(columns[3].type, ValueType::Date);
}

TEST_F(Dialect, SortsNamesAsTheyAreReadAndNullsLast) {
  const Values names = {"Álvaro", "ana; d'Ávila", "Bruno", {}};
  for (const char* sql :
       {"SELECT NOME FROM PAGAMENTO ORDER BY NOME", "SELECT DISTINCT NOME N FROM PAGAMENTO ORDER BY N ASC",
        "SELECT NOME FROM PAGAMENTO UNION SELECT NOME FROM PAGAMENTO ORDER BY 1",
        "SELECT NOME FROM PAGAMENTO UNION SELECT P.NOME FROM PAGAMENTO P GROUP BY P.NOME ORDER BY 1"}) {
    EXPECT_EQ(Cells(sql), names) << sql;
  }
  EXPECT_THAT(Cells("SELECT CODIGO FROM PAGAMENTO ORDER BY ATIVO DESC, DATA DESC LIMIT 3"),
              ElementsAre(4, 1, 3));
  EXPECT_THAT(Cells("SELECT CODIGO FROM PAGAMENTO ORDER BY DATA DESC NULLS LAST LIMIT 1"), ElementsAre(3));
}

TEST_F(Dialect, ComparesABoundValueByItsColumnsType) {
  const struct {
    const char* condition;
    Values values;
    Values found;
  } kCases[] = {
      {"DATA = $1", {DateTime{kFirstOfMarch}}, {1}},
      {"LANCADO = $1", {kFirstOfMarch}, {1}},
      {"DATA = '2025-03-01 00:00:00'", {}, {1}},
      {"DATA BETWEEN $1 AND $2", {"01/03/2025", "2025-03-15"}, {1, 2}},
      {"DATA > $1", {Date()}, {1, 2, 3}},
      {"CAST($1 AS DATE) BETWEEN DATA AND DATA", {kFirstOfMarch}, {1}},
      {"CODIGO = $1", {"2"}, {2}},
      {"CODIGO = $1", {""}, {}},
      {"CODIGO < $1", {1.5}, {1}},
      {"ATIVO = $1", {1}, {1}},
      {"ATIVO = $1", {false}, {2, 3}},
      {"$1 IS NULL OR CODIGO = $1", {Value()}, {1, 2, 3, 4}},
      {"$1 IS NULL OR CODIGO = $1", {3}, {3}},
      {"CODIGO = $2 OR NOME = $1", {"Bruno", 4}, {1, 4}},
      {"NOME LIKE $1", {"b%"}, {}},
  };
  for (const auto& [condition, values, found] : kCases) {
    EXPECT_EQ(Cells(Format("SELECT CODIGO FROM PAGAMENTO WHERE %s ORDER BY 1", {condition}), values), found)
        << condition;
  }
}

TEST_F(Dialect, RunsAStatementAgainWithValuesOfOtherTypes) {
  const auto statement = database.Get().Prepare("SELECT COUNT(1) FROM PAGAMENTO WHERE VALOR >= $1");
  for (const auto& [limit, count] : {std::pair<Value, int>{{}, 0}, {1, 1}, {0.15, 2}, {"0", 3}, {{}, 0}}) {
    EXPECT_THAT(statement->Query(Values{limit}).cells, ElementsAre(count)) << limit;
  }
}

TEST_F(Dialect, StoresAValueAsItsColumnHoldsIt) {
  const Values values = {DateTime{kFirstOfMarch, 3600}, 1.005};
  for (const char* sql : {
           "INSERT INTO PAGAMENTO (CODIGO, DATA, VALOR) VALUES (5, $1, $2)",
           "INSERT INTO PAGAMENTO VALUES (5, NULL, NULL, $1, NULL, $2, NULL)",
           "INSERT INTO PAGAMENTO (CODIGO, DATA, VALOR) SELECT MAX(CODIGO) + 1, $1, $2 FROM PAGAMENTO",
           "UPDATE PAGAMENTO SET PAGAMENTO.CODIGO = 5, DATA = $1, VALOR = $2 WHERE CODIGO = 1",
           "UPDATE PAGAMENTO P SET CODIGO = 5, DATA = $1, VALOR = COALESCE(P.VALOR, $2) WHERE P.CODIGO = 4",
           "INSERT INTO PAGAMENTO (CODIGO) SELECT 2 ON CONFLICT (CODIGO) DO UPDATE SET CODIGO = 5, DATA = "
           "$1, VALOR = $2",
       }) {
    EXPECT_EQ(Run(sql, values), 1) << sql;
    EXPECT_THAT(Cells("SELECT DATA, VALOR * 100 FROM PAGAMENTO WHERE CODIGO = 5"),
                ElementsAre(kFirstOfMarch, 101))
        << sql;
    Run("DELETE FROM PAGAMENTO P WHERE P.CODIGO = 5");
  }
}

TEST_F(Dialect, GivesBackBlobsZeroDatesAndTextsThatLookLikeDates) {
  const Values row = {"01/03/2025", Date(), Value::Blob({"\xFF\0\\x", 4})};
  Run("UPDATE PAGAMENTO SET NOME = $1, DATA = $2, LOGO = $3 WHERE CODIGO = 4", row);
  const Values cells = Cells("SELECT NOME, DATA, LOGO FROM PAGAMENTO WHERE CODIGO = 4");
  EXPECT_EQ(cells, row);
  EXPECT_EQ(cells.at(0).View(), "01/03/2025");
}

TEST_F(Dialect, RefusesWhatAColumnCannotHoldAndGoesOnWithTheTransaction) {
  const std::pair<const char*, Value> kRefused[] = {{"NOME", "Maria da Conceição"},
                                                    {"NOME", "S\xE3o"},
                                                    {"VALOR", 1e6},
                                                    {"CODIGO", "abc"},
                                                    {"CODIGO", 3'000'000'000},
                                                    {"CODIGO", 2},
                                                    {"DATA", "31/02/2025"},
                                                    {"DATA", kFirstOfMarch + 5'000'000},
                                                    {"MISSING", 1}};

  database.Get().ExecuteScript("BEGIN; DELETE FROM PAGAMENTO WHERE CODIGO = 4");
  for (const auto& [column, value] : kRefused) {
    EXPECT_THROW(Run(Format("UPDATE PAGAMENTO SET %s = $1 WHERE CODIGO = 1", {column}), {value}),
                 EDatabaseError)
        << column;
  }
  EXPECT_THROW(Run("UPDATE PAGAMENTO SET NOME = $1"), EDatabaseError);
  EXPECT_THROW(Run("SELECT 1; DELETE FROM PAGAMENTO"), EDatabaseError);
  EXPECT_THROW(database.Get().ExecuteScript("DELETE FROM MISSING"), EDatabaseError);

  database.Get().ExecuteScript("SAVEPOINT s; DELETE FROM PAGAMENTO; ROLLBACK TO s; COMMIT");
  EXPECT_THAT(Cells("SELECT CODIGO FROM PAGAMENTO ORDER BY 1"), ElementsAre(1, 2, 3));
}

TEST_F(Dialect, SharesARepeatedText) {
  const Values cells = Cells("SELECT ATIVO FROM PAGAMENTO WHERE ATIVO = '0'");
  EXPECT_EQ(cells.at(0).View().data(), cells.at(1).View().data());
}

TEST_F(Dialect, ListsItsTables) { EXPECT_THAT(database.Get().TableNames(), ElementsAre("PAGAMENTO")); }

}  // namespace
}  // namespace folha
