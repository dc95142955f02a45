#pragma once

#include <string>

#include "platform/report/parameters.h"

// The parameter form of the termination simulation: what it asks for, and how it reacts to the user.

namespace folha::simulations {

/// The termination that the user wants simulated.
struct TerminationTerms {
  int cause = 0;
  int noticeType = 0;  ///< Of `aviso_previo`.
  Date noticeDate;
  int daysWorked = 0;
  int daysIndemnified = 0;
  Date terminationDate;  ///< Counts only when the notice is waived or partly worked.
  double fgtsBalance = 0;
  std::string workedFullWeek;
  std::string saturdayCompensated;
  /// A notice partly worked, with no day worked: what is left of it is the whole notice.
  bool indemnifiedForNoDaysWorked = false;
};

TerminationTerms ReadTerminationTerms(TnpqPowerParam& form);

/// An indemnified notice has no days worked.
void NoticeTypeChanged(TnpqPowerParam& form);

/// Proposes the days left to indemnify, unless the user has given them.
void DaysWorkedChanged(TnpqPowerParam& form);

/// Rejects `left`, the parameter being left, when eSocial does not accept the cause at the date.
void CheckCauseForESocial(TnpqPowerParam& form, const TnpqParamItem& left);

}  // namespace folha::simulations
