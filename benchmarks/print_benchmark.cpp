// Times the whole `folha print` process for each example, and reads its peak memory:
//   <Report>/all/<employees>/<database>   the example as it is, drawn to a PDF
//   <Report>/one/<employees>/<database>   one employee of it
//   PayEnvelopeReport/undrawn/<employees>/<database>   everything but the drawing
// The database is an SQLite file, and with --postgresql also the server that libpq's environment names
// (PGHOST, PGPORT, PGUSER), on which the samples are made as databases of their own. On a shared machine,
// run it with --benchmark_repetitions=3 or more and read the "min" lines: other work only ever adds time.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "host/cli/installation.h"
#include "host/database/sample/sample.h"
#include "host/database/sample/staff.h"
#include "host/drivers/drivers.h"
#include "platform/core/error.h"
#include "platform/core/value.h"

namespace folha {
namespace {

namespace fs = std::filesystem;
using Arguments = std::vector<std::string>;
using host::sample::Role;

constexpr int kSmall = 1'000;
constexpr int kLarge = 10'000;

/// Runs the program, and returns its peak memory in MiB.
double RunFolha(Arguments arguments) {
  arguments.insert(arguments.begin(), host::Installation::ProgramRoot() / "bin/folha");
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);

  pid_t child = 0;
  int status = 0;
  rusage usage{};
  if (posix_spawn(&child, pointers[0], nullptr, nullptr, pointers.data(), environ) != 0 ||
      wait4(child, &status, 0, &usage) != child || status != 0) {
    throw Exception("failed: " + Join(arguments, " "));
  }
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

fs::path WorkFolder() { return host::Installation::ProgramRoot() / "samples"; }

enum class Database { Sqlite, PostgreSql };

std::string_view NameOf(Database database) { return database == Database::Sqlite ? "sqlite" : "postgresql"; }

/// Whether the server has a database of that name.
bool ServerHas(const std::string& name) {
  const auto server = host::OpenDatabase("postgresql:///postgres");
  return server->Prepare("SELECT COUNT(*) FROM pg_database WHERE datname = $1")
             ->Query(Values{Value(name)})
             .cells.at(0)
             .AsInteger() > 0;
}

/// Made on first use and kept; remove the file, or drop the database, after a change to the schema or the
/// sample.
std::string Sample(int employees, Database database) {
  if (database == Database::Sqlite) {
    const fs::path file = WorkFolder() / Format("%d.db", {employees});
    if (!fs::exists(file)) RunFolha({"sample", "--db", file, "--employees", std::to_string(employees)});
    return file;
  }
  const std::string name = Format("folha_benchmark_%d", {employees});
  const std::string url = "postgresql:///" + name;
  if (!ServerHas(name)) {
    host::OpenDatabase("postgresql:///postgres")->ExecuteScript("CREATE DATABASE " + name);
    RunFolha({"sample", "--db", url, "--employees", std::to_string(employees)});
    // So that the figures do not depend on when the server's own vacuum comes by.
    host::OpenDatabase(url)->ExecuteScript("VACUUM ANALYZE");
  }
  return url;
}

/// Somebody whom the report's example prints.
Role SubjectOf(std::string_view report) {
  if (report == "MutualTerminationTermReport") return Role::Mutual;
  if (report == "VacationAveragesReport") return Role::VacationSoldDays;
  if (report == "SimulatedProcessTerminationTermReport" || report == "SimulatedTerminationSummaryReport") {
    return Role::SimulatedDismissal;
  }
  const bool ofTermination =
      report.find("Termination") != std::string_view::npos && !report.ends_with("SimulationReport");
  return ofTermination ? Role::DismissedOverdue : Role::Overtime;
}

std::vector<Database> databases{Database::Sqlite};

void Register(const std::string& report, std::string_view variant, int employees, const Arguments& further) {
  for (const Database database : databases) {
    const auto measure = [=](benchmark::State& state) {
      Arguments arguments{"print",    report,
                          "--db",     Sample(employees, database),
                          "--params", fs::path(FOLHA_EXAMPLES) / (report + ".params")};
      arguments.insert(arguments.end(), further.begin(), further.end());
      for ([[maybe_unused]] const auto iteration : state) state.counters["MiB"] = RunFolha(arguments);
    };
    const std::string name = Format("%s/%s/%d/%s", {report, variant, employees, NameOf(database)});
    benchmark::RegisterBenchmark(name.c_str(), measure)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond)
        ->ComputeStatistics("min", [](const std::vector<double>& times) { return std::ranges::min(times); });
  }
}

void RegisterReport(const std::string& report) {
  const Arguments all{"--out", WorkFolder() / report};
  Arguments one = all;
  one.push_back(Format("pCodigoFuncContr=%d", {host::sample::ContractOf(SubjectOf(report))}));

  // A simulation's example is one employee already. The simulated process repeats the summary of the whole
  // selection after each form, so its document grows with the square of the selection: it is measured on the
  // smaller sample alone.
  if (report == "SimulatedProcessTerminationTermReport") {
    Register(report, "all", kSmall, all);
  } else if (!report.ends_with("SimulationReport")) {
    for (const int employees : {kSmall, kLarge}) Register(report, "all", employees, all);
  }
  for (const int employees : {host::kDefaultSampleEmployees, kLarge}) Register(report, "one", employees, one);
  if (report == "PayEnvelopeReport") Register(report, "undrawn", kLarge, {});
}

}  // namespace
}  // namespace folha

int main(int argc, char** argv) {
  const auto end = std::remove_if(argv + 1, argv + argc,
                                  [](const char* each) { return std::strcmp(each, "--postgresql") == 0; });
  if (end != argv + argc) folha::databases.push_back(folha::Database::PostgreSql);
  argc = static_cast<int>(end - argv);
  benchmark::Initialize(&argc, argv);
  std::filesystem::create_directories(folha::WorkFolder());
  const folha::host::Installation installation(folha::host::Installation::ProgramRoot());
  for (const folha::ReportDefinition& definition : installation.Definitions()) {
    if (!definition.plugin.empty()) folha::RegisterReport(definition.plugin);
  }
  benchmark::RunSpecifiedBenchmarks();
}
