/*
 * Prints the salary simulation for a small company built in the test database, then checks the
 * printed lines and what stays stored. The fixture inserts the company, and Simulate puts default
 * parameters before those of the test. The report writes its raises before it prints them, so a
 * Snapshot taken once the setup is done tells afterwards whether they were undone, be it after
 * success, refusal or a kill.
 */
#include <csignal>
#include <deque>

#include "host/cli/params_file.h"

#include "platform/data/data_module.h"
#include "platform/data/process_module.h"
#include "tests/support/host_fixture.h"
#include "tests/support/snapshot.h"

namespace folha::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Section numbers by which Lines picks the report's rows; they must follow the report's layout.
constexpr int kGroupHeader = 8;
constexpr int kEmployeeLine = 10;
constexpr int kGroupTotal = 11;
constexpr int kGrandTotal = 12;

/// Company 9 has four monthly salaries and an hourly wage. In October 2025 contract 3 is admitted and
/// contract 4 dismissed; union 90 has a floor of 1.800,00.
class SalarySimulationTest : public HostTest {
 protected:
  SalarySimulationTest() {
    // TIPOSALARIO 2 marks the hourly wage of contract 5. The union rows are selected from
    // FUNCCONTRATO, so that table is filled first. Contract 2 moves to establishment 2 and unit
    // 02.01 in 2025, for the filters by place.
    Sql(R"(
      INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (9, 'Nona');
      INSERT INTO SINDCONVENCAO (CODIGOSIND, DATAINICIAL, SALARIONORMATIVO) VALUES (90, '2025-01-01', 1800);
      INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, DATADEM)
      VALUES (9, 1, 1, 1, '2024-01-01', NULL), (9, 2, 2, 2, '2024-01-01', NULL), (9, 3, 3, 1, '2025-10-05', NULL),
             (9, 4, 4, 1, '2024-01-01', '2025-10-20'), (9, 5, 5, 1, '2024-01-01', NULL);
      INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, TIPOSALARIO, VALORSAL)
      VALUES (9, 1, '2024-01-01', 1, 2500), (9, 1, '2025-05-01', 1, 3000.05), (9, 2, '2024-01-01', 1, 1500),
             (9, 3, '2025-10-05', 1, 2000), (9, 4, '2024-01-01', 1, 4000), (9, 5, '2024-01-01', 2, 10.05);
      INSERT INTO FUNCSINDICATO SELECT 9, CODIGOFUNCCONTR, DATAADM, 90 FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 9;
      INSERT INTO FUNCLOCAL VALUES (9, 1, '2024-01-01', 1, '01'), (9, 2, '2024-01-01', 1, '01'),
                                   (9, 2, '2025-01-01', 2, '02.01'), (9, 3, '2025-10-05', 1, '01'),
                                   (9, 4, '2024-01-01', 1, '01'), (9, 5, '2024-01-01', 1, '01'))");
  }

  Printout Simulate(Texts params) {
    // The defaults go in front so that a later assignment of the same parameter wins, as
    // "pPercSalario=" does to blank the 10%.
    params.insert(params.begin(), {"pCodigoEmpresa=9", "pDataAlteracao=10/10/2025", "pPercSalario=10"});
    return Print("SalarySimulationReport", params);
  }
};

TEST_F(SalarySimulationTest, TheExampleShowsTheOldSalaryTheNewOneAndTheirDifference) {
  const Printout printout = PrintExample("SalarySimulationReport");

  EXPECT_EQ(printout.exit, host::ExitCode::Done) << printout.Said();
  EXPECT_THAT(printout.Lines(kEmployeeLine, {"Step_1.SalarioAnterior", "Step_1.SalarioNovo",
                                             "Step_1.Diferenca", "Step_1.Percentual"}),
              ElementsAre("3.000,00|3.300,00|300,00|10,00"));
  EXPECT_THAT(printout.Of(1).at(0).text, HasSubstr("Salários de 30/09/2025 e de 01/10/2025"));
}

TEST_F(SalarySimulationTest, EachOptionChangesTheNewSalariesAndNoneLeavesATrace) {
  // Salaries are in contract order. The base is the salary in force: 3.000,05 x 1,10 = 3.300,055,
  // printed as 3.300,06. Percentages are summed before they are applied: 10 + 2,5 + 0,5 = 13% of
  // 1.500,00 gives 1.695,00. Rounding lifts 3.300,06 to 3.301,00, and the floor lifts 1.650,00 to
  // 1.800,00. On 01/05/2025 the base is that day's 3.000,05, not the earlier 2.500,00.
  const struct {
    const char* name;
    Texts params;
    Texts salaries;
  } kCases[] = {
      {"those admitted or dismissed in the month are listed but not raised",
       {},
       {"3.300,06", "1.650,00", "2.000,00", "4.000,00", "11,06"}},
      {"unless asked for",
       {"pAdmMes=1", "pDemMes=1"},
       {"3.300,06", "1.650,00", "2.200,00", "4.400,00", "11,06"}},
      {"the three percentages add up",
       {"pCodigoFuncContr=2", "pPercComplemento=2,5", "pPercAntecipado=0,5"},
       {"1.695,00"}},
      {"floor and rounding spare the hourly wage",
       {"pCodigoFuncContr=1,2,5", "pNormativo=1", "pArredondar=1"},
       {"3.301,00", "1.800,00", "11,06"}},
      {"a blank percentage is none", {"pCodigoFuncContr=2", "pPercSalario="}, {"1.500,00"}},
      {"a raise on the day of another comes on top",
       {"pCodigoFuncContr=1", "pDataAlteracao=01/05/2025"},
       {"3.300,06"}},
      {"the establishment at the date", {"pCodigoEstab=2"}, {"1.650,00"}},
      {"the unit at the date", {"pClassifOrgan=02-02.99"}, {"1.650,00"}},
      {"the contract type", {"pCodigoTipoContr=2"}, {"1.650,00"}},
      {"another union", {"pCodigoSind=1"}, {}},
  };
  // One snapshot serves the whole loop: a raise left behind by an early case would still show at
  // the end.
  const Snapshot before(database.Get());
  for (const auto& [name, params, salaries] : kCases) {
    const Printout printout = Simulate(params);
    EXPECT_EQ(printout.exit, host::ExitCode::Done) << name << printout.Said();
    EXPECT_THAT(printout.Lines(kEmployeeLine, {"Step_1.SalarioNovo"}), ElementsAreArray(salaries)) << name;
  }
  EXPECT_THAT(before.ChangedTables(), IsEmpty());
}

TEST_F(SalarySimulationTest, BreaksTotalTheMonthlySalariesAndMayStartPages) {
  const Printout printout = Simulate({"pCodigoFuncContr=1,2,5", "pQuebra=1", "pQuebraPagina=1"});

  EXPECT_THAT(printout.Lines(kGroupHeader, {"Step_1.Quebra"}),
              ElementsAre(" - Estabelecimento 1", " - Estabelecimento 2"));
  // Contracts 1 and 5 are both counted in establishment 1, but the wage's difference of 1,01 stays
  // out of the sum: 3.300,06 - 3.000,05 = 300,01.
  EXPECT_THAT(printout.Lines(kGroupTotal, {"Step_1.GrupoQtde", "Step_1.GrupoDiferenca"}),
              ElementsAre("2|300,01", "1|150,00"));
  EXPECT_THAT(printout.Lines(kGrandTotal, {"Step_1.GeralAnterior", "Step_1.GeralNovo"}),
              ElementsAre("4.500,05|4.950,06"));
  EXPECT_EQ(printout.pages, 2);
  EXPECT_EQ(Simulate({"pQuebra=2"}).pages, 1);
}

TEST_F(SalarySimulationTest, TheProcessRaisesClassValuesByTheirOwnInterval) {
  Sql("INSERT INTO FUNCSALARIOPROF VALUES (9, 2, 1, '2024-01-01', 40), (9, 2, 2, '2024-01-01', 60)");
  const auto process = CriarDM<TnDMPowerParam>("TnPylDPTabSalPerc");
  process->CriarForm();
  // Class values from 1 to 50 get 5%. The row has to be in place before Executar runs.
  CriarDM<TnDMClientDataSet>("TnPylDMTabSalIntervalo", process->Name())->DataSet().AppendRecord({1, 50, 5});
  for (const auto& [name, value] : TParams{
           {"Data", "10/10/2025"}, {"Empresas", "9"}, {"TipoReajuste", 2}, {"OndeAtu", 1}, {"AtuSal", 1}}) {
    process->SetParam(name, value);
  }
  process->Executar();

  // A raise adds a row and keeps the old one: 40 x 1,05 = 42 joins 40 and 60, while 60 lies
  // outside the interval and gains nothing.
  EXPECT_EQ(QueryValue("SELECT SUM(VALORAULA) FROM FUNCSALARIOPROF WHERE CODIGOEMPRESA = 9"), 40 + 60 + 42);
}

/// An open screen that shows salaries, and notes each time that it is told to read them again.
struct SalaryScreen : TnDM {
  explicit SalaryScreen(Texts& refreshed) : refreshed(refreshed) {}
  // ClassName gives the name the screen was registered under, so the list can be compared with
  // kScreens.
  void Refresh() override { refreshed.push_back(ClassName()); }

  Texts& refreshed;
};

TEST_F(SalarySimulationTest, ARaiseThatTheDatabaseRefusesIsNamed) {
  // Contract 2 already had a raise that day, and the database takes one raise a day.
  Sql(R"(INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL,
                                  CODIGOMOTIVO)
         VALUES (9, 2, '2025-10-10', 1, 1, 1500, 2);
         CREATE UNIQUE INDEX UM_REAJUSTE_POR_DIA ON FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL,
                                                                CODIGOMOTIVO))");
  const Snapshot before(database.Get());
  const Printout printout = Simulate({});
  EXPECT_EQ(printout.exit, host::ExitCode::Failed);
  // The simulated raise takes Seq. 2, after the stored one of that day; it is the shared
  // CODIGOMOTIVO that makes the index refuse it.
  EXPECT_EQ(printout.failure,
            "Histórico de Salários (Empresa 9, Contrato 2, Data Inicial 10/10/2025, Seq. 2): já existe um "
            "registro com essa chave.");
  EXPECT_THAT(before.ChangedTables(), IsEmpty());
}

TEST_F(SalarySimulationTest, OpenScreensAreRefreshedOnlyAfterASuccess) {
  const Texts kScreens{"TnPylDMFuncSalario", "TnPylDCFuncSalario", "TnPylDMFuncSalarioProf",
                       "TnPylDCFuncSalarioProf"};
  Texts refreshed;
  // A deque leaves its elements in place as it grows at the end. Declared in this order, the
  // screens are destroyed first, then their registrations, and last the list they write to.
  std::deque<ModuleRegistration> registrations;
  std::vector<ModuleHandle<TnDM>> screens;
  for (const std::string& screen : kScreens) {
    registrations.emplace_back(screen, [&refreshed] { return std::make_unique<SalaryScreen>(refreshed); });
    screens.push_back(CriarDM<TnDM>(screen));
  }
  Simulate({});
  EXPECT_EQ(refreshed, kScreens);

  // Without this table the run fails, and the unchanged list shows that a failed run refreshes
  // nothing.
  Sql("DROP TABLE ORGANOGRAMA");
  const Snapshot before(database.Get());
  EXPECT_EQ(Simulate({}).exit, host::ExitCode::Failed);
  EXPECT_EQ(refreshed, kScreens);
  EXPECT_THAT(before.ChangedTables(), IsEmpty());
}

// The raises are written by the time the changed salaries print.
TEST_F(SalarySimulationTest, BeingKilledWhileTheRaisesPrintLeavesNoTrace) {
  // Runs in the child process that EXPECT_EXIT starts, so the kill spares the test, which then
  // compares the database with its snapshot.
  const auto printUntilKilled = [&] {
    KilledAtTheFirstSection killer;
    PrintOnItsOwnConnection({.report = "SalarySimulationReport",
                             .params = host::ParseAssignments(
                                 {"pCodigoEmpresa=9", "pDataAlteracao=10/10/2025", "pPercSalario=10"})},
                            killer);
  };
  const Snapshot before(database.Get());
  EXPECT_EXIT(printUntilKilled(), ::testing::KilledBySignal(SIGKILL), "");
  EXPECT_THAT(before.ChangedTables(), IsEmpty());
}

}  // namespace
}  // namespace folha::test
