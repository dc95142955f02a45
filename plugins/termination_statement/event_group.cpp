/*
 * Sums the amounts of a group of lines and prints them as a subtotal below the lines or on a
 * heading in their place. Both ways of printing reset the sums but leave the header flag alone, so
 * a new group needs ForgetHeader to get its header.
 */
#include "plugins/termination_statement/event_group.h"

#include "platform/core/number.h"

namespace folha::statement {

void EventGroup::ImprimirCabecalhoClassificacao() {
  if (!headed_) printer_.PrintItemised(Section::GroupHeader);
  headed_ = true;
}

// Amounts on neither side are ignored.
void EventGroup::Add(Side side, double value) {
  // A subtotal is the sum of the amounts as their lines print them.
  if (side == Side::Earnings) earnings_ += RoundValor(value);
  if (side == Side::Deductions) deductions_ += RoundValor(value);
}

void EventGroup::ImprimirSubtotal() {
  // A group without amounts gets no subtotal line.
  if (earnings_ + deductions_ > 0) {
    const auto text = [](double amount) { return amount > 0 ? FormatMoney(amount) : ""; };
    printer_.SetColumns({text(earnings_), text(deductions_)}, 2);
    printer_.PrintItemised(Section::Subtotal);
  }
  DropAmounts();
}

void EventGroup::PrintAsHeading(int event, std::string_view description) {
  const auto text = [](double amount) { return amount > 0 ? FormatMoney(amount) : ""; };
  // Unlike the subtotal, the heading is printed even when both sums are zero, with its amounts
  // blank.
  printer_.SetColumns({std::to_string(event), description, text(earnings_), text(deductions_)});
  printer_.ImprimirSecao(Section::Heading);
  DropAmounts();
}

}  // namespace folha::statement
