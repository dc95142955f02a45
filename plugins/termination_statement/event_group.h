#pragma once

#include "plugins/termination_statement/printer.h"

namespace folha::statement {

/// The lines between a group header and its subtotal.
class EventGroup {
 public:
  explicit EventGroup(Printer& printer) : printer_(printer) {}

  /// Prints the header, unless this group has it already.
  void ImprimirCabecalhoClassificacao();
  bool Headed() const { return headed_; }
  /// Makes the header due again.
  void ForgetHeader() { headed_ = false; }

  void Add(Side side, double value);
  /// Prints what was added, if anything, and starts again from zero.
  void ImprimirSubtotal();
  /// Prints what was added on one heading line, in place of the lines and their subtotal.
  void PrintAsHeading(int event, std::string_view description);
  void DropAmounts() { earnings_ = deductions_ = 0; }

 private:
  Printer& printer_;
  bool headed_ = false;
  double earnings_ = 0;
  double deductions_ = 0;
};

}  // namespace folha::statement
