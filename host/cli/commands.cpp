/*
 * Carries out the program's commands: listing reports, listing parameters, making a sample
 * database and printing. The listings need no payroll database; where a report's version is
 * wanted, its form is built over an empty in-memory one. The other two open the location that the
 * user gave, and report a database that cannot be opened or does not fit as wrong usage. Printing
 * itself is left to RunPrint, whose result is turned into messages and an exit code here.
 */
#include "host/cli/commands.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>

#include "host/cli/definition_reader.h"
#include "host/cli/terminal.h"
#include "host/database/sample/sample.h"
#include "host/drivers/drivers.h"
#include "platform/core/scope_exit.h"
#include "platform/data/transaction.h"

namespace folha::host {
namespace {

namespace fs = std::filesystem;

/// A database that lacks this table is no payroll database.
constexpr std::string_view kContractsTable = "FUNCCONTRATO";

/// Builds a report's form without a payroll database, in order to describe it.
class Showcase {
 public:
  explicit Showcase(const Installation& installation) : application_(installation, *connection_) {}

  std::string VersionOf(const ReportDefinition& definition) {
    return application_.OpenReport(definition)->Versao();
  }

 private:
  // Must stay declared before application_, which takes a reference to the connection in the
  // constructor and is destroyed before it.
  std::unique_ptr<Connection> connection_ = OpenDatabase(":memory:", OpenMode::CreateIfMissing);
  Application application_;
};

// Builds, for a required integer between 1 and 12 labelled "Month", the text "Month (integer,
// required, at least 1, at most 12)".
std::string Describe(const ParamDefinition& param) {
  std::vector<std::string> facts{std::string(TypeName(param.type))};
  if (param.required) facts.emplace_back("required");
  if (!param.defaultText.empty()) facts.push_back("default " + param.defaultText);
  if (param.min) facts.push_back(Format("at least %d", {*param.min}));
  if (param.max) facts.push_back(Format("at most %d", {*param.max}));
  if (!param.separatorColumn.empty()) facts.emplace_back("for --split");
  return Format("%s (%s)", {param.label, Join(facts, ", ")});
}

std::unique_ptr<Connection> Open(const std::string& location, OpenMode mode) {
  // Left bare, ":memory:" and "file:..." would name no file, and a sample made there would vanish.
  const bool special = location.starts_with(':') || location.starts_with("file:");
  try {
    // The prefix makes it an ordinary relative path: ":memory:" becomes "./:memory:", a file in
    // the current folder.
    return OpenDatabase(special ? "./" + location : location, mode);
  } catch (const EDatabaseError& error) {
    throw UsageError(error.what());
  }
}

std::unique_ptr<Connection> OpenPayrollDatabase(const std::string& location) {
  auto connection = Open(location, OpenMode::Existing);
  if (std::ranges::count(connection->TableNames(), kContractsTable) == 0) {
    throw UsageError(Format("\"%s\" is not a payroll database", {DescribeLocation(location)}));
  }
  return connection;
}

std::string ReadSchema(const Installation& installation) {
  std::ostringstream schema;
  // Inserting a stream buffer fails when no character is copied, so an empty schema file is
  // refused just like an unreadable one.
  if (!(schema << std::ifstream(installation.SchemaFile()).rdbuf())) {
    throw Exception(Format("cannot read \"%s\"", {installation.SchemaFile().string()}));
  }
  return schema.str();
}

}  // namespace

void ListReports(const Installation& installation, std::ostream& out) {
  constexpr int kNameWidth = 39;
  constexpr int kVersionWidth = 20;
  Showcase showcase(installation);
  for (const ReportDefinition& definition : installation.Definitions()) {
    // A definition without a plug-in is no deliverable of its own, so it is left out of the list.
    if (definition.plugin.empty()) continue;
    const std::string version = showcase.VersionOf(definition);
    out << PreencherDireita(definition.plugin, kNameWidth, ' ')
        << PreencherDireita(version, kVersionWidth, ' ') << definition.title << '\n';
  }
}

void ListParams(const Installation& installation, std::string_view report, std::ostream& out) {
  constexpr int kNameWidth = 30;
  for (const ParamDefinition& param : installation.Report(report).params) {
    out << PreencherDireita(param.name + " ", kNameWidth, ' ') << Describe(param) << '\n';
    for (const auto& [value, caption] : param.choices) {
      // Choices are indented by 32 columns, two further than the description above them.
      out << std::string(kNameWidth + 2, ' ') << value << " = " << caption << '\n';
    }
  }
}

void CreateSampleDatabase(const Installation& installation, const std::string& location, int employees) {
  // Has to be determined before Open, which creates the file. A file that was there already is
  // never removed, nor is anything for a PostgreSQL URL.
  bool removeFile = !IsPostgresUrl(location) && !fs::exists(location);
  // Declared ahead of the connection so that it runs after the connection is closed, on every way
  // out of the function.
  const ScopeExit cleanUp([&] {
    std::error_code ignored;
    if (removeFile) fs::remove(location, ignored);
  });
  const auto connection = Open(location, OpenMode::CreateIfMissing);
  if (!connection->TableNames().empty()) {
    throw UsageError(Format("\"%s\" already holds data", {DescribeLocation(location)}));
  }

  const TnDMConexao shared(*connection, installation.Statements());
  // Schema and sample rows share one transaction, so a failure in either leaves no half-made
  // database. It starts after the shared connection module exists and ends before that module
  // goes.
  Transaction transaction;
  connection->ExecuteScript(ReadSchema(installation));
  CreateSample(employees);
  transaction.Commit();
  // From here on the file is complete and must survive the clean-up.
  removeFile = false;
}

ExitCode PrintReport(const Installation& installation, const std::string& location,
                     const PrintRequest& request, std::optional<bool> answer) {
  const auto connection = OpenPayrollDatabase(location);
  Application application(installation, *connection);
  Terminal terminal(answer);

  // The terminal is handed over twice: as the user of the request's environment and as the last
  // argument.
  const PrintResult result = RunPrint(application, request, {.user = &terminal}, terminal);
  for (const std::string& said : {result.failure, result.remark}) {
    // Messages may carry Windows line ends, which are reduced to plain ones for the terminal. The
    // failure comes before the remark.
    if (!said.empty()) std::cerr << "folha: " << ReplaceAll(said, "\r\n", "\n") << '\n';
  }
  const bool something = result.pages > 0 || result.files > 0;
  // Shown only after a successful print that produced pages or files while neither an output nor a
  // trace was asked for.
  if (result.exit == ExitCode::Done && something && request.out.empty() && request.trace.empty()) {
    std::cerr << "folha: the report ran, but nothing is written without --out\n";
  }
  return result.exit;
}

}  // namespace folha::host
