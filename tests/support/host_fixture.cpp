/*
 * Turns a report's name and values into a print request, runs it through the host and gathers the
 * outcome in a Printout. The Print overloads and PrintExample end in RecordPrint, which gets a
 * copy of the fixture's environment. UseEnvironment keeps that member and the scope in force in
 * step, so a test changes the surroundings through it, not by assigning the member.
 */
#include "tests/support/host_fixture.h"

#include "host/cli/params_file.h"
#include "host/drivers/drivers.h"
#include "tests/support/program.h"

namespace folha::test {

host::PrintRequest ExampleRequest(const std::string& report, const std::vector<std::string>& params) {
  // The caller's values go behind the file's own because a later assignment overrides an earlier
  // one. Swapping the two would let the example file win.
  auto all = host::ReadParamsFile(std::filesystem::path(FOLHA_EXAMPLES) / (report + ".params"));
  all.insert(all.end(), params.begin(), params.end());
  return {.report = report, .params = host::ParseAssignments(all)};
}

std::vector<std::string> ExampleNames() {
  std::vector<std::string> names = FilesIn(FOLHA_EXAMPLES);
  for (std::string& name : names) name = std::filesystem::path(name).stem();
  return names;
}

Environment TestEnvironment(RecordingUser& user) {
  // 36000 seconds after midnight. The clock is fixed, so prints that show the time stay the same
  // from run to run.
  constexpr int kTenOClock = 10 * 60 * 60;
  return {.clock =
              [] {
                return DateTime{Date(2025, 12, 15), kTenOClock};
              },
          .user = &user,
          .globals = {{"gCodigoEmpresa", "1"}, {"gCodigoEmpresaAtiva", "1"}}};
}

Printout RecordPrint(host::Application& application, const host::PrintRequest& request,
                     Environment environment, RecordingUser& user) {
  // As on the command line, the active company follows the request.
  environment.globals.erase("gCodigoEmpresa");
  environment.globals.erase("gCodigoEmpresaAtiva");
  // The user outlives a single print. Without this, the second print of a test would also report
  // the dialogs of the first. Questions and progress texts are not cleared and go on piling up.
  user.dialogs.clear();

  Printout printout;
  const host::PrintResult result = host::RunPrint(application, request, std::move(environment), printout);
  printout.exit = result.exit;
  printout.failure = result.failure;
  printout.remark = result.remark;
  printout.dialogs = user.dialogs;
  return printout;
}

void HostTest::PrintOnItsOwnConnection(const host::PrintRequest& request, ReportOutput& output) {
  // Declared before the application that refers to it, so that it is destroyed after it.
  const auto connection = host::OpenDatabase(database.Location());
  host::Application own(application.Installed(), *connection);
  host::RunPrint(own, request, environment, output);
}

Texts QueryLines(std::string_view sql) {
  Texts lines;
  const Cursor rows = ExecutarSQL(sql);
  for (const auto& row : *rows) {
    Texts cells;
    for (std::size_t i = 0; i < row.FieldCount(); ++i) cells.push_back(row.Field(i).AsString());
    lines.push_back(Join(cells, "|"));
  }
  return lines;
}

// The environment is set in the body, once the members that it points to exist.
HostTest::HostTest() : application(Installed(), database.Get()) { UseEnvironment(TestEnvironment(user)); }

void HostTest::UseEnvironment(Environment changed) {
  environment = std::move(changed);
  // Ends the old scope first. The assignment below alone would build the new scope while the old
  // one was still in force, and destroy the old one afterwards.
  scope_.reset();
  scope_ = std::make_unique<ScopedEnvironment>(environment);
}

void HostTest::UseModes(RunModes modes) {
  Environment changed = environment;
  changed.modes = modes;
  UseEnvironment(std::move(changed));
}

Printout HostTest::Print(const host::PrintRequest& request) {
  return RecordPrint(application, request, environment, user);
}

Printout HostTest::Print(const std::string& report, const std::vector<std::string>& params) {
  return Print(host::PrintRequest{.report = report, .params = host::ParseAssignments(params)});
}

Printout HostTest::PrintExample(const std::string& report, const std::vector<std::string>& params) {
  return Print(ExampleRequest(report, params));
}

std::unique_ptr<TnDMReport> HostTest::OpenForm(const std::string& report,
                                               const std::vector<std::string>& params) {
  return application.OpenReport(Installed().Report(report), host::ParseAssignments(params));
}

}  // namespace folha::test
