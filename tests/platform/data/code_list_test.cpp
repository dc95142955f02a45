/*
 * Checks that a typed list of codes and ranges becomes a condition that selects those rows, and
 * that malformed lists are refused. The conditions run against the scratch table ITEM, filled with
 * 25 codes, so what is checked is the rows they select and not their text.
 */
#include "platform/data/code_list.h"

#include "platform/core/error.h"
#include "tests/platform/data/scratch_fixture.h"

namespace folha {
namespace {

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

using CodeList = test::ScratchDatabaseTest;

struct ListCase {
  const char* list;
  std::vector<int> codes;
};

TEST_F(CodeList, SelectsItsCodesAndRangesOnTheDatabase) {
  for (int code = 1; code <= 25; ++code) {
    // Code 12 is named "01.2" and code 20 is named "02.0".
    const std::string name = "0" + std::to_string(code / 10) + "." + std::to_string(code % 10);
    ExecutarSQLDireto("INSERT INTO ITEM (CODIGO, NOME) VALUES (:Codigo, :Nome)", {code, name});
  }
  const ListCase kCases[] = {
      {.list = "007", .codes = {7}},         {.list = " 1, 10 - 12;3;", .codes = {1, 3, 10, 11, 12}},
      {.list = "2,4,6", .codes = {2, 4, 6}}, {.list = "20-21,5-5,24-30", .codes = {5, 20, 21, 24, 25}},
      {.list = "  ", .codes = {}},
  };
  for (const ListCase& each : kCases) {
    const SqlFragment condition = FilterInterval("CODIGO", each.list, FilterForm::Plain);
    const Cursor items =
        ExecutarSQL("SELECT CODIGO FROM ITEM WHERE " +
                    (condition.IsEmpty() ? SqlFragment("1 = 0") : condition) + " ORDER BY 1");
    std::vector<int> codes;
    for (const auto& item : *items) codes.push_back(item["Codigo"].AsInteger());
    EXPECT_THAT(codes, ElementsAreArray(each.codes)) << each.list;
  }

  // Names such as "01.2" are codes of text: "01.2" sorts after "01.1" and before "01.3".
  const auto namesIn = [](const char* list) {
    return PegarQtdRegistro("ITEM", "1 = 1" + FilterTextInterval("NOME", list));
  };
  EXPECT_EQ(namesIn("01.2"), 1);
  // "00.1" and "02.0" give one row each, and the range gives "01.1", "01.2" and "01.3".
  EXPECT_EQ(namesIn("00.1,02.0,01.1-01.3"), 5);
  // As a text, "1.2" is not "01.2", though both would be the same number.
  EXPECT_EQ(namesIn("1.2"), 0);
}

TEST(CodeListText, AnythingElseIsRefusedAndShown) {
  // The message has to quote the refused list, so that the user sees what was typed. "20-10" runs
  // backwards, and "99999999999" does not fit an int.
  for (const char* text : {"1) or (1=1", "1 2", "-1", "1-", "1-2-3", "20-10", ",", "1.5", "99999999999"}) {
    EXPECT_THAT([&] { FilterInterval("C", text); }, ThrowsMessage<EConvertError>(HasSubstr(text))) << text;
  }
  EXPECT_THROW(FilterTextInterval("C", "01' or '1'='1"), EConvertError);
}

}  // namespace
}  // namespace folha
