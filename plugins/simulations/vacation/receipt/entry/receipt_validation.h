#pragma once

namespace folha::vacation {

class TnPylDMReciboFerias;

/// Refuses a main receipt that breaks the payroll rules: by EnField where one field is at fault, by EAbort
/// when the user backs off from a question.
void ValidateMainReceipt(TnPylDMReciboFerias& module);

}  // namespace folha::vacation
