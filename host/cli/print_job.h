#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "host/cli/application.h"
#include "host/cli/exit_code.h"
#include "platform/core/environment.h"

namespace folha::host {

struct PrintRequest {
  std::string report;
  std::vector<ParamAssignment> params;
  std::vector<ParamAssignment> globals;
  std::vector<std::string> split;
  std::filesystem::path out;    ///< Nothing is drawn when empty.
  std::filesystem::path trace;  ///< No trace when empty.
};

struct PrintResult {
  ExitCode exit = ExitCode::Done;
  std::string failure;  ///< Why it stopped, unless the report has said so itself.
  std::string remark;   ///< Why a run that did not fail has left no document.
  int pages = 0;
  int files = 0;
};

/// One print from form to document, in the given surroundings, whose user must be set. `observer` sees
/// all that the engine hands over. Every failure ends up in the result, with no transaction left open. A run
/// that leaves no page and no file never ends in silence: it fails when an error was shown, and otherwise
/// says why it has nothing.
PrintResult RunPrint(Application& application, const PrintRequest& request, Environment environment,
                     ReportOutput& observer);

}  // namespace folha::host
