#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "host/cli/installation.h"
#include "host/cli/print_job.h"

// The four commands of the `folha` program. Each throws UsageError when it is wrongly used.

namespace folha::host {

void ListReports(const Installation& installation, std::ostream& out);

void ListParams(const Installation& installation, std::string_view report, std::ostream& out);

/// Creates the schema and the sample company in a database without tables, whole or not at all.
void CreateSampleDatabase(const Installation& installation, const std::string& location, int employees);

/// Prints with the terminal as the user, and tells it how the print ended.
ExitCode PrintReport(const Installation& installation, const std::string& location,
                     const PrintRequest& request, std::optional<bool> answer);

}  // namespace folha::host
