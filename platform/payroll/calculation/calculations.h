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
