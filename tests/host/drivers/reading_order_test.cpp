#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/value.h"
#include "tests/support/test_database.h"

// Each expectation here holds on both databases.

namespace folha {
namespace {

using ::testing::ElementsAreArray;

/// People as an import may bring them, in the order in which a Brazilian files them: a letter of another
/// script under its base letter, a decomposed accent as a composed one.
const std::vector<std::string> kFiled = {
    "Dalva", "Đặng", "Daniel", "Jose\u0301", "José",  "Josefa", "Lucas",  "Łukasz",
    "Luzia", "Olga", "Ørjan",  "Orlando",    "Saulo", "Şebnem", "Sílvia", "Yara",
};

class ReadingOrder : public ::testing::Test {
 protected:
  ReadingOrder() {
    std::string rows;
    // Inserted backwards, so that no order of insertion can pass for the order of reading.
    for (std::size_t i = kFiled.size(); i-- > 0;) {
      rows += Format("%s(%d, '%s')", {rows.empty() ? "" : ", ", static_cast<int>(i), kFiled[i]});
    }
    database.Get().ExecuteScript(
        "CREATE TABLE PESSOA (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40));"
        "INSERT INTO PESSOA (CODIGO, NOME) VALUES " +
        rows);
  }

  Values Cells(std::string_view sql) { return database.Get().Prepare(sql)->Query({}).cells; }

  test::TestDatabase database{test::TestDatabase::Content::Empty};
};

TEST_F(ReadingOrder, FilesANameOfAnyScriptUnderItsBaseLetter) {
  Values expected;
  for (const std::string& name : kFiled) expected.emplace_back(name);
  EXPECT_THAT(Cells("SELECT NOME FROM PESSOA ORDER BY NOME"), ElementsAreArray(expected));
}

TEST_F(ReadingOrder, UppercasesEveryScript) {
  EXPECT_THAT(Cells("SELECT UPPER(NOME) FROM PESSOA WHERE CODIGO IN (1, 7, 10, 13) ORDER BY CODIGO"),
              ElementsAreArray(Values{"ĐẶNG", "ŁUKASZ", "ØRJAN", "ŞEBNEM"}));
}

}  // namespace
}  // namespace folha
