#pragma once

#include "platform/report/report_module.h"

namespace folha::simulations {

/// Prints the termination that has just been simulated, as the statement or as the simulated TRCT.
class TerminationPrinter {
 public:
  /// Reads which of the two the user has asked for.
  explicit TerminationPrinter(TnrwBaseDll& simulation);

  void Print(int company, int contract);

 private:
  void FillStatement(const std::string& company, const std::string& contract);
  void FillTrct(const std::string& company, const std::string& contract);

  TnrwBaseDll& simulation_;
  bool asTrct_;
  ModuleHandle<TnDMReport> module_;
};

}  // namespace folha::simulations
