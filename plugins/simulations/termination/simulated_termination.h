#pragma once

#include <string>
#include <string_view>

#include "platform/data/data_module.h"
#include "platform/payroll/payroll_calculation.h"
#include "plugins/simulations/termination/termination_form.h"

namespace folha::simulations {

/// One employee's termination, entered through the application's termination module as a user would.
class SimulatedTermination {
 public:
  SimulatedTermination(int company, int contract);

  /// Fills the record field by field, posts it and applies it. The message of a failure names the step.
  void Post(const TerminationTerms& terms);
  /// Adds a day to the salary balance in the module; the database is not told.
  void ExtendSalaryBalance();

  const TnClientDataSet& Record() const { return module_->DataSet(); }
  /// The payroll calculation of the posted termination.
  CalculationRequest Calculation() const;

 private:
  void FillIn(const TerminationTerms& terms);
  void Store(const TerminationTerms& terms);
  void Assign(std::string_view field, const Value& value);
  void Configure(std::string_view field);
  /// Assigns a field and runs its handler: two steps, of which the first is named after the field.
  void Enter(std::string_view field, const Value& value, std::string_view handlerStep);

  int company_;
  int contract_;
  ModuleHandle<TnDMClientDataSet> module_;
  Date terminationDate_;
  std::string step_;
};

}  // namespace folha::simulations
