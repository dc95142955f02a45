#pragma once

#include <string>
#include <vector>

#include "platform/core/date.h"

// The dates of a vacation. It runs from its start to its final date and holds the days taken, the sold
// days (abono) before or after them, and the dates to disregard, each of which adds a day.

namespace folha {

using TnDateTimeArray = std::vector<Date>;

/// A vacation as a receipt states it.
struct VacationSpan {
  int concession = 0;  ///< Where the sold days lie: a `concessao_abono`.
  Date start;
  double days = 0;
  double soldDays = 0;
};

/// Where sold days lie unless the user says otherwise: at the end, if there are any.
int PegarConcessaodoAbono(int soldDays);
/// How many days the dates to disregard add to the vacation.
int PegarDiasDesconsiderar(const TnDateTimeArray& dates);
/// The first sold day, when the sold days follow the days taken.
Date PegarDataFinalAbono(Date start, double days, const TnDateTimeArray& disregarded);

/// The days of the year that the union does not count as vacation, as far as they fall on days taken.
TnDateTimeArray PegarDatasDesconsiderarSindicato(int labourUnion, const VacationSpan& vacation);
/// Those of the dates that fall inside the vacation as they extend it, in their order.
TnDateTimeArray PegarDatasDesconsiderarValido(const TnDateTimeArray& dates, const VacationSpan& vacation);
/// The other dates, a line each; empty when all are valid.
std::string DataDesconsiderarEhValido(const TnDateTimeArray& dates, const VacationSpan& vacation);
/// The stored dates to disregard of a receipt or, with `scheduled`, of the schedule that it comes from.
TnDateTimeArray PegarDatasDesconsiderar(int company, int contract, Date periodStart, Date start,
                                        bool scheduled);

enum class Direction { Back = -1, Forward = 1 };

/// `date` if the employee works on it, else the nearest day in that direction that is neither off the
/// work schedule nor a holiday.
Date PegarProximaDataPelaEscala(int company, int contract, Date date, Direction direction);
/// The first working day after the days taken and the premium days that follow them. Sold days at the end
/// are worked, so they do not delay it.
Date PegarDataRetornoFerias(int company, int contract, Date start, Date finalDate, Date soldFrom,
                            double soldDays, int premiumDays);
/// Whether a holiday or the weekly rest follows within two days, or is that very day (CLT art. 134, § 3).
bool PrecedesRest(int company, int contract, Date date);

/// The company's option: 1 pays vacations three days ahead, any other the legal two.
int PegarOpcaoDiaPgtoFerias(int company);

/// Days granted after the twelve months that follow their acquisition period are paid double (CLT art. 137).
struct TnCalculoDobroFerias {
  struct Days {
    int vacation = 0;
    int sold = 0;
  };

  int company = 0;
  int contract = 0;
  Date periodStart;
  Date start;
  Date finalDate;
  int days = 0;
  int soldDays = 0;
  Date soldFrom;
  TnDateTimeArray disregarded;
  bool attended = false;  ///< A user is there to be told of days paid double.

  Days CalcularDiasDobroFeriasAbono() const;
};

}  // namespace folha
