#pragma once

#include <filesystem>

#include "platform/report/definition.h"

namespace folha::host {

/// Reads a definition with the files that it includes, which are named from its own folder. Throws an
/// Exception that tells the file and the line of what is wrong.
ReportDefinition ReadDefinition(const std::filesystem::path& file);

/// The name of a parameter type in a definition.
std::string_view TypeName(ParamType type);

}  // namespace folha::host
