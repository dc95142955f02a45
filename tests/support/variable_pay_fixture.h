#pragma once

#include <string>

#include "platform/payroll/codes.h"
#include "tests/support/host_fixture.h"

namespace folha::test {

/// Two companies apart from the sample's, whose payrolls a test writes by hand. Everyone earns 2.200,00 for
/// 220 hours, so an hour is worth 10,00; a teacher's lessons are worth 30,00 (type 1) and 50,00 (type 2).
class VariablePayTest : public HostTest {
 protected:
  static constexpr int kCompany = 90;
  static constexpr int kOtherCompany = 91;
  static constexpr int kUnion = 90;
  static constexpr int kSchedule = 90;

  struct Employee {
    int contract = 1;
    int company = kCompany;
    std::string name = "Ana";
    int establishment = 1;
    std::string unit = "1.01";
    Date admission{2020, 1, 6};
    bool teacher = false;
  };

  /// Hours, or money for a commission.
  struct Pay {
    int event = evento::kHorasExtras50;
    double amount = 0;
    int classType = 0;
  };

  VariablePayTest();

  Employee Hire(const Employee& employee);
  /// Pays the same in each of `months` monthly payrolls from `first` on; an amount of 0 leaves just the
  /// payrolls.
  void PayMonths(const Employee& employee, Date first, int months, const Pay& pay);
  /// Stores an event, or one class type's part of it, in a vacation for the period that starts on 01/01/2024.
  void PayInVacation(const Employee& employee, Date start, const Pay& pay);
  /// Stores an event in a payroll of that type, and returns the period's code.
  int PayInPayroll(const Employee& employee, Date competence, int type, const Pay& pay);

  /// Lets the union's averages of one event, or of all with 0, be taken over that many months too.
  void AddException(int months, int event = 0);
  /// Corrects the union's averages of money by an index that goes from 100 to 110 on `rise`.
  void AddIndex(Date since, Date rise);

 private:
  int exceptions_ = 0;
};

}  // namespace folha::test
