#pragma once

#include <memory>
#include <typeinfo>

#include "platform/data/field_mapper.h"

namespace folha {

/// The data set's one mapper of this class. It is bound on first use and lives as long as the data set.
template <typename Mapper>
Mapper& ObterMapeamento(TnClientDataSet& dataSet) {
  std::shared_ptr<void>& slot = dataSet.MapperSlot(&typeid(Mapper));
  if (!slot) slot = std::make_shared<Mapper>(TnFieldMapper::MapearFields<Mapper>(dataSet));
  return *static_cast<Mapper*>(slot.get());
}

}  // namespace folha
