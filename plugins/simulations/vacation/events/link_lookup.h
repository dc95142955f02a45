#pragma once

#include <string>
#include <string_view>

#include "platform/data/data_module.h"

namespace folha::vacation {

/// Finds, in the rows of another module, the one that a record refers to.
class LinkLookup {
 public:
  /// The columns of the record and those of the other module that must be equal, each separated by ";".
  std::string keyFields;
  std::string lookupKeyFields;
  /// That module's class name without its "T".
  std::string dataSetName;

  /// A column of that row, read from its table when the module does not hold it; null when there is none.
  /// Throws when the link is not fully stated, or names no module.
  Value Find(const TnClientDataSet& record, std::string_view column);

 private:
  TnDMClientDataSet& Source();
  Value ReadFromTable(const Values& key, std::string_view column) const;

  ModuleHandle<TnDMClientDataSet> source_;
};

}  // namespace folha::vacation
