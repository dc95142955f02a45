#pragma once

#include <memory>
#include <string>

#include "platform/data/connection.h"

namespace folha::host {

/// Throws EDatabaseError with the bare reason; the caller says which database it was.
std::unique_ptr<Connection> OpenPostgres(const std::string& url);

}  // namespace folha::host
