/*
 * Finds and loads what lies under the installation's root. The constructor reads the statements
 * and every .toml definition at once, so a faulty definition stops the start; plug-in and schema
 * paths are only put together on request.
 */
#include "host/cli/installation.h"

#include <algorithm>

#include "host/cli/definition_reader.h"
#include "host/cli/exit_code.h"
#include "platform/core/value.h"

namespace folha::host {

namespace fs = std::filesystem;

Installation::Installation(fs::path root)
    : root_(std::move(root)), statements_(SqlRepository::Load(root_ / "share/database/statements")) {
  for (const fs::directory_entry& entry : fs::directory_iterator(root_ / "share/definitions")) {
    if (entry.path().extension() == ".toml") definitions_.push_back(ReadDefinition(entry.path()));
  }
  // A folder is listed in no fixed order, so sorting keeps the listings stable.
  std::ranges::sort(definitions_, {}, &ReportDefinition::DisplayName);
}

fs::path Installation::ProgramRoot() {
  // Drops the file name and then its folder: /opt/folha/bin/folha gives /opt/folha.
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

const ReportDefinition& Installation::Report(std::string_view name) const {
  for (const ReportDefinition& definition : definitions_) {
    // Either name will do; if several definitions match, the first in display order is taken.
    if (SameText(definition.DisplayName(), name) || SameText(definition.name, name)) return definition;
  }
  throw UsageError(Format("there is no report \"%s\"; `folha list` shows them", {name}));
}

fs::path Installation::PluginFile(std::string_view deliverable) const {
  return root_ / "plugins" / (std::string(deliverable) + ".so");
}

fs::path Installation::SchemaFile() const { return root_ / "share/database/schema.sql"; }

}  // namespace folha::host
