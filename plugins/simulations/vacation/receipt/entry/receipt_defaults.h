#pragma once

#include "platform/data/field.h"

// The values that the receipt being edited is given as its fields are filled.

namespace folha::vacation {

class TnPylDMReciboFerias;

/// Proposes what follows from the new value of `sender`; from the record as a whole when it is nullptr.
void ProposeValues(TnPylDMReciboFerias& module, const TField* sender);

/// Proposes the payment date and whether the 13th-salary advance is paid, given the vacation's start.
void ProposePayment(TnPylDMReciboFerias& module);
/// Proposes the days off that the union grants for good attendance.
void ProposeAttendanceBonus(TnPylDMReciboFerias& module);
/// Proposes the whole balance as a new receipt's days, when it is a whole number of days.
void AjustarDiasFeriasSaldo(TnPylDMReciboFerias& module);

}  // namespace folha::vacation
