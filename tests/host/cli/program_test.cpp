#include "tests/support/program.h"

#include <csignal>
#include <thread>

#include "tests/support/host_fixture.h"

namespace folha::test {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

class ProgramTest : public ::testing::Test {
 protected:
  /// Prints September's time cards into the test's folder.
  Texts PrintCards(const Texts& more) const {
    Texts arguments{"print", "TimeCardReport",    "--db", database.Location(), "--out",
                    pdf,     "pCompet=01/09/2025"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return Folha(arguments);
  }

  /// Waits until the program has written so many bytes of its draft.
  void WaitUntilWritten(const Program& program, std::uintmax_t bytes) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    for (auto size = program.WritingInto(folder.Path()); !size || *size < bytes;
         size = program.WritingInto(folder.Path())) {
      if (std::chrono::steady_clock::now() > deadline) FAIL() << "no draft of " << bytes << " bytes";
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }

  TestDatabase database;
  TempFolder folder;
  const std::string pdf = folder / "cards.pdf";
};

TEST_F(ProgramTest, PrintsAPdfAndATraceFromAFileOfParametersThatTheCommandLineOverrides) {
  database.Get().ExecuteScript(
      "UPDATE FUNCPESSOA SET NOMEFUNC = 'João Conceição' WHERE CODIGOFUNCPESSOA = 2");
  WriteFile(folder / "a.params", "\xEF\xBB\xBF# A comment\r\npCodigoFuncContr=1\r\n\r\npCodigos=0\r\n");

  const ProgramResult run = RunProgram(
      PrintCards({"--params", folder / "a.params", "--trace", folder / "trace", "pCodigoFuncContr=2"}));

  EXPECT_EQ(run.exit, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_THAT(RunProgram({"pdftotext", pdf, "-"}).out, HasSubstr("\nJoão Conceição\n"));
  EXPECT_THAT(RunProgram({"pdfinfo", pdf}).out,
              AllOf(HasSubstr("(A4)"), ::testing::ContainsRegex("Pages: +1\n")));
  EXPECT_THAT(ReadFile(folder / "trace"),
              HasSubstr(R"({"report":"TimeCardReport","page":1,"section":11,"vars":{"pDia":"01-Seg"}})"
                        "\n"));
}

TEST_F(ProgramTest, APrintWithoutADocumentSaysWhyAndLeavesAnEarlierFileAlone) {
  const struct {
    Texts arguments;
    int exit;
    std::string message;
    int lines = 1;
  } cases[] = {
      {{"pCodigoEmpresa=99"}, 0, "nothing to print"},
      {{"pNada=1"}, 2, "pNada"},
      {{"pCompet=31/09/2025"}, 2, "31/09/2025"},
      {{"pCodigoEmpresa=1) or (1=1"}, 2, "1) or (1=1"},
      {{"pCodigoEmpresa"}, 2, "NAME=VALUE"},
      {{"--params", folder / "none"}, 2, "none"},
      // The bytes of a file that is no parameter file reach the terminal as escapes, and no longer than a
      // line.
      {{"--params", folder / "binary.params"}, 2, "\"\\x7FELF\\x01\\x00\\r\\x1B[2J\" is not of the form"},
      {{"p" + std::string(500, 'x') + "=1"}, 2, "no parameter \"p" + std::string(59, 'x') + "…\""},
      {{"--split", "pCodigoEmpresa"}, 2, "separador"},
      {{"--trace", folder / "none/trace"}, 1, "none/trace"},
      {{"--trace", folder / "./cards.pdf"}, 2, "same file"},
      {{"--trace", ""}, 2, "empty"},
      {{"pTipoRel=1", "pDataInicial=02/09/2025", "pDataFinal=01/09/2025"},
       2,
       "pDataFinal: o período termina em 01/09/2025, antes de começar em 02/09/2025"},
      {{"pTipoRel=1", "pDataInicial=01/01/2025", "pDataFinal=01/03/2025"},
       3,
       "maior que 32 dias.\nfolha: nothing was printed: the messages above say why",
       2},
  };
  WriteFile(pdf, "earlier");
  WriteFile(folder / "binary.params", std::string("\x7F"
                                                  "ELF\x01\x00\r\x1B[2J\n",
                                                  11));
  for (const auto& [arguments, exit, message, lines] : cases) {
    const ProgramResult run = RunProgram(PrintCards(arguments));
    EXPECT_EQ(run.exit, exit) << message;
    EXPECT_THAT(run.err, HasSubstr(message));
    EXPECT_EQ(std::ranges::count(run.err, '\n'), lines) << run.err;
  }
  EXPECT_EQ(ReadFile(pdf), "earlier");
  EXPECT_THAT(FilesIn(folder.Path()), ElementsAre("binary.params", "cards.pdf"));
}

TEST_F(ProgramTest, AWrongDatabaseOrReportIsRefusedAndNothingIsCreated) {
  const TestDatabase empty(TestDatabase::Content::Empty);
  WriteFile(folder / "letter.txt", std::string(2000, 'x'));
  const Texts commands[] = {
      {"print", "TimeCardReport", "--db", folder / "none.db"},
      {"print", "TimeCardReport", "--db", folder / "letter.txt"},
      {"print", "TimeCardReport", "--db", empty.Location()},
      {"print", "TimeCardReport", "--db", "postgresql://ana:s3cret@127.0.0.1:1/folha"},
      {"print", "TimeCardReport", "--db", database.Location(), "postgresql://ana:s3cret@host/folha?port=1"},
      {"print", "postgresql://ana:s3cret@host/folha", "--db", database.Location()},
      {"print", "TimeCardReport", "--db", database.Location(), "--out", database.Location()},
      {"print", "NoSuchReport", "--db", database.Location()},
      {"params", "NoSuchReport"},
      {"sample", "--db", database.Location()},
      {"sample", "--db", ""},
      {"sample", "--db", folder / "new.db", "--employees", "-1"},
      {},
  };
  for (const Texts& command : commands) {
    const ProgramResult run = RunProgram(Folha(command));
    EXPECT_EQ(run.exit, 2) << Join(command, " ");
    EXPECT_THAT(run.err, AllOf(HasSubstr("folha: "), Not(HasSubstr("s3cret"))));
  }
  EXPECT_THAT(FilesIn(folder.Path()), ElementsAre("letter.txt"));
}

TEST_F(ProgramTest, ALockedDatabaseFailsThePrint) {
  if (database.Get().Type() != DatabaseType::Sqlite) GTEST_SKIP() << "a server lets its readers in";
  database.Get().ExecuteScript("BEGIN EXCLUSIVE");

  const ProgramResult run = RunProgram(PrintCards({}));

  EXPECT_EQ(run.exit, 1) << run.err;
  EXPECT_THAT(FilesIn(folder.Path()), ElementsAre());
}

TEST_F(ProgramTest, AFullDiskFailsThePrintAndLeavesNoFile) {
  Texts command = PrintCards({});
  command.insert(command.begin(), {"prlimit", "--fsize=20000"});

  const ProgramResult run = RunProgram(command);

  EXPECT_EQ(run.exit, 1);
  EXPECT_THAT(run.err, HasSubstr("cards.pdf"));
  EXPECT_THAT(FilesIn(folder.Path()), ElementsAre());
}

TEST_F(ProgramTest, CtrlCAClosedTerminalOrATerminationCancelsThePrintAndLeavesNoFile) {
  for (const int signal : {SIGINT, SIGHUP, SIGTERM}) {
    Program program(Folha({"print", "PayEnvelopeReport", "--db", database.Location(), "--out", pdf,
                           "pCodigoEmpresa=1", "pCodigoPerCalculo=202509", "pQuantCopia=99"}));
    // The draft of the PDF is open when the print has begun.
    WaitUntilWritten(program, 0);
    program.Signal(signal);

    const ProgramResult run = program.Wait();

    EXPECT_EQ(run.exit, 1) << signal;
    EXPECT_THAT(run.err, HasSubstr("cancelled")) << signal;
    EXPECT_THAT(FilesIn(folder.Path()), ElementsAre()) << signal;
  }
}

TEST_F(ProgramTest, AKilledPrintLeavesNothingInTheFolderWhereverItStops) {
  for (const std::uintmax_t written : {0, 64 << 10, 1 << 20}) {
    Program program(
        Folha({"print", "PayEnvelopeReport", "--db", database.Location(), "--out", pdf, "pCodigoEmpresa=1",
               "pCodigoPerCalculo=202509", "pImprimirLogo=1", "pQuantCopia=99"}));
    WaitUntilWritten(program, written);
    program.Signal(SIGKILL);

    EXPECT_EQ(program.Wait().exit, -SIGKILL) << written;
    EXPECT_THAT(FilesIn(folder.Path()), ElementsAre()) << written;
  }
}

TEST_F(ProgramTest, ASplitPrintAppearsWholeWithItsOwnDocumentsOrNotAtAllWhereverAKillStopsIt) {
  namespace fs = std::filesystem;
  const fs::path out = folder / "envelopes";
  const auto print = [&](const Texts& more, std::string_view limit = {}) {
    Texts command = Folha({"print", "PayEnvelopeReport", "--db", database.Location(), "--out", out, "--split",
                           "pCodigoFuncContr", "pCodigoPerCalculo=202509", "pQuantCopia=20"});
    command.insert(command.end(), more.begin(), more.end());
    if (!limit.empty()) command.insert(command.begin(), {"prlimit", std::string(limit)});
    return command;
  };
  /// The documents of the draft, which is the one hidden entry of the folder while a print runs.
  const auto drafted = [&] {
    std::size_t documents = 0;
    for (const std::string& name : FilesIn(folder.Path())) {
      if (!name.starts_with(".envelopes.folha-")) continue;
      // The print may put its draft in place, or remove a killed run's, between the two looks.
      std::error_code gone;
      for (fs::directory_iterator entry(folder / name, gone), end; !gone && entry != end;
           entry.increment(gone)) {
        ++documents;
      }
    }
    return documents;
  };

  // Killed at any point, under a small limit of handles too, a print leaves no folder.
  for (const auto& [documents, limit] :
       {std::pair{0, ""}, {1, "--nofile=64:64"}, {12, ""}, {12, "--nofile=64:64"}}) {
    Program program(print({"pCodigoEmpresa=1"}, limit));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (drafted() < static_cast<std::size_t>(documents) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    program.Signal(SIGKILL);
    EXPECT_EQ(program.Wait().exit, -SIGKILL) << documents;
    EXPECT_FALSE(fs::exists(out)) << documents << limit;
  }

  // The next print into the place removes what the killed ones left, and a print into the folder of an
  // earlier one leaves this one's documents alone there.
  EXPECT_EQ(RunProgram(print({"pCodigoEmpresa=1,2"}, "--nofile=64:64")).exit, 0);
  EXPECT_GT(FilesIn(out).size(), 30u);
  EXPECT_EQ(RunProgram(print({"pCodigoEmpresa=1", "pCodigoFuncContr=1,3"})).exit, 0);
  EXPECT_THAT(FilesIn(folder.Path()), ElementsAre("envelopes"));
  EXPECT_THAT(FilesIn(out), ElementsAre("PayEnvelopeReport_1.pdf", "PayEnvelopeReport_3.pdf"));

  // A folder that holds anything else is not the folder of a print, and stays as it is.
  WriteFile(out / "notes.txt", "mine");
  const ProgramResult refused = RunProgram(print({"pCodigoEmpresa=1"}));
  EXPECT_EQ(refused.exit, 1);
  EXPECT_THAT(refused.err, HasSubstr("notes.txt"));
  EXPECT_THAT(FilesIn(out), ElementsAre("PayEnvelopeReport_1.pdf", "PayEnvelopeReport_3.pdf", "notes.txt"));
  EXPECT_THAT(FilesIn(folder.Path()), ElementsAre("envelopes"));
}

/// A copy of this build's program beside links to all else that it finds from its own location.
class CopiedInstallation {
 public:
  CopiedInstallation() {
    namespace fs = std::filesystem;
    const fs::path source = host::Installation::ProgramRoot();
    for (const char* folder : {"bin", "plugins", "share/definitions"}) fs::create_directories(root / folder);
    fs::copy_file(source / "bin/folha", root / "bin/folha");
    fs::create_directory_symlink(source / "lib", root / "lib");
    fs::create_directory_symlink(fs::canonical(source / "share/database"), root / "share/database");
    for (const char* folder : {"plugins", "share/definitions"}) {
      for (const auto& entry : fs::directory_iterator(fs::canonical(source / folder))) {
        fs::create_symlink(entry.path(), root / folder / entry.path().filename());
      }
    }
  }

  /// Puts a file of this content in place of an installed one.
  void Replace(const std::string& file, std::string_view content) const {
    std::filesystem::remove(root / file);
    WriteFile(root / file, content);
  }
  Texts Command(Texts arguments) const {
    arguments.insert(arguments.begin(), root / "bin/folha");
    return arguments;
  }

  TempFolder root;
};

TEST_F(ProgramTest, APluginThatWillNotLoadOrABrokenDefinitionFailsWithOneLineAndWritesNothing) {
  const CopiedInstallation installed;
  const Texts print = {"print", "TimeCardReport", "--db",          database.Location(), "--out",
                       pdf,     "--trace",        folder / "trace"};
  installed.Replace("plugins/TimeCardReport.so", "not a library");

  ProgramResult run = RunProgram(installed.Command(print));
  EXPECT_EQ(run.exit, 1);
  EXPECT_THAT(run.err, AllOf(HasSubstr("TimeCardReport.so"), ::testing::EndsWith("\n")));
  EXPECT_EQ(std::ranges::count(run.err, '\n'), 1) << run.err;

  installed.Replace("share/definitions/TimeCardReport.toml", "plugin = \"TimeCardReport\"\ntitle = \"Cart");
  for (const Texts& command : {print, Texts{"list"}, Texts{"sample", "--db", folder / "new.db"}}) {
    run = RunProgram(installed.Command(command));
    EXPECT_EQ(run.exit, 1) << command[0];
    EXPECT_THAT(run.err, HasSubstr("TimeCardReport.toml:2")) << command[0];
    EXPECT_EQ(std::ranges::count(run.err, '\n'), 1) << run.err;
  }
  EXPECT_THAT(FilesIn(folder.Path()), ElementsAre());
}

TEST_F(ProgramTest, DescribesItsReportsAndTheirParameters) {
  EXPECT_THAT(RunProgram(Folha({"list"})).out,
              ::testing::ContainsRegex("TimeCardReport +.versao: 1.1.4.0. +Cartão ponto"));
  EXPECT_THAT(RunProgram(Folha({"params", "timecardreport"})).out,
              ::testing::ContainsRegex("pOrdenar +Ordem .choice, default 0.\n +0 = Contrato"));
}

}  // namespace
}  // namespace folha::test
