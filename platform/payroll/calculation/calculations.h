#pragma once

#include "platform/payroll/calculation/contract.h"
#include "platform/payroll/calculation/event_catalogue.h"
#include "platform/payroll/payroll_calculation.h"

namespace folha::calculation {

/// One request, as it applies to one run of contracts.
struct Job {
  const CalculationRequest& request;
  Selection selection;
  const EventCatalogue& events;
  TnAviso& notices;

  /// The selection, with `:since` and `:until` spanning one day, or the whole competence for the zero date.
  TParams OnDayOrInMonth(Date day) const {
    const Date month = request.competence;
    return selection.With(
        {{"since", day.IsZero() ? month : day}, {"until", day.IsZero() ? month.LastOfMonth() : day}});
  }

  /// The request's payment date, or the stored one when it has none.
  Date PaymentDate(const Value& stored) const {
    return request.payment.IsZero() ? stored.AsDate() : request.payment;
  }
};

// Each calculates and stores, and returns how many periods, receipts or terminations it found.

int CalculatePayrolls(const Job& job);
int CalculateVacations(const Job& job);
int CalculateTerminations(const Job& job);

}  // namespace folha::calculation
