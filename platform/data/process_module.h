#pragma once

#include <string_view>

#include "platform/core/text.h"
#include "platform/data/data_set.h"
#include "platform/data/module.h"

namespace folha {

/// A process of the application: it takes its parameters by name, runs on request, and leaves its
/// results in the database or in data sets of its own.
class TnDMPowerParam : public TnDM {
 public:
  ~TnDMPowerParam() override;

  /// A parameter may be set typed, or as the text that the user would type.
  void SetParam(std::string_view name, Value value) { params_.Set(name, std::move(value)); }
  /// Null when it has not been set.
  const Value& Param(std::string_view name) const { return params_[name]; }

  /// Creates what the process's form holds besides the parameters, such as a grid's data module.
  virtual void CriarForm() {}
  /// Runs the process with the parameters as they stand.
  virtual void Executar() = 0;

  /// One of the module's data sets, which stays the module's; throws when there is none of that name.
  TnClientDataSet& Component(std::string_view name) const;

 protected:
  /// Offers a data set, a member of the derived class, under a case-blind name.
  void AddComponent(std::string_view name, TnClientDataSet& dataSet);

 private:
  TParams params_;
  NameMap<TnClientDataSet*> components_;
};

}  // namespace folha
