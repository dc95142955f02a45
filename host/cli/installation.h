#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/data/sql_repository.h"
#include "platform/report/definition.h"

namespace folha::host {

/// What is installed beside the program: plug-ins, report definitions, schema and named statements.
class Installation {
 public:
  /// Reads the definitions and statements under a root that holds plugins/ and share/.
  explicit Installation(std::filesystem::path root);

  /// The root of the running program, which lies in its bin/.
  static std::filesystem::path ProgramRoot();

  /// In the order of their display names.
  const std::vector<ReportDefinition>& Definitions() const { return definitions_; }
  /// The definition of a deliverable, or of that name; throws UsageError when there is none.
  const ReportDefinition& Report(std::string_view name) const;
  const SqlRepository& Statements() const { return statements_; }
  std::filesystem::path PluginFile(std::string_view deliverable) const;
  std::filesystem::path SchemaFile() const;

 private:
  std::filesystem::path root_;
  std::vector<ReportDefinition> definitions_;
  SqlRepository statements_;
};

}  // namespace folha::host
