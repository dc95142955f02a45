/*
 * Checks which failure Finally lets out when its body, its cleanup or both of them throw. The
 * cleanup runs after the body in either case, and the body's failure has precedence. The cleanup's
 * own failure comes out as itself when the body succeeded.
 */
#include "platform/core/scope_exit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace folha {
namespace {

using ::testing::StrEq;

// A print that fails, and whose commit then fails too, must still report the print's failure first.
TEST(Finally, KeepsTheBodysFailureAndAttachesTheCleanupsMessage) {
  bool cleaned = false;
  try {
    Finally([] { throw EConvertError("Valor inválido na linha 3."); },
            [&] {
              cleaned = true;
              throw EDatabaseError("A confirmação falhou.");
            });
    FAIL() << "the body's failure was lost";
  } catch (const EConvertError& failure) {
    // The type caught is the body's, and the cleanup's message follows on a second line.
    EXPECT_THAT(failure.what(), StrEq("Valor inválido na linha 3.\nA confirmação falhou."));
  }
  EXPECT_TRUE(cleaned);
}

// A std::logic_error has to keep its type, even though the cleanup failed too.
TEST(Finally, KeepsAForeignFailureOfTheBodyAsItIs) {
  EXPECT_THROW(Finally([] { throw std::logic_error("body"); }, [] { throw EDatabaseError("commit"); }),
               std::logic_error);
}

TEST(Finally, ReportsTheCleanupsFailureAfterABodyThatSucceeded) {
  int steps = 0;
  EXPECT_THROW(Finally([&] { ++steps; },
                       [&] {
                         ++steps;
                         throw EDatabaseError("commit");
                       }),
               EDatabaseError);
  EXPECT_EQ(steps, 2);
}

}  // namespace
}  // namespace folha
