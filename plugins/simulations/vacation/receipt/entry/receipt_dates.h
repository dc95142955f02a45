#pragma once

#include "plugins/simulations/vacation/receipt/receipt_fields.h"

// The dates of the receipt being edited that follow from its start and its days.

namespace folha::vacation {

class TnPylDMReciboFerias;

/// The last day of a vacation: days taken, sold days and days to disregard all lie inside it.
Date FinalDate(Date start, double days, double soldDays, int disregardedDays);
/// The first working day after the days taken; zero while the vacation has no start or no end.
Date ExpectedReturn(const ReceiptFields& receipt);

/// Leaves the final date alone while the receipt has no start or no days.
void CalcularDataFinalFerias(TnPylDMReciboFerias& module);
void CalcularDataRetornoFerias(TnPylDMReciboFerias& module);
/// Puts the sold days where their concession says; without a concession there are none.
void CalcularDataAbono(TnPylDMReciboFerias& module);
/// All three.
void CalcularDatas(TnPylDMReciboFerias& module);
/// Gives sold days a concession, and moves the dates that depend on them.
void AtualizarAbono(TnPylDMReciboFerias& module);

/// The days that are paid double for being granted too late.
void CalcularDiasDobro(TnPylDMReciboFerias& module);

}  // namespace folha::vacation
