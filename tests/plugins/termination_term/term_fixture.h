#pragma once

#include <string>
#include <vector>

#include "platform/payroll/codes.h"
#include "tests/support/host_fixture.h"

namespace folha::test {

inline const std::string kTrct = "TerminationTermReport";
inline const std::string kMutual = "MutualTerminationTermReport";
inline const std::string kSimulatedProcess = "SimulatedProcessTerminationTermReport";
inline const std::string kSimulated = "SimulatedTerminationTermReport";

enum TermSection { kHead = 8, kBlockHeader, kLine, kTotal, kSignatures, kContinuation };

struct Paid {
  int event;
  double value;
  double reference = 0;
};

/// Contract 1, admitted on 10/01/2023, is dismissed on 20/10/2025 with the events that each test gives it.
class TermTest : public HostTest {
 protected:
  TermTest();

  /// Replaces the termination's events.
  void Pay(const std::vector<Paid>& events);
  /// Stores an event in the termination's receipt for the acquisition period that starts on 10/01 of `year`.
  void AddOverdueVacation(int year, int event, double value);
  void AddEvent(int code, const std::string& name, int type, const Value& homolognet);
  /// Moves the termination into the tables of the mutual terminations.
  void MakeMutual();
  /// Copies the termination into the simulation's tables, as one that ends on `day`.
  void Simulate(Date day);

  /// One copy of contract 1's form.
  Printout Form(const std::string& report, Texts params = {});
};

/// The cells of the grid that have a caption, each as "caption=amount".
Texts Cells(const Printout& printout, const std::string& report = kTrct);
/// Gross total, deductions and net value of each copy.
Texts Totals(const Printout& printout, const std::string& report = kTrct);

}  // namespace folha::test
