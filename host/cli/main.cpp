/*
 * Turns the command line into one of four commands and its outcome into the exit status.
 * DeclareCommands binds the options to one Arguments record, which CLI11 fills while Run parses;
 * Run then calls the code of the chosen command. The raw words are checked for database URLs
 * before the parse, because a parse error may quote them. Failures travel as exceptions up to
 * main, which writes them to standard error, while a print that ends normally brings its own exit
 * code.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <map>
#include <span>

#include "host/cli/commands.h"
#include "host/cli/params_file.h"
#include "host/database/sample/sample.h"
#include "host/drivers/drivers.h"

namespace folha::host {
namespace {

// The limit is inclusive: 100000 passes the range check of --employees, and 100001 is a usage
// error.
constexpr int kMaxSampleEmployees = 100'000;

constexpr char kProgramHelp[] = R"(To begin:
  folha sample --db sample.db
  folha params TimeCardReport
  folha print TimeCardReport --db sample.db --out cards.pdf pCompet=01/09/2025

Each command has its own --help.)";

constexpr char kPrintHelp[] =
    R"(Values are entered as they would be typed: dates as dd/mm/yyyy, decimals with a comma,
code lists as 1,3,10-20. The command line overrides the --params file.

Host globals:
  gCodigoEmpresa, gCodigoEmpresaAtiva  the current company; by default the first of pCodigoEmpresa, or 1
  gHoraCent                            1 shows the hours of the averages reports in hundredths

Exit status:
  0  done
  1  failed or cancelled; no document is written
  2  wrong usage
  3  finished, with notices to read)";

// One record serves all commands, so a field that the chosen command does not declare keeps its
// initial value. An empty string means that the option was not given.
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

// The app keeps references to the fields of `arguments`, which must therefore stay alive and in
// place until the parse is over. A CLI11 check returns the text of its complaint, and an empty
// text accepts the value.
void DeclareCommands(CLI::App& app, Arguments& arguments) {
  // An unset shell variable must not pass for "no file".
  const auto filled = [](const std::string& name) { return name.empty() ? "the name is empty" : ""; };
  const auto addReport = [&](CLI::App* command) {
    command->add_option("REPORT", arguments.report, "A name that `folha list` shows")->required();
  };
  const auto addDatabase = [&](CLI::App* command) {
    command->add_option("--db", arguments.database, "An SQLite file or a postgresql:// URL")
        ->required()
        ->check(filled);
  };

  // Exactly one command is taken per run, which is why Run can test for them one after another.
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
  // REPORT must be declared before NAME=VALUE, since CLI11 fills positionals in the order of their
  // declaration: the first free word is the report, and the rest are parameters.
  addReport(print);
  print->add_option("NAME=VALUE", arguments.params, "Parameter values; `folha params REPORT` lists them");
  addDatabase(print);
  print->add_option("--params", arguments.paramsFile, "A file of NAME=VALUE lines")->check(filled);
  print->add_option("--out", arguments.out, "The PDF; a folder with --split and for SefipReport")
      ->check(filled);
  print->add_option("--trace", arguments.trace, "A file for the sections and messages, as lines of JSON")
      ->check(filled);
  // A vector option would otherwise swallow the words after it. In `--global gHoraCent=1
  // pCompet=01/09/2025` the second word must remain a parameter; several globals take one --global
  // each.
  print->add_option("--global", arguments.globals, "NAME=VALUE of a host global")->allow_extra_args(false);
  print->add_option("--split", arguments.split, "One PDF for each value of this parameter")
      ->allow_extra_args(false);
  // Only these two spellings get through, so Print can compare with "sim" and take any other text
  // for a no.
  print->add_option("--answer", arguments.answer, "The answer to questions when there is no terminal")
      ->check(CLI::IsMember({"sim", "nao"}));
  // Last, or each command would inherit it.
  app.footer(kProgramHelp);
}

/// Anywhere else a URL would come back in an error message, with its password.
void CheckUrlsFollowDb(std::span<char*> words) {
  for (std::string_view previous; const std::string_view word : words) {
    const bool url = IsPostgresUrl(word) || IsPostgresUrl(word.substr(word.find('=') + 1));
    if (url && previous != "--db" && !word.starts_with("--db=")) {
      throw UsageError("a database URL belongs after --db");
    }
    previous = word;
  }
}

/// An output replaces the file of its name, which must not be the database or any other of this print.
void CheckFilesDiffer(const Arguments& arguments) {
  namespace fs = std::filesystem;
  // The key is the resolved path and the value the option that named it first, so a second option
  // with the same key is a clash.
  std::map<fs::path, std::string_view> options;
  for (const auto& [option, name] : {std::pair{"--db", arguments.database},
                                     {"--params", arguments.paramsFile},
                                     {"--out", arguments.out},
                                     {"--trace", arguments.trace}}) {
    std::error_code unreachable;
    // The weak form accepts files that do not exist yet, as an output usually does not. Both
    // "cards.pdf" and "./cards.pdf" come to the same key, and an absolute name replaces the
    // current folder.
    const fs::path file = fs::weakly_canonical(fs::current_path() / name, unreachable);
    // An omitted option would resolve to the current folder, and two of them would then clash. A
    // path that cannot be resolved is not compared.
    if (name.empty() || unreachable) continue;
    if (const auto [earlier, isNew] = options.emplace(file, option); !isNew) {
      throw UsageError(Format("%s and %s name the same file", {earlier->second, option}));
    }
  }
}

ExitCode Print(const Installation& installation, const Arguments& arguments) {
  CheckFilesDiffer(arguments);
  std::vector<std::string> params;
  // The file's lines go in first and those of the command line after them, since a later value has
  // to win over an earlier one of the same name.
  if (!arguments.paramsFile.empty()) params = ReadParamsFile(arguments.paramsFile);
  params.insert(params.end(), arguments.params.begin(), arguments.params.end());

  const PrintRequest request{.report = arguments.report,
                             .params = ParseAssignments(params),
                             .globals = ParseAssignments(arguments.globals),
                             .split = arguments.split,
                             .out = arguments.out,
                             .trace = arguments.trace};
  // No --answer is kept apart from a no: it leaves the optional empty, "sim" gives true and "nao"
  // gives false.
  const auto answer = arguments.answer.empty() ? std::nullopt : std::optional(arguments.answer == "sim");
  return PrintReport(installation, arguments.database, request, answer);
}

ExitCode Run(int argc, char** argv) {
  CLI::App app("Prints the documents of a Brazilian payroll.", "folha");
  Arguments arguments;
  DeclareCommands(app, arguments);
  CheckUrlsFollowDb({argv, argv + argc});
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& help) {
    // CLI11 reports a request for help as an exception, and exit prints the text. Success and
    // ExtrasError both derive from ParseError, so their handlers must stay ahead of the general
    // one.
    app.exit(help);
    return ExitCode::Done;
  } catch (const CLI::ExtrasError&) {
    // Its own message would repeat the arguments, and any of them may be a password.
    throw UsageError("there are unexpected arguments; see --help");
  } catch (const CLI::ParseError& error) {
    if (app.get_subcommands().empty()) {
      throw UsageError("the commands are list, params, sample and print; see --help");
    }
    throw UsageError(std::string(error.what()) + "; see --help");
  }

  // This comes after the parse, so help and usage errors need no installation.
  const Installation installation(Installation::ProgramRoot());
  if (app.got_subcommand("print")) return Print(installation, arguments);
  if (app.got_subcommand("list")) ListReports(installation, std::cout);
  if (app.got_subcommand("params")) ListParams(installation, arguments.report, std::cout);
  if (app.got_subcommand("sample")) {
    CreateSampleDatabase(installation, arguments.database, arguments.employees);
  }
  // The output is buffered, so a full disk may show only at the flush. Without this test the
  // program would still end with status 0.
  if (!std::cout.flush()) throw Exception("cannot write to the standard output");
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
    // UsageError is recognised by its dynamic type, so one handler can print every message and
    // still tell status 2 from status 1.
    const bool usage = dynamic_cast<const folha::host::UsageError*>(&error) != nullptr;
    return static_cast<int>(usage ? ExitCode::WrongUsage : ExitCode::Failed);
  }
}
