#pragma once

#include <map>
#include <set>
#include <string_view>
#include <utility>

#include "platform/data/params.h"
#include "platform/payroll/averages/averages_query.h"
#include "platform/payroll/averages/pay_history.h"

namespace folha {

/// The events that one payroll, vacation or termination of a contract has stored.
class StoredPayment {
 public:
  StoredPayment(const AveragesRequest& request, bool teacher);

  /// Each event with the acquisition periods that it pays; the zero date alone when it pays none.
  const std::map<int, std::set<Date>>& Events() const { return events_; }
  /// What an event pays for a class type or, with 0, in all.
  MonthlyPay PayOf(int event, int classType) const;

 private:
  /// False when the table holds no such payment.
  bool Read(std::string_view sql, std::string_view table, std::string_view teacherTable,
            std::string_view conditions = {});
  void ReadTermination(bool simulated);
  void ReadTerminationPeriods(std::string_view suffix, std::string_view conditions);

  TParams key_;
  bool teacher_;
  double quotation_;
  std::map<int, std::set<Date>> events_;
  std::map<std::pair<int, int>, MonthlyPay> pay_;
};

bool IsVacation(const AveragesRequest& request);
bool IsTermination(const AveragesRequest& request);

}  // namespace folha
