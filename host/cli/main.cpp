#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "host/cli/commands.h"
#include "host/cli/params_file.h"
#include "host/database/sample/sample.h"

namespace folha::host {
namespace {

constexpr int kMaxSampleEmployees = 100'000;

constexpr char kPrintHelp[] =
    R"(Values are entered as they would be typed: dates as dd/mm/yyyy, decimals with a comma,
code lists as 1,3,10-20. The command line overrides the --params file.

Exit status:
  0  done
  1  failed or cancelled; no document is written
  2  wrong usage
  3  finished, with notices to read)";

struct Arguments {
  std::string report;
  std::string database;
  int employees = kDefaultSampleEmployees;
  std::string paramsFile;
  std::vector<std::string> params;
  std::vector<std::string> globals;
  std::vector<std::string> split;
  std::string out;
  std::string trace;
  std::string answer;
};

void DeclareCommands(CLI::App& app, Arguments& arguments) {
  const auto addReport = [&](CLI::App* command) {
    command->add_option("REPORT", arguments.report, "A name that `folha list` shows")->required();
  };
  const auto addDatabase = [&](CLI::App* command) {
    command->add_option("--db", arguments.database, "An SQLite file or a postgresql:// URL")->required();
  };

  app.require_subcommand(1);
  app.add_subcommand("list", "List the reports, with their versions");
  addReport(app.add_subcommand("params", "List a report's parameters"));

  CLI::App* sample =
      app.add_subcommand("sample", "Create the schema and the sample company in a new database");
  addDatabase(sample);
  sample->add_option("--employees", arguments.employees, "How many employees")
      ->check(CLI::Range(1, kMaxSampleEmployees))
      ->capture_default_str();

  CLI::App* print = app.add_subcommand("print", "Print a report")->footer(kPrintHelp);
  addReport(print);
  print->add_option("NAME=VALUE", arguments.params, "Parameter values; `folha params REPORT` lists them");
  addDatabase(print);
  print->add_option("--params", arguments.paramsFile, "A file of NAME=VALUE lines");
  print->add_option("--out", arguments.out, "The PDF; a folder with --split and for SefipReport");
  print->add_option("--trace", arguments.trace, "A file for the sections and messages, as lines of JSON");
  print->add_option("--global", arguments.globals, "NAME=VALUE of a host global")->allow_extra_args(false);
  print->add_option("--split", arguments.split, "One PDF for each value of this parameter")
      ->allow_extra_args(false);
  print->add_option("--answer", arguments.answer, "The answer to questions when there is no terminal")
      ->check(CLI::IsMember({"sim", "nao"}));
}

ExitCode Print(const Installation& installation, const Arguments& arguments) {
  std::vector<std::string> params;
  if (!arguments.paramsFile.empty()) params = ReadParamsFile(arguments.paramsFile);
  params.insert(params.end(), arguments.params.begin(), arguments.params.end());

  const PrintRequest request{.report = arguments.report,
                             .params = ParseAssignments(params),
                             .globals = ParseAssignments(arguments.globals),
                             .split = arguments.split,
                             .out = arguments.out,
                             .trace = arguments.trace};
  const auto answer = arguments.answer.empty() ? std::nullopt : std::optional(arguments.answer == "sim");
  return PrintReport(installation, arguments.database, request, answer);
}

ExitCode Run(int argc, char** argv) {
  CLI::App app("Prints the documents of a Brazilian payroll.", "folha");
  Arguments arguments;
  DeclareCommands(app, arguments);
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& help) {
    app.exit(help);
    return ExitCode::Done;
  } catch (const CLI::ExtrasError&) {
    // Its own message would repeat the arguments, and a misplaced database URL may hold a password.
    throw UsageError("there are unexpected arguments; see --help");
  } catch (const CLI::ParseError& error) {
    throw UsageError(std::string(error.what()) + "; see --help");
  }

  const Installation installation(Installation::ProgramRoot());
  if (app.got_subcommand("print")) return Print(installation, arguments);
  if (app.got_subcommand("list")) ListReports(installation, std::cout);
  if (app.got_subcommand("params")) ListParams(installation, arguments.report, std::cout);
  if (app.got_subcommand("sample"))
    CreateSampleDatabase(installation, arguments.database, arguments.employees);
  return ExitCode::Done;
}

}  // namespace
}  // namespace folha::host

int main(int argc, char** argv) {
  using folha::host::ExitCode;
  // A file-size limit then fails the write, which is reported, and does not kill the program.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    return static_cast<int>(folha::host::Run(argc, argv));
  } catch (const std::exception& error) {
    std::cerr << "folha: " << error.what() << '\n';
    const bool usage = dynamic_cast<const folha::host::UsageError*>(&error) != nullptr;
    return static_cast<int>(usage ? ExitCode::WrongUsage : ExitCode::Failed);
  }
}
