/*
 * Converts event references between the stored number and the text that people read or type, with
 * hours held as minutes. GetReferEventEx looks up the event's kind and the company's hour style,
 * both kept after the first query, and passes them to GetReferEvent, which sends hours on to
 * GetValueFormatted. MontarTipoData goes the other way.
 */
#include "platform/payroll/event_reference.h"

#include <cstdlib>

#include "platform/core/number.h"
#include "platform/core/text.h"
#include "platform/data/sql.h"
#include "platform/payroll/codes.h"
#include "platform/payroll/hourly_wage.h"

namespace folha {

std::string FormatTime(int minutes, bool hundredths, std::string_view hourMask) {
  if (hundredths) return FormatFloat(std::string(hourMask) + ".00", Dividir(minutes, kMinutesPerHour));

  // std::div truncates towards zero and both parts carry the sign, so -30 gives 0 and -30. The
  // sign is taken from the minutes themselves: the zero hours have lost it, and "-0:30" would read
  // "0:30".
  const auto [hours, rest] = std::div(minutes, kMinutesPerHour);
  return (minutes < 0 ? "-" : "") + PreencherEsquerda(std::to_string(std::abs(hours)), hourMask.size(), '0') +
         ':' + PreencherEsquerda(std::to_string(std::abs(rest)), 2, '0');
}

std::string GetValueFormatted(double minutes, HourStyle style) {
  // Rounding comes before the split into hours and minutes, so 59.6 minutes are "1:00" and not
  // "0:60".
  if (!style.hundredths) return FormatTime(RoundToInt(minutes), false, "0");
  const double hours = minutes / kMinutesPerHour;
  return FormatFloat("0.00", style.rounded ? hours : TruncateValor(hours));
}

std::string GetReferEvent(int kind, double reference, HourStyle style) {
  if (kind == tipo_referencia::kHoras) return GetValueFormatted(reference, style);
  return FormatMoney(reference) + (kind == tipo_referencia::kPercentual ? "%" : "");
}

std::string MontarTipoData(TipoData type, std::string_view typed) {
  if (type == TipoData::Plain) return std::string(typed);

  const std::size_t colon = typed.find(':');
  const auto hours = TryStrToFloat(typed.substr(0, colon));
  const auto minutes = colon == std::string_view::npos ? 0 : TryStrToInt(typed.substr(colon + 1));
  // The minus is looked for in the text because "-0:30" has zero hours and "-1:30" would add up to
  // -30 minutes.
  if (!hours || !minutes || *minutes < 0 || *minutes >= kMinutesPerHour || Trim(typed).starts_with('-')) {
    throw EConvertError("'" + std::string(typed) + "' não é uma quantidade de horas válida.");
  }
  return FloatToStr(RoundValor(*hours * kMinutesPerHour + *minutes, 0));
}

int TpylOMascEvento::GetReferEventExMask(int event) {
  if (const auto known = kinds_.find(event); known != kinds_.end()) return known->second;
  const int kind =
      QueryValue("SELECT REFEREVENTO FROM EVENTO WHERE CODIGOEVENTO = :pEvento", {event}).AsInteger();
  // The kind is kept for the life of the object, also the 0 of an unknown event, so a later change
  // in EVENTO shows only in a new object.
  return kinds_[event] = kind;
}

std::string TpylOMascEvento::GetReferEventEx(int company, int event, double reference) {
  return GetReferEvent(GetReferEventExMask(event), reference, StyleOf(company));
}

HourStyle TpylOMascEvento::StyleOf(int company) {
  if (const auto known = styles_.find(company); known != styles_.end()) return known->second;
  const Cursor settings = ExecutarSQL(
      "SELECT HORACENT, ARRENDCENTHORA FROM CFGEMPRESAPYL WHERE CODIGOEMPRESA = :pEmpresa", Values{company});
  return styles_[company] = {(*settings)["HoraCent"].AsBoolean(), (*settings)["ArrendCentHora"].AsBoolean()};
}

}  // namespace folha
