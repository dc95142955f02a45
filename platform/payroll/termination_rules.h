#pragma once

#include "platform/core/date.h"

namespace folha {

class TnClientDataSet;

/// What a payroll's references count (`FOLHAHORADIA`).
namespace folha_hora_dia {
inline constexpr int kHoras = 1;
inline constexpr int kDias = 2;
}  // namespace folha_hora_dia

/// The unit of an employee's references: the company's, but always hours for whoever is paid by the hour.
int PegarFolhaHoraDia(int companyUnit, int salaryType);

/// The minutes of a working day by the schedule in force on that date; 0 without a schedule.
int PegarCargaHoraDiaria(int company, int contract, Date date);

/// The days of absence among the visible rows of `events` (columns CodigoEvento, CodigoEstrut and
/// ReferEvento), to two decimals, whether an event counts hours or days. The data set is left on the row
/// where it stood.
double PegarDiasFaltas(TnClientDataSet& events, int dailyMinutes);

/// The first of the days that a termination itself pays: that of its month, or a later admission.
Date CalcularDataInicialRescisao(Date termination, Date admission);

/// The twelfths of that year's 13th salary, up to the termination, that were earned on maternity leave. They
/// are paid under an event of their own, and the event of the 13th salary does not count them.
int AvosLicMat(int company, int contract, Date termination);
/// Those of them that the employer recovers from social security, which is all.
inline int AvosLicMatDedGPS(int company, int contract, Date termination) {
  return AvosLicMat(company, contract, termination);
}

}  // namespace folha
