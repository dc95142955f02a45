#pragma once

#include <memory>
#include <string>

#include "host/drivers/drivers.h"

namespace folha::host {

/// Throws EDatabaseError with the bare reason; the caller says which database it was.
std::unique_ptr<Connection> OpenSqlite(const std::string& file, OpenMode mode);

}  // namespace folha::host
