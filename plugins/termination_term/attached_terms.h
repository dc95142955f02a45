#pragma once

#include "platform/report/report_module.h"

namespace folha::term {

/// The homologation term and the discharge term, which carry the signatures of a TRCT.
class AttachedTerms {
 public:
  /// Prepares the terms that the report's form asks for. One that cannot be prepared is told to the user
  /// and left out.
  explicit AttachedTerms(TnrwBaseDll& report);

  /// Prints the terms of the termination on which the main data set stands.
  void Print();

 private:
  bool DeveImprimirHomologacao() const;
  bool DeveImprimirQuitacao() const;
  void PrintTerm(TnDMReport& term);

  TnrwBaseDll& report_;
  bool automatic_;
  bool homologationAsked_;
  bool dischargeAsked_;
  ModuleHandle<TnDMReport> homologation_;
  ModuleHandle<TnDMReport> discharge_;
};

}  // namespace folha::term
