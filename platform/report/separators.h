#pragma once

#include <functional>

#include "platform/report/report.h"

namespace folha {

/// Calls `print` once for each key of the parameters marked as separators, with those parameters set to
/// the key and a document begun for it. The report class supplies the values and may turn a key down.
void ForEachSeparatorKey(TnrwReport& report, const std::function<void()>& print);

}  // namespace folha
