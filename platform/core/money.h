#pragma once

#include <span>
#include <vector>

namespace folha {

// Money shown in a currency other than reais follows one rule on every document. The lines that make up a
// total are converted together, so that they add up exactly to the converted total; a subtotal or a total
// is the sum of the converted lines that it closes; and the net is the converted earnings less the converted
// deductions. A share or a percentage is worked out from the amounts in reais, never from converted ones.

/// Rounds amounts to whole cents so that they add up to `total`, itself in cents: each amount is cut down to
/// its cents, and the cents that the cuts left over go one each to the amounts with the largest remainders,
/// the earlier first among equal ones. When the amounts are too far from the total for that, each is only
/// rounded, as they make no total.
std::vector<double> ApportionCents(std::span<const double> amounts, double total);

/// The lines of a total in reais, converted at `quotation` (reais for a unit of the currency) so that they
/// add up to their sum converted and rounded to cents.
std::vector<double> ConvertLines(std::span<const double> reais, double quotation);

/// The same lines made to add up to a total already converted, where the lines make that total in reais: the
/// shares of an event add up to the event as its own line shows it. Lines that do not make the total are
/// converted as ConvertLines does.
std::vector<double> ConvertLinesOf(std::span<const double> reais, double totalInReais, double converted,
                                   double quotation);

/// Converts the lines of a listing as they come, one by one, so that those converted so far always add up to
/// their sum converted: each is the rounded running sum less the rounded running sum before it.
class RunningConversion {
 public:
  /// `rate` is what a real comes to in the currency.
  explicit RunningConversion(double rate) : rate_(rate) {}

  double Next(double reais);

 private:
  double rate_;
  double sum_ = 0;
  double shown_ = 0;
};

/// A termination's or a payroll's closing totals, in a currency.
struct ConvertedTotals {
  double earnings = 0;
  double deductions = 0;
  double net = 0;
};

/// Converts the stored totals: the earnings and the deductions each rounded to cents, and the net as their
/// difference wherever the stored net is the stored difference. A net that is not keeps its own value, so
/// that the check that compares it with the lines still sees the difference.
ConvertedTotals ConvertTotals(double earnings, double deductions, double net, double quotation);

}  // namespace folha
