#pragma once

#include <string>
#include <vector>

#include "platform/payroll/codes.h"
#include "tests/support/host_fixture.h"

namespace folha::test {

inline constexpr int kWorker = 9001;

struct StoredEvent {
  int code;
  double value;
  double reference = 0;
  double base = 0;
};

/// One worker of company 1 and union 90, admitted on 01/01/2024 at 2.200,00 for 220 hours. The contract ended
/// on 15/09/2025 and was paid on 22/09/2025; each test stores the events that it needs.
class StatementTest : public HostTest {
 protected:
  StatementTest();

  void AddWorker(int contract, const std::string& name);
  void AddComplement(int complement);
  /// Currency 90 is quoted at 2 on the day of the termination, and at 5 on that of its payment.
  void AddCurrency();
  /// Stores the events, with totals that agree with them.
  void Pay(const std::vector<StoredEvent>& events, int contract = kWorker, int complement = 1);
  /// Adds an acquisition period of that year, which the termination settled with a receipt of these events.
  void SettlePeriod(int year, double days, const std::vector<StoredEvent>& events = {});
  /// Moves the worker's termination to the simulation's or the reintegration's tables.
  void MoveToSimulation();
  void MoveToReintegration();

  /// Prints the worker's document, without demonstrations unless `params` ask for them.
  Printout Statement(const Texts& params = {}, const std::string& report = "TerminationStatementReport");

  /// "code|text|base|reference|earnings|deductions" for each line.
  static Texts EventLines(const Printout& printout);
  /// "earnings|deductions|net" for each block of totals.
  static Texts Totals(const Printout& printout) { return printout.Lines(11, {"C1", "C2", "C3"}); }
  static Texts Groups(const Printout& printout) { return printout.Lines(9, {"EtqClassifica"}); }
};

}  // namespace folha::test
