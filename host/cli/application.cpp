/*
 * Turns report definitions into live modules on one shared connection. The constructor registers
 * the application's own modules and one factory for each definition, which calls OpenReport
 * without values. OpenReport sorts the given values, loads the plug-in if the definition names
 * one, and builds the form.
 */
#include "host/cli/application.h"

#include "host/cli/exit_code.h"
#include "host/modules/application_modules.h"
#include "platform/report/form_input.h"

namespace folha::host {
namespace {

struct FormValues {
  std::vector<ParamAssignment> hidden;
  std::vector<ParamAssignment> typed;
};

FormValues InFormOrder(const ReportDefinition& definition, const std::vector<ParamAssignment>& values) {
  NameMap<std::string> given;
  for (const auto& [name, text] : values) given[name] = text;

  FormValues ordered;
  for (const ParamDefinition& param : definition.params) {
    // Extracting empties the map as parameters match, so whatever is left at the end is a name
    // that the definition lacks.
    if (const auto value = given.extract(param.name)) {
      (param.hidden ? ordered.hidden : ordered.typed).push_back({param.name, value.mapped()});
    }
  }
  if (!given.empty()) {
    throw UsageError(Format("%0:s has no parameter \"%1:s\"; `folha params %0:s` shows them",
                            {definition.DisplayName(), Shown(given.begin()->first)}));
  }
  return ordered;
}

}  // namespace

Application::Application(const Installation& installation, Connection& connection)
    : installation_(installation), connection_(connection, installation.Statements()) {
  RegisterApplicationModules(registrations_);
  for (const ReportDefinition& definition : installation.Definitions()) {
    // The factory keeps a reference into the installation's definitions, so the installation must
    // outlive the application.
    registrations_.emplace_back(definition.name, [this, &definition] { return OpenReport(definition); });
  }
}

// Modules go first, while the connection, document and loaded plug-ins that they use still exist
// as members.
Application::~Application() { DestroyAllModules(); }

const PluginEntries& Application::LoadPlugin(const std::string& deliverable) {
  return plugins_.try_emplace(deliverable, installation_.PluginFile(deliverable)).first->second.Entries();
}

std::unique_ptr<TnDMReport> Application::OpenReport(const ReportDefinition& definition,
                                                    const std::vector<ParamAssignment>& values) {
  const auto [hidden, typed] = InFormOrder(definition, values);
  const PluginEntries* plugin = definition.plugin.empty() ? nullptr : &LoadPlugin(definition.plugin);
  auto module = std::make_unique<TnDMReport>(definition, document_, plugin, hidden);
  // Hidden values are already in the constructor's hands; the others are typed one by one into the
  // finished form, in definition order.
  for (const auto& [name, text] : typed) TypeParam(module->GetParams(), name, text);
  return module;
}

}  // namespace folha::host
