#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

// An event's reference is what it pays for: hours (stored as minutes), days, a rate or a plain number.

namespace folha {

/// How a company shows hours.
struct HourStyle {
  bool hundredths = false;  ///< `HoraCent`: "7,33" in place of "7:20".
  bool rounded = false;     ///< `ArrendCentHora`: the hundredths are rounded in place of truncated.
};

/// Whole minutes as hours, in at least as many digits as `hourMask` has: 440 by "000" is "007:20", or
/// "007,33" in hundredths.
std::string FormatTime(int minutes, bool hundredths, std::string_view hourMask);

/// Minutes, which an average may leave with a fraction, as hours in the company's style.
std::string GetValueFormatted(double minutes, HourStyle style);

/// A reference by its kind (`tipo_referencia`): "220:00", "7,50%", or two decimals without a unit.
std::string GetReferEvent(int kind, double reference, HourStyle style);

/// How a reference is typed.
enum class TipoData { Plain = 0, Hours = 4 };

/// A typed reference as the text of the number that is stored: the hours "10:30" and "10,5" are "630".
/// Throws EConvertError for hours that cannot be read.
std::string MontarTipoData(TipoData type, std::string_view typed);

/// Formats references knowing only the codes; it reads each event's and company's settings once.
class TpylOMascEvento {
 public:
  /// The kind of the event's reference (`tipo_referencia`); 0 for an unknown event.
  int GetReferEventExMask(int event);
  std::string GetReferEventEx(int company, int event, double reference);

 private:
  HourStyle StyleOf(int company);

  std::unordered_map<int, int> kinds_;
  std::unordered_map<int, HourStyle> styles_;
};

}  // namespace folha
