#include "host/pdf/text_fit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/pdf/pdf_output.h"

namespace folha::host {
namespace {

TEST(FitText, BreaksOrShrinksButNeverCuts) {
  // Every character is half as wide as the font is large: at size 10, a box of 50 holds ten.
  const auto measure = [](std::string_view line) { return 0.5 * static_cast<double>(line.size()); };
  const struct {
    const char* name;
    std::string_view text;
    bool wrap;
    double height;
    std::vector<std::string_view> lines;
    double size;
  } cases[] = {
      {"what fits stays", "1.234,50", false, 12, {"1.234,50"}, 10},
      {"an amount shrinks", "1.234.567.890.123,45", false, 12, {"1.234.567.890.123,45"}, 5},
      {"words wrap", "uma duas tres quatro", true, 40, {"uma duas", "tres", "quatro"}, 10},
      {"given breaks stay and share the height", "a\r\nb\r\n", false, 11.5, {"a", "b"}, 5},
      {"a long line wraps before it gets too small",
       "abcdefghij abcdefghij",
       false,
       23,
       {"abcdefghij", "abcdefghij"},
       10},
  };
  for (const auto& entry : cases) {
    const FittedText fitted = FitText(entry.text, 50, entry.height, 10, entry.wrap, measure);
    EXPECT_EQ(fitted.lines, entry.lines) << entry.name;
    EXPECT_NEAR(fitted.size, entry.size, 1e-9) << entry.name;
  }
}

TEST(SafeFileName, LeavesNoWayOutOfTheFolder) {
  EXPECT_EQ(SafeFileName("R_../a b\\01.02"), "R_.._a_b_01.02");
}

}  // namespace
}  // namespace folha::host
