#pragma once

#include "platform/payroll/calculation/calculations.h"
#include "platform/payroll/calculation/entitlements.h"
#include "platform/payroll/calculation/pay_sheet.h"
#include "platform/payroll/termination_rights.h"

namespace folha::calculation {

/// A stored termination.
struct Termination {
  int complement = 0;
  Date date;
  Date payment;
  Date noticeDate;           ///< From which the years of service count for the notice.
  TerminationRights rights;  ///< Those of its cause.
  int noticeType = 0;
  int noticeWorked = 0;
  int noticeDays = 0;  ///< Those not worked.
  double fgtsBalance = 0;
};

/// One acquisition period as the termination pays it.
struct VacationPaid {
  PeriodDue period;
  PaySheet events;
};

/// What a termination pays, and what that was based on.
struct Settlement {
  PaySheet sheet;
  std::vector<VacationPaid> vacations;
  std::vector<Date> supersededPeriods;  ///< `VacationsDue::superseded`.
  int salaryDays = 0;
  int noticeDays = 0;  ///< Paid or deducted.
  int vacationTwelfths = 0;
  int twelfthsOf13th = 0;
  double remuneration = 0;
};

/// Works out a termination with its typed events. The job and the contract must outlive the result.
Settlement Settle(const Job& job, const Contract& contract, const Termination& termination,
                  TnClientDataSet& typed);

}  // namespace folha::calculation
