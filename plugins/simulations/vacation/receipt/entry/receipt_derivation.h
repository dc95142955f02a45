#pragma once

namespace folha::vacation {

class TnPylDMReciboFerias;

/// The last step before a main receipt is posted. It checks the receipt against the employee's others and
/// against its period, and derives the period's settlement and the notice dates. It writes nothing.
void ValidarAntesGravar(TnPylDMReciboFerias& module);

}  // namespace folha::vacation
