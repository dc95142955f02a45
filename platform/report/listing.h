#pragma once

#include "platform/report/report.h"

namespace folha {

/// Prints a definition that no plug-in serves, by walking its open main query as its listing says.
void PrintListing(TnrwReport& report);

}  // namespace folha
