/*
 * Tests the plugin frame from both sides. FrameTest calls Imprimir directly with a report class
 * that fails on purpose, and follows the instance's life through a global list of steps. The
 * Deliverables tests then examine the installed plugin files: their exported symbols, the
 * libraries they need, and whether they load and unload as they should.
 */
#include <dlfcn.h>

#include <regex>

#include "host/cli/plugin_library.h"
#include "plugins/frame/nrwBaseDllReg.h"
#include "tests/support/host_fixture.h"
#include "tests/support/program.h"

namespace folha::test {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsSubsetOf;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

// Global because Imprimir creates and frees the instance itself, out of a test's reach.
Texts steps;

struct TFailingReport : TnrwBaseDll {
  explicit TFailingReport(TnrwReport& report) : TnrwBaseDll(report) { steps.emplace_back("created"); }
  ~TFailingReport() override { steps.emplace_back("freed"); }
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }
  // A type other than the plain Exception shows that the error passes through the frame unchanged.
  void ImprimirInterno() override { throw EConvertError("its own failure"); }
};

struct FrameTest : ::testing::Test {
  FrameTest() {
    steps.clear();
    // The registered class is global too. A test that needs one declares a Startup after this
    // reset.
    FClassDll = nullptr;
  }

  ReportDefinition definition;
  ReportOutput output;
  Document document{output};
  TnrwReport report{definition, document};
};

TEST_F(FrameTest, RefusesWhatIsNoReportAndConstructsNothing) {
  const Startup<TFailingReport> startup;
  TObject foreign;

  EXPECT_THAT([] { Imprimir(nullptr); },
              ThrowsMessage<Exception>(StrEq("Erro: Endereço: 00000000 nao é de relatório.")));
  // An address may have more than eight digits on a 64-bit platform, hence the open upper bound.
  EXPECT_THAT(
      [&] { Imprimir(&foreign); },
      ThrowsMessage<Exception>(::testing::MatchesRegex("Erro: Endereço: [0-9A-F]{8,} nao é de relatório.")));
  EXPECT_THAT(steps, ElementsAre());
}

TEST_F(FrameTest, RefusesToPrintWithoutAClass) {
  EXPECT_EQ(ClassDll(), nullptr);
  EXPECT_THAT([&] { Imprimir(&report); }, ThrowsMessage<Exception>(StrEq("FClassDll está nil.")));
}

TEST_F(FrameTest, AFailedRunFreesItsInstanceAndReachesTheHost) {
  const Startup<TFailingReport> startup;

  EXPECT_THAT([&] { Imprimir(&report); }, ThrowsMessage<EConvertError>(StrEq("its own failure")));
  EXPECT_THAT(steps, ElementsAre("created", "freed"));
  EXPECT_FALSE(report.events.OnBeforeSection) << "a handler of the freed instance is left";

  // A class derived from the report type must be accepted as well: it reaches the report's own
  // failure, not the refusal.
  struct TDerivedReport : TnrwReport {
    using TnrwReport::TnrwReport;
  } derived{definition, document};
  EXPECT_THAT([&] { Imprimir(&derived); }, ThrowsMessage<EConvertError>(StrEq("its own failure")));
  EXPECT_THAT(steps, ElementsAre("created", "freed", "created", "freed"));
}

std::vector<std::filesystem::path> Deliverables() {
  std::vector<std::filesystem::path> files;
  for (const ReportDefinition& definition : Installed().Definitions()) {
    if (!definition.plugin.empty()) files.push_back(Installed().PluginFile(definition.plugin));
  }
  return files;
}

TEST(Deliverables, ExportTheTwoEntryPointsAloneAndNeedOnlyThePlatform) {
  const std::regex needed(R"(\(NEEDED\) +Shared library: \[([^\]]+)\])");
  for (const auto& file : Deliverables()) {
    // The tool sorts symbols by name, so the whole output can be compared as one string.
    EXPECT_EQ(RunProgram({"nm", "--dynamic", "--defined-only", "--just-symbols", file}).out,
              "ClassDll\nImprimir\n")
        << file;

    const std::string dynamic = RunProgram({"readelf", "--dynamic", file}).out;
    std::set<std::string> libraries;
    for (std::sregex_iterator each(dynamic.begin(), dynamic.end(), needed); each != std::sregex_iterator();
         ++each) {
      // A build under the sanitizers needs their runtimes too.
      if (!std::regex_search((*each)[1].str(), std::regex("^lib(a|ub)san\\."))) libraries.insert((*each)[1]);
    }
    // The C library's mathematics come apart from it, and only some builds need them.
    EXPECT_THAT(libraries, AllOf(Contains("libfolha_platform.so"),
                                 IsSubsetOf({"libc.so.6", "libm.so.6", "libfolha_platform.so",
                                             "libgcc_s.so.1", "libstdc++.so.6"})))
        << file;
  }
}

TEST(Deliverables, EachHasItsOwnClassAndIsReallyUnloaded) {
  {
    // All plugins stay loaded together until the block ends. Unloading one early could let the
    // next reuse its address, and two classes would then count as one.
    std::deque<host::PluginLibrary> loaded;
    std::set<const ReportClass*> classes;
    for (const auto& file : Deliverables()) classes.insert(loaded.emplace_back(file).Entries().ClassDll());
    EXPECT_EQ(classes.size(), 16);
    EXPECT_FALSE(classes.contains(nullptr));
  }
  for (const auto& file : Deliverables()) {
    // RTLD_NOLOAD finds a library only if it is still in memory, so null proves that it was
    // unloaded.
    EXPECT_EQ(dlopen(file.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr) << file;
  }
}

TEST(Deliverables, AFileThatIsNoPluginIsRefusedByName) {
  EXPECT_THAT([] { host::PluginLibrary("/nowhere/Missing.so"); },
              ThrowsMessage<Exception>(HasSubstr("Missing.so")));
  // The mathematics library loads but has no entry point, so the message names the missing symbol.
  EXPECT_THAT([] { host::PluginLibrary("libm.so.6"); }, ThrowsMessage<Exception>(HasSubstr("Imprimir")));
}

}  // namespace
}  // namespace folha::test
