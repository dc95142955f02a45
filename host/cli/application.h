#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/cli/installation.h"
#include "host/cli/output_set.h"
#include "host/cli/plugin_library.h"
#include "host/modules/file_cloud_service.h"
#include "platform/data/connection_module.h"
#include "platform/report/report_module.h"

namespace folha::host {

/// The payroll application as a plug-in sees it: the shared connection, the application's own modules,
/// and every report definition as a module that can be created by name. There is one at a time.
class Application {
 public:
  Application(const Installation& installation, Connection& connection);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  const Installation& Installed() const { return installation_; }
  OutputSet& Outputs() { return outputs_; }

  /// Loads a deliverable, unless it is loaded; it stays so until the application ends.
  const PluginEntries& LoadPlugin(const std::string& deliverable);

  /// Builds a report's form and enters the values in the form's order; of two for one parameter the
  /// later counts. The module must not outlive the application.
  std::unique_ptr<TnDMReport> OpenReport(const ReportDefinition& definition,
                                         const std::vector<ParamAssignment>& values = {});

 private:
  const Installation& installation_;
  TnDMConexao connection_;
  OutputSet outputs_;
  Document document_{outputs_};
  std::map<std::string, PluginLibrary> plugins_;
  std::deque<ModuleRegistration> registrations_;
  TContainerDependencia::Registration cloudService_{FileCloudService::kGuid,
                                                    std::make_unique<FileCloudService>};
};

}  // namespace folha::host
