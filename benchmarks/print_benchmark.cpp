// Times the whole `folha print` process for each example, and reads its peak memory:
//   <Report>/all/<employees>   the example as it is, drawn to a PDF
//   <Report>/one/<employees>   one employee of it
//   PayEnvelopeReport/undrawn/<employees>   everything but the drawing
// On a shared machine, run it with --benchmark_repetitions=5 and read the "min" lines: other work only ever
// adds time.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "host/cli/installation.h"
#include "host/database/sample/sample.h"
#include "host/database/sample/staff.h"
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

/// Made on first use and kept; remove the folder after a change to the schema or the sample.
std::string Sample(int employees) {
  const fs::path file = WorkFolder() / Format("%d.db", {employees});
  if (!fs::exists(file)) RunFolha({"sample", "--db", file, "--employees", std::to_string(employees)});
  return file;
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

void Register(const std::string& report, std::string_view variant, int employees, const Arguments& further) {
  const auto measure = [=](benchmark::State& state) {
    Arguments arguments{"print",           report,     "--db",
                        Sample(employees), "--params", fs::path(FOLHA_EXAMPLES) / (report + ".params")};
    arguments.insert(arguments.end(), further.begin(), further.end());
    for ([[maybe_unused]] const auto iteration : state) state.counters["MiB"] = RunFolha(arguments);
  };
  benchmark::RegisterBenchmark(Format("%s/%s/%d", {report, variant, employees}).c_str(), measure)
      ->UseRealTime()
      ->Unit(benchmark::kMillisecond)
      ->ComputeStatistics("min", [](const std::vector<double>& times) { return std::ranges::min(times); });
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
  benchmark::Initialize(&argc, argv);
  std::filesystem::create_directories(folha::WorkFolder());
  const folha::host::Installation installation(folha::host::Installation::ProgramRoot());
  for (const folha::ReportDefinition& definition : installation.Definitions()) {
    if (!definition.plugin.empty()) folha::RegisterReport(definition.plugin);
  }
  benchmark::RunSpecifiedBenchmarks();
}
