#pragma once

#include <string>
#include <string_view>

#include "platform/data/params.h"

namespace folha {

/// A flat JSON object, as the cloud host sends and receives it: `JsonObject{{"totalcount", 0}}`.
class JsonObject : public TParams {
 public:
  using TParams::TParams;

  /// Texts of the form "yyyy-mm-dd", with or without a time, become dates. Throws EConvertError for
  /// anything but an object of plain values.
  static JsonObject Parse(std::string_view text);
  /// On one line, with the members in their order and dates as "yyyy-mm-dd".
  std::string ToJson() const;
};

}  // namespace folha
