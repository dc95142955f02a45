#include "host/cli/print_job.h"

#include <filesystem>

#include "host/cli/params_file.h"
#include "tests/support/host_fixture.h"

namespace folha::test {
namespace {

using host::ExitCode;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class PrintJobTest : public HostTest {
 protected:
  /// Makes the database refuse the events of a simulated termination of that contract.
  void RefuseTerminationEventsOf(int contract) {
    Connection& connection = database.Get();
    // Each is one statement, whose body the script's own splitting at semicolons would break.
    const auto run = [&](const std::string& sql) {
      connection.Prepare(Format(sql, {contract}))->Execute({});
    };
    if (connection.Type() == DatabaseType::Sqlite) {
      run(R"(CREATE TRIGGER REFUSE BEFORE INSERT ON RESCISAOEVENTO WHEN NEW.CODIGOFUNCCONTR = %d
             BEGIN SELECT RAISE(ABORT, 'recusado'); END)");
    } else {
      run(R"(CREATE FUNCTION REFUSE() RETURNS TRIGGER AS $$
             BEGIN
               IF NEW.CODIGOFUNCCONTR = %d THEN RAISE EXCEPTION 'recusado'; END IF;
               RETURN NEW;
             END $$ LANGUAGE plpgsql)");
      run("CREATE TRIGGER REFUSE BEFORE INSERT ON RESCISAOEVENTO FOR EACH ROW EXECUTE FUNCTION REFUSE()");
    }
  }

  Printout PrintTo(const std::string& report, const std::vector<std::string>& params) {
    host::PrintRequest request = ExampleRequest(report, params);
    request.out = pdf;
    return Print(request);
  }

  const std::filesystem::path pdf = folder / "out.pdf";
};

TEST_F(PrintJobTest, ARunThatLeavesNoDocumentSaysWhyOrFails) {
  RefuseTerminationEventsOf(2);
  const struct {
    const char* name;
    std::string report;
    Texts params;
    ExitCode exit;
    std::string said;
  } cases[] = {
      {"an empty selection",
       "TimeCardReport",
       {"pCodigoEmpresa=99"},
       ExitCode::Done,
       "nothing to print: the selection is empty"},
      {"a stop message",
       "TimeCardReport",
       {"pTipoRel=1", "pDataInicial=01/01/2025", "pDataFinal=01/03/2025"},
       ExitCode::Notices,
       "nothing was printed: the messages above say why"},
      {"a SEFIP request of no one",
       "SefipReport",
       {"pCodigoFuncContr=999"},
       ExitCode::Notices,
       "nothing was written: the messages above say why"},
      {"no FPAS code to separate by",
       "SefipReport",
       {"pCodigoEmpresa=3", "pSepOrgan=1"},
       ExitCode::Done,
       "nothing to write: the selection is empty"},
      {"an error shown",
       "TerminationSimulationReport",
       {},
       ExitCode::Failed,
       "nothing was printed, because of the error above"},
  };
  for (const auto& [name, report, params, exit, said] : cases) {
    const Printout out = PrintTo(report, params);
    EXPECT_EQ(out.exit, exit) << name;
    EXPECT_THAT(out.Said(), HasSubstr(said)) << name;
    EXPECT_EQ(out.pages, 0) << name;
    EXPECT_THAT(out.files, IsEmpty()) << name;
    EXPECT_FALSE(std::filesystem::exists(pdf)) << name;
  }
}

TEST_F(PrintJobTest, AnErrorAfterSomePagesKeepsThemWithTheErrorToRead) {
  RefuseTerminationEventsOf(2);

  const Printout out = PrintTo("TerminationSimulationReport", {"pCodigoFuncContr=1,2"});

  EXPECT_EQ(out.exit, ExitCode::Notices) << out.Said();
  EXPECT_GT(out.pages, 0);
  EXPECT_TRUE(std::filesystem::exists(pdf));
  EXPECT_THAT(out.dialogs, Contains(HasSubstr("recusado")));
  EXPECT_THAT(out.remark, IsEmpty());
}

TEST_F(PrintJobTest, ASefipRequestWritesNoFileOfNoOneUnlessOfNoMovementNorOneOfNoMovementWithSomeone) {
  const Printout one = PrintExample("SefipReport", {"pCodigoFuncContr=999"});
  EXPECT_THAT(one.messages,
              Contains(MessageRecord{"Mensagem",
                                     "Nenhum empregado a declarar na competência 09/2025: o arquivo "
                                     "SEFIP_2025-09.txt não foi gerado."}));

  // A declaration of no movement is the one that declares no one.
  const Printout none = PrintExample("SefipReport", {"pCodigoFuncContr=999", "pTipoArqCombo=3"});
  EXPECT_EQ(none.exit, ExitCode::Done) << none.Said();
  EXPECT_THAT(none.files, Contains(::testing::Key("SEFIP_2025-09.txt")));
  // And only that one: contracts 1 and 2 have bases in 09/2025.
  const Printout some = PrintExample("SefipReport", {"pCodigoFuncContr=1-2", "pTipoArqCombo=3"});
  EXPECT_EQ(some.exit, ExitCode::Notices);
  EXPECT_THAT(some.files, IsEmpty());
  EXPECT_THAT(some.messages,
              Contains(MessageRecord{"Mensagem",
                                     "A competência 09/2025 tem 2 empregado(s) a declarar, e um "
                                     "arquivo \"Sem movimento\" declara que não há nenhum: o "
                                     "arquivo SEFIP_2025-09.txt não foi gerado."}));

  // Company 1 declares under FPAS 515 and company 2 under 507, where contract 10 works.
  const Printout split =
      PrintExample("SefipReport", {"pCodigoEmpresa=1-2", "pCodigoFuncContr=10", "pSepOrgan=1"});
  EXPECT_EQ(split.exit, ExitCode::Notices);
  EXPECT_EQ(split.files.size(), 1u) << split.Said();
  EXPECT_THAT(split.files, Contains(::testing::Key("SEFIP_2025-09_FPAS507.txt")));
  EXPECT_THAT(split.Said(), HasSubstr("SEFIP_2025-09_FPAS515.txt não foi gerado"));
}

TEST_F(PrintJobTest, ARefusedValueExitsTwoNamingTheParameterAndQuotingWhatWasTyped) {
  const std::string longCodes(10'000, '1');
  const struct {
    std::string report;
    std::string typed;
    std::string said;
    bool global = false;
  } kCases[] = {
      // A date far enough from today that what is counted from it would leave the calendar.
      {"TerminationSimulationReport", "pData=31/12/9999",
       "pData='31/12/9999': a data deve estar entre 01/01/1900 e 31/12/2099."},
      {"VacationSimulationReport", "pDataInicialFerias=31/12/9999",
       "pDataInicialFerias='31/12/9999': a data deve estar entre 01/01/1900 e 31/12/2099."},
      {"SalarySimulationReport", "pDataAlteracao=01/01/0001",
       "pDataAlteracao='01/01/0001': a data deve estar entre 01/01/1900 e 31/12/2099."},
      // No currency has the code 7.
      {"PayEnvelopeReport", "pMoeda= 7", "pMoeda=' 7': o código 7 não foi encontrado."},
      {"TerminationStatementReport", "pMoeda= 7", "pMoeda=' 7': o código 7 não foi encontrado."},
      // The report's own refusal, in its run: the example's vacation starts on 03/11/2025.
      {"VacationSimulationReport", "pDataDescon1=15/10/2025",
       "pDataDescon1='15/10/2025': Data a Desconsiderar 15/10/2025 fora do Período de Férias!"},
      {"PayEnvelopeReport", "pCodigoFuncContr=" + longCodes,
       "pCodigoFuncContr: Lista de códigos inválida: \"" + longCodes.substr(0, kShownLength) + "…\"."},
      {"PayEnvelopeReport",
       "pCodigoFuncContr=\x01\xFF\xFE"
       "ab",
       "pCodigoFuncContr='\\x01\\xFF\\xFEab': o valor não é um texto UTF-8 válido."},
      {"PayEnvelopeReport", "gNaoExiste=1", "gNaoExiste='1': o sistema não tem esta variável global.", true},
      {"VacationAveragesReport", "gHoraCent=abc", "gHoraCent='abc': o valor deve ser 0 ou 1.", true},
      {"TerminationStatementReport", "gCalculoFaltas=9",
       "gCalculoFaltas='9': o valor deve ser um número de 0 a 5.", true},
  };
  for (const auto& each : kCases) {
    host::PrintRequest request = ExampleRequest(each.report, each.global ? Texts{} : Texts{each.typed});
    if (each.global) request.globals = host::ParseAssignments({each.typed});
    request.out = pdf;
    const Printout out = Print(request);
    EXPECT_EQ(out.exit, ExitCode::WrongUsage) << each.typed.substr(0, 40) << out.Said().substr(0, 300);
    EXPECT_EQ(out.failure, each.said) << each.report;
    EXPECT_FALSE(std::filesystem::exists(pdf)) << each.typed.substr(0, 40);
  }
}

TEST_F(PrintJobTest, APeriodThatEndsBeforeItStartsIsRefusedWithBothDates) {
  const struct {
    std::string report;
    std::string start;
    std::string end;
    Texts more;
  } cases[] = {
      {"TimeClockHoursReport", "pDataInicial", "pDataFinal", {}},
      {"TimeCardReport", "pDataInicial", "pDataFinal", {"pTipoRel=1"}},
      {"VacationAveragesReport", "pDataInicial", "pDataFinal", {}},
      {"TerminationStatementReport", "pDataInicial", "pDataFinal", {}},
      {"TerminationTermReport", "pDataInicial", "pDataFinal", {}},
      {"SefipReport", "pCompetIni", "pCompetFim", {"pTipoArqCombo=5", "pCodigoImposto=650"}},
  };
  for (const auto& [report, start, end, more] : cases) {
    Texts params = more;
    params.insert(params.end(), {start + "=01/09/2025", end + "=30/08/2025"});
    const Printout reversed = PrintTo(report, params);
    EXPECT_EQ(reversed.exit, ExitCode::WrongUsage) << report;
    EXPECT_THAT(reversed.failure,
                HasSubstr(end + ": o período termina em 30/08/2025, antes de começar em 01/09/2025"))
        << report;

    params.back() = end + "=01/09/2025";
    EXPECT_NE(PrintTo(report, params).exit, ExitCode::WrongUsage) << report << ": a period of one day";
  }
}

}  // namespace
}  // namespace folha::test
