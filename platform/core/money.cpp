/*
 * Converts amounts between currencies so that the printed cents still add up to the printed total.
 * Lists are converted together, handing spare cents to the lines that lost most; RunningConversion
 * does it line by line without knowing the later ones.
 */
#include "platform/core/money.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/core/number.h"

namespace folha {
namespace {

/// What is left of a cent-sized number after the noise of binary fractions: 212.00000000000003 is 212.
constexpr double kNoise = 1e-6;

double SumOf(std::span<const double> amounts) { return std::accumulate(amounts.begin(), amounts.end(), 0.0); }

bool SameCents(double a, double b) { return RoundValor(a) == RoundValor(b); }

}  // namespace

std::vector<double> ApportionCents(std::span<const double> amounts, double total) {
  std::vector<double> cents(amounts.size());
  std::vector<double> remainders(amounts.size());
  double cut = 0;
  for (std::size_t index = 0; index < amounts.size(); ++index) {
    const double exact = amounts[index] * 100;
    // Without the noise term, 0.29 * 100 comes out just below 29 and would lose a cent.
    cents[index] = std::floor(exact + kNoise);
    remainders[index] = exact - cents[index];
    cut += cents[index];
  }
  const double left = std::round(total * 100 - cut);
  // At most one cent per line can be handed out. A total further off does not belong to these
  // amounts, so each is rounded alone and the sum may differ from it.
  if (left < 0 || left > static_cast<double>(amounts.size())) {
    std::vector<double> rounded;
    for (const double amount : amounts) rounded.push_back(RoundValor(amount));
    return rounded;
  }

  std::vector<std::size_t> order(amounts.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Equal remainders keep their order, so the earlier line gets the cent: three lines of 33.333
  // for a total of 100 become 33.34, 33.33 and 33.33.
  std::ranges::stable_sort(order,
                           [&](std::size_t a, std::size_t b) { return remainders[a] > remainders[b]; });
  for (std::size_t rank = 0; rank < static_cast<std::size_t>(left); ++rank) cents[order[rank]] += 1;

  std::vector<double> apportioned;
  for (const double amount : cents) apportioned.push_back(RoundValor(amount / 100));
  return apportioned;
}

std::vector<double> ConvertLines(std::span<const double> reais, double quotation) {
  std::vector<double> exact;
  for (const double amount : reais) exact.push_back(amount / quotation);
  return ApportionCents(exact, RoundValor(SumOf(reais) / quotation));
}

std::vector<double> ConvertLinesOf(std::span<const double> reais, double totalInReais, double converted,
                                   double quotation) {
  // The given converted total fits only lines that make up the total in reais; others are matched
  // to their own converted sum.
  if (!SameCents(SumOf(reais), totalInReais)) return ConvertLines(reais, quotation);
  std::vector<double> exact;
  for (const double amount : reais) exact.push_back(amount / quotation);
  return ApportionCents(exact, converted);
}

// Each line is the growth of the rounded running total. At rate 0.1, three times 3.33 gives 0.33,
// 0.34 and 0.33, which add up to 1.00.
double RunningConversion::Next(double reais) {
  sum_ += reais;
  const double shown = RoundValor(sum_ * rate_);
  const double line = RoundValor(shown - shown_);
  shown_ = shown;
  return line;
}

ConvertedTotals ConvertTotals(double earnings, double deductions, double net, double quotation) {
  ConvertedTotals totals{.earnings = RoundValor(earnings / quotation),
                         .deductions = RoundValor(deductions / quotation)};
  // Subtracting the rounded parts keeps the printed sum right: 10 less 5 at quotation 3 is 3.33 -
  // 1.67 = 1.66, though 5 / 3 rounds to 1.67.
  totals.net = SameCents(net, earnings - deductions) ? RoundValor(totals.earnings - totals.deductions)
                                                     : RoundValor(net / quotation);
  return totals;
}

}  // namespace folha
