#include "host/cli/commands.h"
#include "host/database/sample/sample.h"
#include "host/drivers/drivers.h"
#include "tests/support/host_fixture.h"
#include "tests/support/program.h"
#include "tests/support/snapshot.h"

namespace folha::test {
namespace {

using host::ExitCode;
using ::testing::AnyOf;
using ::testing::IsEmpty;

class ExampleTest : public HostTest, public ::testing::WithParamInterface<std::string> {
 protected:
  /// Prints the example, drawing it too, and looks for what no page may show and for any flaw of a PDF.
  Printout PrintAndProofread() {
    host::PrintRequest request = ExampleRequest(GetParam());
    request.out = folder / "out";
    Printout out = Print(request);
    ExpectSoundDocuments(request.out);
    for (const SectionRecord& record : out.sections) {
      for (const std::string& word : Split(record.text, ' ')) {
        EXPECT_FALSE(word.find("/1899") != std::string::npos || word.starts_with("[Step") ||
                     InStrArray(word, {"-0,00", "inf", "-inf", "nan", "-nan"}))
            << record;
      }
    }
    return out;
  }

  /// Each PDF, alone or in a folder, passes qpdf's check without a warning.
  static void ExpectSoundDocuments(const std::filesystem::path& out) {
    std::vector<std::filesystem::path> documents;
    if (std::filesystem::is_directory(out)) {
      for (const auto& entry : std::filesystem::directory_iterator(out)) {
        if (entry.path().extension() == ".pdf") documents.push_back(entry.path());
      }
    } else if (std::filesystem::exists(out)) {
      documents.push_back(out);
    }
    for (const auto& document : documents) {
      const ProgramResult check = RunProgram({"qpdf", "--check", document});
      EXPECT_EQ(check.exit, 0) << document.filename() << "\n" << check.out << check.err;
    }
  }
};

TEST_P(ExampleTest, PrintsItsDocumentAndChangesNothing) {
  const Snapshot before(database.Get());

  const Printout out = PrintAndProofread();

  EXPECT_EQ(out.exit, ExitCode::Done);
  EXPECT_EQ(out.Said(), "");
  EXPECT_TRUE(std::filesystem::exists(folder / "out"));
  EXPECT_THAT(before.ChangedTables(), IsEmpty());
}

/// Gives the people names from several scripts, which both databases must file under their base letters:
/// "Łukasz" among the L and not after "Yara", as a comparison of bytes would put it.
void NameThePeopleFromAbroad(Connection& connection) {
  constexpr std::string_view kFirstNames[] = {"Łukasz", "Lucas", "Şebnem", "Sandra", "Ørjan", "Olga",
                                              "Đặng",   "Dalva", "Yara",   "Çağlar", "Zoé",   "Ívina"};
  std::string cases;
  for (std::size_t i = 0; i < std::size(kFirstNames); ++i) {
    cases += Format(" WHEN %d THEN '%s'", {static_cast<int>(i), std::string(kFirstNames[i])});
  }
  connection.ExecuteScript(
      Format("UPDATE FUNCPESSOA SET NOMEFUNC = CASE CODIGOFUNCPESSOA %% %d%s END || ' ' || NOMEFUNC",
             {static_cast<int>(std::size(kFirstNames)), cases}));
}

/// The parameters that put the report in order of name, where its form offers that order.
Texts OrderOfName(const std::string& report) {
  Texts byName;
  for (const ParamDefinition& param : Installed().Report(report).params) {
    const auto name = std::ranges::find(param.choices, std::string("Nome"), &Choice::caption);
    if (name != param.choices.end()) byName.push_back(param.name + "=" + name->value);
  }
  return byName;
}

/// The same records in the same order, and the same generated files.
void ExpectTheSamePrint(const Printout& onServer, const Printout& inFile) {
  const auto [first, other] = std::ranges::mismatch(onServer.sections, inFile.sections);
  ASSERT_EQ(onServer.sections.size(), inFile.sections.size());
  EXPECT_TRUE(first == onServer.sections.end()) << *first << "\n" << *other;
  // A generated file also shows its report's handle, which no two prints share.
  const auto bases = [](const Printout& out) {
    Texts texts;
    for (const auto& [name, text] : out.files) texts.push_back(name + text.substr(text.find("BASES")));
    return texts;
  };
  EXPECT_EQ(bases(onServer), bases(inFile));
}

TEST_P(ExampleTest, GivesTheSameTraceOnBothDatabasesForNamesOfEveryScript) {
  if (database.Get().Type() == DatabaseType::Sqlite) GTEST_SKIP() << "compared in the run on PostgreSQL";
  NameThePeopleFromAbroad(database.Get());

  static const TempFolder shared;
  const std::string file = shared / "sample.db";
  std::vector<Texts> orders = {{}};
  if (const Texts byName = OrderOfName(GetParam()); !byName.empty()) orders.push_back(byName);
  for (const Texts& order : orders) {
    SCOPED_TRACE(Join(order, " "));
    const Printout onServer = PrintExample(GetParam(), order);

    // Opened after the print on the server, whose connection it takes the place of.
    if (!std::filesystem::exists(file)) {
      host::CreateSampleDatabase(Installed(), file, host::kDefaultSampleEmployees);
      NameThePeopleFromAbroad(*host::OpenDatabase(file));
    }
    const auto connection = host::OpenDatabase(file);
    host::Application embedded(Installed(), *connection);
    const Printout inFile = RecordPrint(embedded, ExampleRequest(GetParam(), order), environment, user);
    ExpectTheSamePrint(onServer, inFile);
  }
}

TEST_P(ExampleTest, PrintsWithZeroWorkloadsLongNamesAndACorruptLogo) {
  Sql(Format(R"(UPDATE ESCALA SET CARGAHORMENSAL = 0, CARGAHORDIARIA = 0;
                UPDATE SINDCONVENCAO SET AVODIASFERIAS = 0;
                UPDATE FUNCPESSOA SET NOMEFUNC = '%0:s';
                UPDATE EVENTO SET DESCREVENTO = '%0:s';
                UPDATE EMPRESA SET NOMEEMPRESA = '%1:s')",
             {Join(Texts(20, "Conceição"), " "), std::string(200, 'W')}));
  ExecutarSQLDireto("UPDATE EMPRESA SET LOGOTIPOEMPRESA = :Logo",
                    {Value::Blob("\xFF\xD8\xFF\xE0 no picture")});

  const Printout out = PrintAndProofread();

  EXPECT_THAT(out.exit, AnyOf(ExitCode::Done, ExitCode::Notices)) << out.Said();
  EXPECT_TRUE(std::filesystem::exists(folder / "out"));
}

TEST_P(ExampleTest, PrintsOrSaysWhatIsMissingWhenEveryOptionalColumnIsNull) {
  for (const std::string& table : database.Get().TableNames()) {
    const QueryResult shape = database.Get().Prepare("SELECT * FROM " + table + " LIMIT 0")->Query({});
    for (const Column& column : shape.columns) {
      try {
        ExecutarSQLDireto(Format("UPDATE %s SET %s = NULL", {table, column.name}));
      } catch (const EDatabaseError&) {
        // A required column.
      }
    }
  }

  const Printout out = PrintAndProofread();

  EXPECT_THAT(out.exit, AnyOf(ExitCode::Done, ExitCode::Notices)) << out.Said();
}

INSTANTIATE_TEST_SUITE_P(, ExampleTest, ::testing::ValuesIn(ExampleNames()), ReportName);

TEST(Examples, EveryPluginHasOne) {
  Texts plugins;
  for (const ReportDefinition& definition : Installed().Definitions()) {
    if (!definition.plugin.empty()) plugins.push_back(definition.plugin);
  }
  EXPECT_EQ(ExampleNames(), plugins);
}

}  // namespace
}  // namespace folha::test
