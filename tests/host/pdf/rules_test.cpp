#include "host/pdf/rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace folha::host {
namespace {

using ::testing::FieldsAre;

TEST(Rules, JoinsTheCellsOfATableAndKeepsItsGaps) {
  Rules rules;
  rules.AddBox({0, 0, 10, 5});
  rules.AddBox({10, 0, 10, 5});
  rules.AddLine({30, 5, 10, 0});

  EXPECT_THAT(rules.TakeJoined(), ::testing::UnorderedElementsAre(
                                      FieldsAre(0, 0, 20, 0), FieldsAre(0, 5, 20, 0), FieldsAre(30, 5, 10, 0),
                                      FieldsAre(0, 0, 0, 5), FieldsAre(10, 0, 0, 5), FieldsAre(20, 0, 0, 5)));
  EXPECT_THAT(rules.TakeJoined(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace folha::host
