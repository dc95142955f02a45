#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/cli/application.h"
#include "host/cli/print_job.h"
#include "platform/data/sql.h"
#include "platform/report/form_input.h"
#include "platform/report/report_module.h"
#include "tests/support/recording.h"
#include "tests/support/test_database.h"

namespace folha::test {

/// The request that a report's file under examples/ makes, with further values after the file's own.
host::PrintRequest ExampleRequest(const std::string& report, const std::vector<std::string>& params = {});

/// The reports that have a file under examples/.
std::vector<std::string> ExampleNames();

/// The surroundings of a test: today is 15/12/2025, and the user works in company 1.
Environment TestEnvironment(RecordingUser& user);

/// Runs a print in surroundings whose user is `user`, and records all that it produces.
Printout RecordPrint(host::Application& application, const host::PrintRequest& request,
                     Environment environment, RecordingUser& user);

/// The rows of a query on the shared connection, each with its cells joined by "|".
Texts QueryLines(std::string_view sql);

/// A test with a private copy of the sample company, on SQLite or PostgreSQL, and the real host around
/// it: `ExecutarSQL`, `ExecutarSQLDireto` and `CriarDM` work, and today is 15/12/2025.
class HostTest : public ::testing::Test {
 protected:
  HostTest();

  /// Prints as `folha print REPORT NAME=VALUE ...` does. A later value overrides an earlier one.
  Printout Print(const std::string& report, const std::vector<std::string>& params = {});
  /// The same, starting from the report's file under examples/.
  Printout PrintExample(const std::string& report, const std::vector<std::string>& params = {});
  /// The same, with everything that the command line can ask.
  Printout Print(const host::PrintRequest& request);

  /// Prints on a connection of its own into `output`, as a test does in the child process of `EXPECT_EXIT`
  /// that `output` kills part-way.
  void PrintOnItsOwnConnection(const host::PrintRequest& request, ReportOutput& output);

  /// The report with its form built, for `TypeParam(module->GetParams(), ...)`.
  std::unique_ptr<TnDMReport> OpenForm(const std::string& report,
                                       const std::vector<std::string>& params = {});

  /// Runs statements without values, such as a fixture's inserts.
  void Sql(const std::string& script) { database.Get().ExecuteScript(script); }

  /// Puts other run modes, globals or another clock in force; pass a changed copy of `environment`.
  void UseEnvironment(Environment changed);
  void UseModes(RunModes modes);

  TestDatabase database;
  TempFolder folder;
  RecordingUser user;
  Environment environment;
  host::Application application;

 private:
  std::unique_ptr<ScopedEnvironment> scope_;
};

/// Names each instance of a test over ExampleNames after its report.
inline std::string ReportName(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

}  // namespace folha::test
