/*
 * Checks that the scanner tells real parameters from look-alikes inside quoted texts, comments and
 * casts. One test looks at the tokens alone, and the other sends statements to the database, to
 * see that both agree on where a quoted text ends.
 */
#include "platform/data/sql_scanner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data/connection_module.h"
#include "platform/data/sql.h"
#include "tests/platform/data/scratch_fixture.h"

namespace folha {
namespace {

using ::testing::ElementsAreArray;

/// The parameters that the scanner finds, in order.
std::vector<std::string> Parameters(std::string_view sql) {
  std::vector<std::string> found;
  SqlScanner scanner(sql);
  // Space is taken before each look at the end, so that what trails the last token is not asked
  // for as another.
  for (scanner.TakeSpace(); !scanner.AtEnd(); scanner.TakeSpace()) {
    const auto [kind, text] = scanner.TakeToken();
    if (kind == TokenKind::Parameter) found.emplace_back(text);
  }
  return found;
}

TEST(SqlScanner, FindsParametersOutsideEveryKindOfQuotedText) {
  // After E a backslash escapes the quote that follows it, while in a plain text '\' is complete.
  // A text opened by $tag$ runs to the next $tag$, past any $$. The double colon is a cast, and
  // the E that ends ONE belongs to the word and opens no escaped text.
  const struct {
    const char* sql;
    std::vector<std::string> parameters;
  } kCases[] = {
      {"A = :De AND B = ? AND C = $2", {":De", "?", "$2"}},
      {"'it''s :a ?' || :b", {":b"}},
      {R"(E'it\'s :a ?' || :b)", {":b"}},
      {R"(e'\\' || :b || '\')", {":b"}},
      {"$$ :a ? $$ || $tag$ :b $$ $tag$ || :c", {":c"}},
      {"\"col :a\" -- :b\n /* :c ? */ X::INTEGER = :d", {":d"}},
      {"CASE WHEN ONE'x' = :e", {":e"}},
  };
  for (const auto& each : kCases) {
    EXPECT_THAT(Parameters(each.sql), ElementsAreArray(each.parameters)) << each.sql;
  }
}

using SqlScannerTest = test::ScratchDatabaseTest;

// The databases' own grammar: what the scanner reads as a quoted text, the database returns as one.
TEST_F(SqlScannerTest, AQuotedTextReachesTheDatabaseAsItWasWritten) {
  // The E and dollar forms belong to PostgreSQL, so another database is given the doubled quote
  // alone.
  if (PegarTipoCon() != DatabaseType::PostgreSql) {
    EXPECT_EQ(QueryValue("SELECT 'it''s :5 ?' || :Sufixo", {"!"}).AsString(), "it's :5 ?!");
    return;
  }
  EXPECT_EQ(QueryValue(R"(SELECT E'it\'s :5 ?' || :Sufixo)", {"!"}).AsString(), "it's :5 ?!");
  EXPECT_EQ(QueryValue("SELECT $q$ :5 ? 'x' $q$ || :Sufixo", {"!"}).AsString(), " :5 ? 'x' !");
}

}  // namespace
}  // namespace folha
