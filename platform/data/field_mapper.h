#pragma once

#include <string_view>

#include "platform/data/data_set.h"

namespace folha {

/// The base of a mapper: a struct whose members are fields of one data set.
///
///     struct TSindAvisoMapper : TnFieldMapper {
///       TField& anosTrab = Field("AnosTrab");
///       TField& dias = Field("Dias");
///     };
class TnFieldMapper {
 public:
  /// A mapper with every member bound to its column; throws when the data set lacks one.
  template <typename Mapper>
  static Mapper MapearFields(const TnClientDataSet& dataSet) {
    return Mapper{TnFieldMapper(dataSet)};
  }

 protected:
  TField& Field(std::string_view name) const { return dataSet_.FieldByName(name); }
  /// Null when the data set lacks the column.
  TField* OptionalField(std::string_view name) const { return dataSet_.FindField(name); }

 private:
  explicit TnFieldMapper(const TnClientDataSet& dataSet) : dataSet_(dataSet) {}

  const TnClientDataSet& dataSet_;
};

}  // namespace folha
