/*
 * Checks that a flat JSON object is read into typed members and written back in their order.
 */
#include "platform/data/json.h"

#include <gtest/gtest.h>

#include "platform/core/error.h"

namespace folha {
namespace {

TEST(Json, KeepsTheOrderAndTypesOfItsMembers) {
  const auto object =
      JsonObject::Parse(R"({"b": 7, "a": "2025-07-07T00:00:00", "c": "Zé \"1\"", "d": null})");
  // The name is found in any case, and a timestamp at midnight counts as a date, so it is written
  // without its time.
  EXPECT_EQ(object["A"].AsDate(), Date(2025, 7, 7));
  EXPECT_EQ(object.ToJson(), R"({"b":7,"a":"2025-07-07","c":"Zé \"1\"","d":null})");
}

TEST(Json, RefusesAnythingButAFlatObject) {
  for (const char* text : {"", "{", "[1]", R"({"a": {"b": 1}})"}) {
    EXPECT_THROW(JsonObject::Parse(text), EConvertError) << text;
  }
}

}  // namespace
}  // namespace folha
