#pragma once

#include "platform/report/base_dll.h"
#include "plugins/termination_term/termination.h"

// The boxes of the form's head that do not simply show a column. Each is filled for the main row.

namespace folha::term {

/// Boxes 01 and 02: the company or the establishment, as `pImpRazaoSocial` says; neither if it cannot be
/// read.
void FillEmployer(TnrwBaseDll& report);
/// Box 27: the code for withdrawing the FGTS or that of the cause, as `pCampo27` says.
void FillWithdrawalCode(TnrwBaseDll& report);
/// Boxes 28 and 29: the percentages of alimony. An alimony that is `typed`, or no percentage, shows its
/// amount.
void InformarPensaoJudicial(TnrwBaseDll& report, const Termination& termination, bool typed);
/// Boxes 31 and 32: the union, or the labour ministry where the union has no code.
void FillUnion(TnrwBaseDll& report);

}  // namespace folha::term
