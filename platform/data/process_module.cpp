#include "platform/data/process_module.h"

namespace folha {

TnDMPowerParam::~TnDMPowerParam() = default;

TnClientDataSet& TnDMPowerParam::Component(std::string_view name) const {
  const auto found = components_.find(name);
  if (found == components_.end()) {
    throw Exception(Format("O módulo '%s' não tem o componente '%s'.", {Name(), name}));
  }
  return *found->second;
}

void TnDMPowerParam::AddComponent(std::string_view name, TnClientDataSet& dataSet) {
  components_[std::string(name)] = &dataSet;
}

}  // namespace folha
