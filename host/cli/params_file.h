#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/report/report_module.h"

namespace folha::host {

/// Reads texts of the form NAME=VALUE; throws UsageError for any other.
std::vector<ParamAssignment> ParseAssignments(const std::vector<std::string>& texts);

/// The NAME=VALUE lines of a .params file, without its blank lines and the lines that start with "#".
std::vector<std::string> ReadParamsFile(const std::filesystem::path& file);

}  // namespace folha::host
