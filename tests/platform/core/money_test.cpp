#include "platform/core/money.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "platform/core/number.h"

namespace folha {
namespace {

TEST(CurrencyConversion, TheLinesOfATotalAddUpToItConverted) {
  const struct {
    const char* name;
    std::vector<double> reais;
    double quotation;
    std::vector<double> converted;
  } kCases[] = {
      // 5,03 / 5 = 1,006 twice: alone each would print 1,01, two cents over 10,06 / 5 = 2,01.
      {"two lines that would each round up", {5.03, 5.03}, 5, {1.01, 1.00}},
      // 10,00 / 3 = 3,333 three times makes 10,00: one of them takes the cent, the first among equals.
      {"three equal thirds", {10, 10, 10}, 3, {3.34, 3.33, 3.33}},
      // 1,00 / 3 = 0,333 and 2,00 / 3 = 0,666 make 1,00, and the larger remainder takes the cent.
      {"the largest remainder takes the cent", {1, 2}, 3, {0.33, 0.67}},
      {"reais stay as they are", {455.37, 222.91, 0.01}, 1, {455.37, 222.91, 0.01}},
      {"a reversal lessens the column", {100, -40}, 3, {33.33, -13.33}},
      {"no lines", {}, 3, {}},
  };
  for (const auto& situation : kCases) {
    const std::vector<double> converted = ConvertLines(situation.reais, situation.quotation);
    EXPECT_EQ(converted, situation.converted) << situation.name;
    const double reais = std::accumulate(situation.reais.begin(), situation.reais.end(), 0.0);
    EXPECT_EQ(RoundValor(std::accumulate(converted.begin(), converted.end(), 0.0)),
              RoundValor(reais / situation.quotation))
        << situation.name;
  }
}

TEST(CurrencyConversion, SharesAddUpToTheirEventAsItsLineShowsIt) {
  // 40,06 / 3 = 13,353 and 45,74 / 3 = 15,247 make 85,80 / 3 = 28,60, but the event's column gave it 28,61:
  // its shares are cut to 28,59, and each takes one of the two cents left over.
  EXPECT_EQ(ConvertLinesOf(std::vector{40.06, 45.74}, 85.80, 28.61, 3), (std::vector{13.36, 15.25}));
  // Shares that do not make the event are only converted together.
  EXPECT_EQ(ConvertLinesOf(std::vector{40.05, 40.05}, 85.80, 28.61, 3), (std::vector{13.35, 13.35}));
}

TEST(CurrencyConversion, TheNetIsTheEarningsLessTheDeductionsAsPrinted) {
  // 1,00 / 3 = 0,33 and 0,50 / 3 = 0,17, so the net is 0,16, though 0,50 / 3 alone would be 0,17.
  const ConvertedTotals consistent = ConvertTotals(1.00, 0.50, 0.50, 3);
  EXPECT_EQ((std::vector{consistent.earnings, consistent.deductions, consistent.net}),
            (std::vector{0.33, 0.17, 0.16}));
  // A stored net that is no difference of the totals keeps its own value, for the check to see.
  EXPECT_EQ(ConvertTotals(1.00, 0.50, 0.60, 3).net, 0.20);
}

TEST(CurrencyConversion, AmountsTooFarFromTheTotalAreOnlyRounded) {
  EXPECT_EQ(ApportionCents(std::vector{1.004, 2.006}, 5.00), (std::vector{1.00, 2.01}));
}

}  // namespace
}  // namespace folha
