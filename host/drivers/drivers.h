#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/data/connection.h"

namespace folha::host {

enum class OpenMode { Existing, CreateIfMissing };

bool IsPostgresUrl(std::string_view location);

/// The location as a message may show it: without its password.
std::string DescribeLocation(std::string_view location);

/// Opens an SQLite file or a postgresql:// URL; only a file can be created. Throws EDatabaseError, whose
/// message never holds a password.
std::unique_ptr<Connection> OpenDatabase(const std::string& location, OpenMode mode = OpenMode::Existing);

}  // namespace folha::host
