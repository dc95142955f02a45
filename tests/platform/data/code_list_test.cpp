#include "platform/data/code_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/error.h"

namespace folha {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

TEST(CodeList, BecomesAConditionOfItsCodesAndRanges) {
  EXPECT_EQ(FilterInterval("C", " 1, 10 - 20;3;"), " AND (C IN (1, 3) OR C BETWEEN 10 AND 20)");
  EXPECT_EQ(FilterInterval("C", "007", FilterForm::Plain), "(C IN (7))");
  EXPECT_EQ(FilterInterval("C", "  "), "");
  EXPECT_EQ(FilterTextInterval("C", "01.02,02-02.9"), " AND (C IN ('01.02') OR C BETWEEN '02' AND '02.9')");
}

TEST(CodeList, AnythingElseIsRefusedAndShown) {
  for (const char* text : {"1) or (1=1", "1 2", "-1", "1-", "1-2-3", "20-10", ",", "1.5", "99999999999"}) {
    EXPECT_THAT([&] { FilterInterval("C", text); }, ThrowsMessage<EConvertError>(HasSubstr(text))) << text;
  }
  EXPECT_THROW(FilterTextInterval("C", "01' or '1'='1"), EConvertError);
}

}  // namespace
}  // namespace folha
