#pragma once

#include <string>
#include <vector>

#include "platform/payroll/vacation/vacation_checks.h"
#include "plugins/simulations/vacation/receipt/receipt_fields.h"

// The checks and questions that more than one step of a receipt's life calls for.

namespace folha::vacation {

class TnPylDMReciboFerias;

/// One of the application's standard questions; false where nobody is there to answer.
bool QuestionarUsuario(const TnPylDMReciboFerias& module, VacationQuestion question);

/// Whether a balance can be taken as it is; says why not when it is negative or has a fraction.
bool ValidarDiasGozoSuperiorDireito(double balance);

/// Throws when the eSocial month of the payment, or that of the vacation's start, has been closed.
void ValidarPeriodoApuracaoeSocial(const ReceiptFields& receipt);
/// The months of closings that have been sent, five to a line and between line breaks.
std::string CompetenceList(const std::vector<Date>& competences);
/// Tells the user when the closing of the payment's month has been sent, and so must be sent again.
void ValidarFechamentoeSocial(int company, Date payment);

/// False when the employee is under notice and the user backs off.
bool ConfirmarAvisoPrevio(const ReceiptKey& key);

/// Throws when the employee is on leave during the days taken or the premium days. Returns the last day
/// taken; the final date for a receipt without such days.
Date ValidarFuncionarioTrabalhando(const ReceiptFields& receipt);

/// Before a deletion: ends in EAbort when later receipts exist and the user backs off.
void ConfirmarExclusaoRecibosPosteriores(TnPylDMReciboFerias& module);

}  // namespace folha::vacation
