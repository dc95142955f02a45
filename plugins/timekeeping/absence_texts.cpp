/*
 * Works out what stands in the four punch places of a day that absences cover. The absences are
 * tried in the order given: a paid sick leave ends the search, while the others let it go on, and
 * their descriptions fill only the places still empty. An earlier absence's description therefore
 * wins over a later one's.
 */
#include "plugins/timekeeping/absence_texts.h"

#include "platform/payroll/codes.h"
#include "platform/payroll/timekeeping/day_texts.h"

namespace folha::timekeeping {
namespace {

constexpr int kLastMinute = kMinutesPerDay - 1;

bool Covers(const Absence& absence, Date day) {
  // Both the first and the last day belong to the absence.
  return absence.start <= day && (absence.end.IsZero() || day <= absence.end);
}

bool IsSickLeave(const Absence& absence) {
  return absence.type == tipo_situacao::kAuxilioDoenca || absence.type == tipo_situacao::kLicencaMedica;
}

bool AFastamentoComecaTerminaNoMesmoDia(const Absence& absence) { return absence.start == absence.end; }

/// A leave of some hours takes the place of the punches inside them, and the others show their times.
/// True when a paid leave has been placed, which ends the search.
bool MarkPartialDay(const Absence& absence, std::string_view situation, const TParametroBuscar& day,
                    TInfoAfastamento& info) {
  // A leave with both times 0 runs from minute 0 to 1439, so it also takes the places of missing
  // punches, which are 0.
  const int endTime = absence.endTime == 0 ? kLastMinute : absence.endTime;
  for (std::size_t column = 0; column < day.punches.size(); ++column) {
    const int punch = day.punches[column];
    if (absence.startTime <= punch && punch <= endTime) {
      info.texts[column] = situation;
      if (absence.paidDays > 0) return true;
    } else if (punch > 0) {
      // An unpaid leave from 600 to 800 turns the punches 420, 720, 780 and 1020 into a time, the
      // situation twice, and a time.
      info.texts[column] = TimeOfDayText(punch);
    }
  }
  return false;
}

}  // namespace

TInfoAfastamento PegarDescricaoAfastamento(std::span<const Absence> absences, const TParametroBuscar& day) {
  TInfoAfastamento info;
  for (const Absence& absence : absences) {
    if (!Covers(absence, day.ADataBatidaPonto)) continue;
    info.ATemAfastamentoNaData = true;

    if (IsSickLeave(absence)) {
      // The difference counts the days since the start: 0 on the leave's first day.
      const std::string_view situation = PegarDescTipoSit(
          SituationOnLeave(absence.type, absence.paidDays, day.ADataBatidaPonto - absence.start));
      if (AFastamentoComecaTerminaNoMesmoDia(absence) && MarkPartialDay(absence, situation, day, info)) break;
      if (absence.paidDays > 0) {
        // Replaces all four texts, also those that an earlier absence left.
        info.texts.fill(std::string(situation));
        break;
      }
    }
    for (std::string& text : info.texts) {
      if (text.empty()) text = absence.description;
    }
  }
  return info;
}

}  // namespace folha::timekeeping
