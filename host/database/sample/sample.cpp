#include "host/database/sample/sample.h"

#include "host/database/sample/topics.h"

namespace folha::host {

void CreateSample(int) {}

}  // namespace folha::host
