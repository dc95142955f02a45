#include "platform/payroll/averages/averages_query.h"

#include <algorithm>
#include <iterator>

#include "platform/core/value.h"
#include "platform/payroll/averages/stored_payment.h"
#include "platform/payroll/averages/variable_pay.h"

namespace folha {
namespace {

void AppendTerminationDays(TnMediaCalculo& option, const StoredPayment& payment) {
  const MonthlyPay pay = payment.PayOf(option.averagedEvent, option.classType);
  const double amount = option.InMoney() ? pay.value : pay.minutes;
  if (amount != 0)
    option.months.push_back({.money = option.InMoney(), .original = amount, .corrected = amount});
}

/// A document explains an event once, so each used option tells of all those of its class type.
void ShareNotes(Averages& options) {
  std::map<int, std::vector<std::string>> byClassType;
  for (const TnMediaCalculo& option : options) {
    if (option.used) std::ranges::copy(option.notes, std::back_inserter(byClassType[option.classType]));
  }
  for (TnMediaCalculo& option : options) {
    if (option.used) option.notes = byClassType[option.classType];
  }
}

bool LacksQuotation(const TnMediaCalculo& option) {
  return option.used && !option.quotation.empty() &&
         std::ranges::any_of(option.months, [](const auto& month) {
           return month.used && month.original != 0 && month.factor == 0;
         });
}

}  // namespace

AveragesByEvent TpylOConsultaMedia::Executar(const AveragesRequest& request) const {
  const Date date = IsVacation(request) ? request.start : request.end;
  const VariablePay pay({request.company, request.contract, date});
  if (pay.History().ClassTypes().empty()) return {};

  const StoredPayment payment(request, pay.History().IsTeacher());
  AveragesByEvent result;
  for (const auto& [event, periods] : payment.Events()) {
    Averages options;
    for (const Date period : periods)
      std::ranges::move(pay.Options(event, period), std::back_inserter(options));
    if (options.empty()) continue;

    ShareNotes(options);
    for (TnMediaCalculo& option : options) {
      option.eventValue = payment.PayOf(event, 0).value;
      option.classValue = payment.PayOf(event, option.classType).value;
      if (IsTermination(request) && option.windowEnd + 1 == date.FirstOfMonth())
        AppendTerminationDays(option, payment);
      if (notices_ && LacksQuotation(option)) {
        notices_->AddAviso(Format("Falta cotação de %s para corrigir a média.", {option.quotation}),
                           request.company, request.contract);
      }
    }
    result.emplace(TKeyMediaComparer::GetHashCode({request.company, request.contract, event}),
                   std::move(options));
  }
  return result;
}

}  // namespace folha
