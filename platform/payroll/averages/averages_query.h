#pragma once

#include <map>
#include <vector>

#include "platform/core/date.h"
#include "platform/data/notices.h"
#include "platform/payroll/averages/average.h"
#include "platform/payroll/averages/pay_history.h"

namespace folha {

/// The stored payment whose averages are asked for.
struct AveragesRequest {
  int period = 0;  ///< A payroll's `CodigoPerCalculo`.
  int type = 0;    ///< Of `tipo_calculo`: 50 or 52 a vacation, 60 or 61 a termination, else a payroll.
  Date start;      ///< The first of the days that it pays.
  Date end;        ///< A payroll's last day; the date of a termination.
  Date payment;    ///< Tells one simulation of a termination from another.
  int company = 0;
  int contract = 0;
  int complement = 0;
  /// Looks for the termination among the simulated and then the reintegrated ones, before the real ones.
  bool simulated = false;
  /// Of the currency in which the document shows money: every amount of the result is divided by it.
  double quotation = 1;
  /// How the texts and notes of the averages write hours: as the document that shows them does.
  HourStyle hours;
};

/// The options behind each event of a payment that receives averages, by the key of TKeyMediaComparer. No
/// list is empty.
using AveragesByEvent = std::map<int, Averages>;

/// Derives the key of a result. One result holds one contract, so the key is the event's code.
class TKeyMediaComparer {
 public:
  struct Key {
    int company = 0;
    int contract = 0;
    int event = 0;
  };

  static constexpr int GetHashCode(const Key& key) { return key.event; }
};

/// The averages query: shows how the averages of a stored payment come from the monthly payrolls. The days
/// that a termination itself pays close the windows that reach them, as a month that is not used.
///
/// The rules that are the same for every contract are read at its first run and kept, so that one query
/// serves a whole selection; the selection's payrolls may be read many contracts at a time.
class TpylOConsultaMedia {
 public:
  TpylOConsultaMedia() = default;
  /// Warns there of an average of money that the union's index cannot correct, for want of a quotation.
  explicit TpylOConsultaMedia(TnAviso& notices) : notices_(&notices) {}

  AveragesByEvent Executar(const AveragesRequest& request) const;

  /// Lets the monthly payrolls of the contracts of a company that later runs will ask for be read in groups,
  /// where the database is a server. There each statement costs a round trip, which the group saves; an
  /// embedded database answers for one contract sooner than its pages are drawn, and a group read would only
  /// hold the drawing up.
  void ReadAhead(int company, const std::vector<int>& contracts);

 private:
  /// The result at the request's quotation, telling `notices` what it lacks. A share that a note tells of
  /// comes from `inReais`, the same result in reais, where there is one: converted amounts would bend it.
  AveragesByEvent Compute(const AveragesRequest& request, const AveragesByEvent* inReais,
                          TnAviso* notices) const;

  TnAviso* notices_ = nullptr;
  mutable AverageReadings readings_;
};

}  // namespace folha
