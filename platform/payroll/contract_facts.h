#pragma once

#include "platform/core/date.h"

namespace folha {

/// The salary in force at a date, per month or per hour as the contract has it; 0 before the first.
double PegarSalarioContratualFuncionario(int company, int contract, Date date);
/// The employee's union, work schedule and establishment at a date; 0 for none.
int PegarCodigoSindicato(int company, int contract, Date date);
int ScheduleAt(int company, int contract, Date date);
int EstablishmentAt(int company, int contract, Date date);
/// Makes the open screen of who is working, on leave or on vacation read its rows again.
void AtualizarCursorSituacaoFuncionarios();

}  // namespace folha
