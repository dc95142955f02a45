#pragma once

#include "platform/payroll/averages/average.h"
#include "plugins/averages/average_blocks.h"
#include "plugins/averages/context.h"

namespace folha::averages {

/// Closes the blocks of an event with what it pays for that class type, or in all under class type 0, the
/// arithmetic behind that and, for hours of one hourly wage, that wage without and with the average.
void PrintFooters(const Context& context, const AverageBlocks& blocks, const Averages& averages,
                  int classType);

}  // namespace folha::averages
