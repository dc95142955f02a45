/*
 * Runs the vacation simulation report against a test database and compares the printed sections,
 * messages and exit codes with amounts and dates worked out by hand. A test prepares its data by
 * SQL, then calls Simulate, which snapshots the database, prints and checks that no table changed,
 * no synchronization file appeared and no transaction stayed open. Tests that need a failing
 * printer or a killed process bypass Simulate and make the checks themselves. Data must be
 * prepared before the snapshot, or it would count as a trace.
 */
#include <csignal>
#include <filesystem>

#include "host/cli/params_file.h"
#include "platform/data/data_module.h"
#include "tests/plugins/simulations/vacation/receipt_fixture.h"
#include "tests/support/host_fixture.h"
#include "tests/support/snapshot.h"

namespace folha::vacation {
namespace {

using host::ExitCode;
using test::Printout;
using test::Texts;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

constexpr char kReport[] = "VacationSimulationReport";
// Numbers of the printed sections, as Lines and Of take them and as PrintedSection carries them.
enum Section { kHeader = 2, kEvent = 3, kFooter = 4 };

/// Contract 1 earns 3.000,00, works from Monday to Friday and has thirty days due since 28/02/2025.
class VacationSimulation : public test::HostTest {
 protected:
  // The synchronization file is directed into the test's folder, so that a simulation which sent
  // anything there would create a file that Simulate can find.
  VacationSimulation() {
    Sql("UPDATE ESTAB SET STATUSSINCTAVI = 1");
    Environment changed = environment;
    changed.globals["gArquivoSincronizacao"] = cloudFile.string();
    UseEnvironment(changed);
  }

  // The changes follow the defaults, so a name given twice relies on the later value winning.
  static Texts Params(const Texts& changes) {
    Texts params{"pCodigoFuncContr=1", "pDataInicialFerias=06/10/2025", "pDiasFerias=30",
                 "pDataPgto=03/10/2025"};
    params.insert(params.end(), changes.begin(), changes.end());
    return params;
  }

  /// Whatever a simulation does, it leaves no trace.
  Printout Simulate(const Texts& changes = {}) {
    // Taken after the test's own SQL and before the print, so the comparison covers the simulation
    // alone. The checks below also run when the simulation is refused or fails.
    const test::Snapshot before(database.Get());
    Printout printout = Print(kReport, Params(changes));
    EXPECT_THAT(before.ChangedTables(), IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(cloudFile));
    EXPECT_FALSE(SharedConnection().InTransaction());
    EXPECT_TRUE(SharedConnection().IsControlled());
    return printout;
  }

  // One text per event, as code|earning|deduction, with the side that does not apply left empty:
  // "901||373,41" is a deduction.
  static Texts Events(const Printout& printout) {
    return printout.Lines(kEvent, {"Step_1.CodigoEvento", "Step_1.Provento", "Step_1.Desconto"});
  }

  const std::filesystem::path cloudFile = folder / "cloud.jsonl";
};

// INSS on 4.000,00 runs through three brackets: 113,85 + 114,83 + 144,73 = 373,41. Income tax
// takes the simplified deduction of 607,20, as it is larger than the INSS: 15% of 3.392,80 less
// 394,16 is 114,76.
TEST_F(VacationSimulation, ThirtyDaysPayTheSalaryAndAThirdLessTaxes) {
  const Printout printout = Simulate({"pDataInicialFerias=07/07/2025", "pDataPgto=04/07/2025"});

  ASSERT_EQ(printout.exit, ExitCode::Done) << printout.Said();
  EXPECT_THAT(Events(printout), ElementsAre("100|3.000,00|", "103|1.000,00|", "901||373,41", "911||114,76"));
  EXPECT_THAT(printout.Lines(kFooter, {"Step_1.TotalProventos", "Step_1.TotalDescontos", "Step_1.Liquido"}),
              ElementsAre("4.000,00|488,17|3.511,83"));
  EXPECT_THAT(printout.Of(kHeader).at(0).text,
              AllOf(HasSubstr("SIMULAÇÃO"), HasSubstr("01/03/2024 a 28/02/2025"), HasSubstr("04/07/2025")));
}

// A day is worth 100,00, so twenty taken days give 2.000,00 and ten sold ones 1.000,00, each with
// its own third. Just the first pair enters the base of the INSS.
TEST_F(VacationSimulation, SoldDaysAreNotTaxed) {
  // INSS on 2.666,67: 1.518,00 at 7,5% and 1.148,67 at 9%. What is left bears no income tax.
  EXPECT_THAT(Events(Simulate({"pDiasFerias=20", "pDiasAbono=10"})),
              ElementsAre("100|2.000,00|", "103|666,67|", "110|1.000,00|", "113|333,33|", "901||217,23"));
}

TEST_F(VacationSimulation, DatesFollowTheSoldDaysAndTheDatesToDisregard) {
  // Thirty days from 06/10 end on 04/11. Sold at the start, ten days fill 06/10 to 15/10 and the
  // rest begins on 16/10. Sold at the end, they begin on the day of the return, because they are
  // worked. With two dates to disregard, twenty days end on 27/10 instead of 25/10. The slots may
  // have gaps, as pDataDescon3 without a second date shows.
  const struct {
    const char* name;
    Texts params;
    const char* takenSoldAndReturn;
  } kCases[] = {
      {"plain", {}, "06/10/2025|04/11/2025||05/11/2025"},
      {"sold days at the end",
       {"pDiasFerias=20", "pDiasAbono=10"},
       "06/10/2025|25/10/2025|26/10/2025|27/10/2025"},
      {"sold days at the start",
       {"pDiasFerias=20", "pDiasAbono=10", "pAbonoInicio=1"},
       "16/10/2025|04/11/2025|06/10/2025|05/11/2025"},
      {"at the start, but none sold", {"pAbonoInicio=1"}, "06/10/2025|04/11/2025||05/11/2025"},
      {"each date to disregard adds one day",
       {"pDiasFerias=20", "pDiasAbono=10", "pDataDescon1=13/10/2025", "pDataDescon3=07/10/2025"},
       "06/10/2025|27/10/2025|28/10/2025|28/10/2025"},
      {"a date typed twice adds one day",
       {"pDataDescon1=13/10/2025", "pDataDescon2=13/10/2025"},
       "06/10/2025|05/11/2025||06/11/2025"},
      {"the day after the last may be disregarded",
       {"pDiasFerias=20", "pDiasAbono=10", "pAbonoInicio=1", "pDataDescon1=05/11/2025"},
       "16/10/2025|05/11/2025|06/10/2025|06/11/2025"},
  };
  for (const auto& each : kCases) {
    const Printout printout = Simulate(each.params);
    EXPECT_THAT(printout.Lines(kHeader, {"Step_1.InicioGozo", "Step_1.FimGozo", "Step_1.DataAbono",
                                         "Step_1.DataRetornoFerias"}),
                ElementsAre(each.takenSoldAndReturn))
        << each.name << ": " << printout.Said();
  }
}

// Twenty days end on 25/10, three premium days run from 26/10 to 28/10, and the return moves from
// 26/10 to 29/10.
TEST_F(VacationSimulation, PremiumDaysFollowTheDaysTakenAndPutOffTheReturn) {
  const Printout printout = Simulate({"pDiasFerias=20", "pDiasAbono=10", "pDiasPremio=3"});
  EXPECT_THAT(printout.Of(kHeader).at(0).text, HasSubstr("3, de 26/10/2025 a 28/10/2025"));
  EXPECT_THAT(printout.Lines(kHeader, {"Step_1.DataRetornoFerias"}), ElementsAre("29/10/2025"));
}

TEST_F(VacationSimulation, TheAverageOfHoursShowsTheHoursThatItPays) {
  // From 06/2024 to 10/2024 contract 3 worked 9.810 minutes at night by the clock, 11.212 in night hours of
  // 52 minutes and 30 seconds. Their premiums of 20%, 411, 473, 453, 432 and 473 minutes, are 448,4 a month,
  // or 7,47 hours at 2.720,00 / 220.
  const Printout printout =
      Simulate({"pCodigoFuncContr=3", "pDataInicialFerias=04/08/2025", "pDataPgto=01/08/2025"});
  // The amount comes from the unrounded average: 448,4 minutes at 12,3636 an hour give 92,40,
  // whereas the printed 7,47 hours would give 92,36.
  EXPECT_THAT(printout.Lines(kEvent, {"Step_1.CodigoEvento", "Step_1.Referencia", "Step_1.Provento"}),
              ::testing::Contains("101|7,47|92,40"));
}

TEST_F(VacationSimulation, APeriodThatItsLeavesHaveSettledGivesWayToTheOneFromTheReturn) {
  // Eight months on sickness benefit from 01/03/2024 cost the period from then its vacation (CLT art. 133);
  // the next runs from the return on 01/11/2024, and is complete when the vacation starts.
  Sql("INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, DATATERMINO, CODIGOSIT) "
      "VALUES (1, 1, '2024-03-01', '2024-10-31', 3)");
  // The usual start of 06/10/2025 would fall before the new period ends on 31/10/2025, so both
  // dates are moved.
  const Printout printout = Simulate({"pDataInicialFerias=03/11/2025", "pDataPgto=31/10/2025"});
  ASSERT_EQ(printout.exit, ExitCode::Done) << printout.Said();
  EXPECT_THAT(printout.Of(kHeader).at(0).text, HasSubstr("01/11/2024 a 31/10/2025"));
  EXPECT_THAT(Events(printout), ::testing::Contains("100|3.000,00|"));
}

TEST_F(VacationSimulation, The13thSalaryIsNotAdvancedInDecember) {
  // The advance is half of the salary of 3.000,00. The same switch in December must not yield that
  // line.
  EXPECT_THAT(Events(Simulate({"pPagaAdto13=1"})), ::testing::Contains("150|1.500,00|"));
  EXPECT_THAT(Events(Simulate({"pPagaAdto13=1", "pDataInicialFerias=01/12/2025", "pDataPgto=28/11/2025"})),
              Not(::testing::Contains("150|1.500,00|")));
}

// The year of granting ends twelve months after the period does. Of the thirty days from 14/02,
// those up to 28/02 are the first fifteen and are paid once.
TEST_F(VacationSimulation, DaysPastTheYearOfGrantingArePaidDouble) {
  // Fifteen days fall after 28/02/2026: 1.500,00 and its third, once more.
  EXPECT_THAT(Events(Simulate({"pDataInicialFerias=14/02/2026", "pDataPgto=12/02/2026"})),
              ::testing::Contains("120|2.000,00|"));
}

TEST_F(VacationSimulation, EachEmployeeGetsAPageWithTheSameDates) {
  // The date to disregard applies to both contracts: each vacation ends on 05/11 instead of 04/11.
  const Printout printout = Simulate({"pCodigoFuncContr=1,2", "pDataDescon1=13/10/2025"});
  EXPECT_THAT(
      printout.Lines(kHeader, {"Step_1.CodigoFuncContr", "Step_1.FimGozo", "Step_1.DiasDesconsiderados"}),
      ElementsAre("1|05/11/2025|1", "2|05/11/2025|1"))
      << printout.Said();
  EXPECT_EQ(printout.pages, 2);
}

TEST_F(VacationSimulation, AVacationThatCannotBeGivenFailsTheRunOrRefusesTheDateTyped) {
  // The vacation runs from 06/10 to 04/11. One day beyond, 05/11, could still be disregarded, so
  // 06/11 is the first date refused at the end and 05/10 at the start. These are errors of the
  // typed parameter, with its name in the message; the others arise in the run. Ten sold days on
  // top of the usual thirty make forty, ten more than are due.
  const struct {
    Texts params;
    const char* message;
    ExitCode exit = ExitCode::Failed;
  } kCases[] = {
      {{"pDataDescon1=06/11/2025"},
       "pDataDescon1='06/11/2025': Data a Desconsiderar 06/11/2025 fora do Período de Férias!",
       ExitCode::WrongUsage},
      {{"pDataDescon4=05/10/2025"},
       "pDataDescon4='05/10/2025': Data a Desconsiderar 05/10/2025 fora do Período de Férias!",
       ExitCode::WrongUsage},
      {{"pDiasAbono=10"}, "superior aos dias de direito"},
      // The second employee is on vacation until 16/09, after the first has been printed.
      {{"pCodigoFuncContr=1,11", "pDataInicialFerias=01/09/2025", "pDataPgto=29/08/2025"}, "Conflita"},
  };
  for (const auto& each : kCases) {
    const Printout printout = Simulate(each.params);
    EXPECT_EQ(printout.exit, each.exit) << each.message;
    EXPECT_THAT(printout.failure, HasSubstr(each.message));
  }
}

// The first period is marked as paid in full, so the simulation moves on to the running one, and
// the convention is put off until after the vacation. Eighteen days pass with a notice although
// 17,5 are earned; thirty are refused.
TEST_F(VacationSimulation, ARunningPeriodWithoutAConventionGivesWhatTheLawGives) {
  // The next period, from 01/03/2025, has earned seven twelfths by 06/10: 17,5 days.
  Sql("UPDATE PERIODOAQUIS SET SITPERIODO = 2, DIASJAPAGOS = 30 WHERE DATAINICIAL = '2024-03-01';"
      "UPDATE SINDCONVENCAO SET DATAINICIAL = '2026-01-01'");
  const Printout eighteen = Simulate({"pDiasFerias=18"});
  EXPECT_EQ(eighteen.exit, ExitCode::Notices);
  EXPECT_THAT(eighteen.Said(), HasSubstr("Funcionário tem direito a 17,5 dias de férias"));
  EXPECT_THAT(eighteen.Lines(kHeader, {"Step_1.DataInicial", "Step_1.DiasFerias"}),
              ElementsAre("01/03/2025|18"));

  const Printout thirty = Simulate();
  EXPECT_EQ(thirty.exit, ExitCode::Failed);
  EXPECT_THAT(thirty.failure, HasSubstr("superior aos dias de direito"));
}

TEST_F(VacationSimulation, AStabilityThatTheDatabaseRefusesIsNoReasonToStop) {
  Sql(kUnionStability);
  // The exit stays Done rather than Notices, so the refusal is not even mentioned, and the receipt
  // keeps its dates.
  RefuseNewRows(database, "FUNCESTABIL");
  const Printout printout = Simulate();
  EXPECT_EQ(printout.exit, ExitCode::Done) << printout.Said();
  EXPECT_THAT(printout.Lines(kHeader, {"Step_1.DataRetornoFerias"}), ElementsAre("05/11/2025"));
}

TEST_F(VacationSimulation, AReceiptWithTheKeyOfAStoredOneIsNamed) {
  // The stored receipt ends on another day, but has the same company, contract, period, start and
  // sequence, and those make up the key.
  Sql(R"(INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS,
                                  DATAFINALFERIAS, DATAPGTO)
         VALUES (1, 1, '2024-03-01', '2025-10-06', 1, '2025-10-20', '2025-10-03'))");
  const Printout printout = Simulate();
  EXPECT_EQ(printout.exit, ExitCode::Failed);
  EXPECT_EQ(printout.failure,
            "Recibo de Férias (Empresa 1, Contrato 1, Período Aquisitivo 01/03/2024, Data Inicial das Férias "
            "06/10/2025, Seq. Recibo Férias 1): já existe um registro com essa chave.");
  // The clash is found before anything is printed.
  EXPECT_THAT(printout.sections, IsEmpty());
}

TEST_F(VacationSimulation, AReceiptThatCannotBeStoredIsNotPrinted) {
  // The new table accepts no date at all, so the one date to disregard cannot be stored. The
  // constraint's name is what the failure is recognized by. That no section was printed shows that
  // storing comes before printing.
  Sql("DROP TABLE RECIBOFERIASDIASDESCON;"
      "CREATE TABLE RECIBOFERIASDIASDESCON (CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, DATAINICIAL DATE,"
      "  DATAINICIALFERIAS DATE, SEQRECIBOFERIAS INTEGER, DATA DATE CONSTRAINT never CHECK (DATA IS NULL))");
  const Printout printout = Simulate({"pDataDescon1=13/10/2025"});
  EXPECT_EQ(printout.exit, ExitCode::Failed);
  EXPECT_THAT(printout.failure, HasSubstr("never"));
  EXPECT_THAT(printout.sections, IsEmpty());
}

TEST_F(VacationSimulation, AFailedCalculationIsShownAndTheRunGoesOn) {
  // Without a salary the first contract cannot be calculated. It still gets its sections, with an
  // empty net amount and a note, and the second contract is calculated as usual.
  Sql("DELETE FROM FUNCSALARIO WHERE CODIGOFUNCCONTR = 1");
  const Printout printout = Simulate({"pCodigoFuncContr=1,2"});
  EXPECT_EQ(printout.exit, ExitCode::Notices);
  EXPECT_THAT(printout.dialogs,
              ElementsAre(::testing::StartsWith("Erro decorrente a simulação de férias. ")));
  EXPECT_THAT(printout.Lines(kFooter, {"Step_1.Liquido"}), ElementsAre("", Not("")));
  EXPECT_THAT(printout.Of(kEvent).at(0).text, HasSubstr("Recibo não calculado."));
}

TEST_F(VacationSimulation, OpenScreensAreRefreshedAfterTheRollbackUnlessNobodyIsSelected) {
  // Stands in for an open screen. Each refresh counts the receipts of contract 1 at that moment,
  // so a refresh before the rollback would record 1 instead of 0.
  struct Screen : TnDM {
    void Refresh() override { seen.push_back(PegarQtdRegistro("RECIBOFERIAS", "CODIGOFUNCCONTR = 1")); }
    std::vector<int> seen;
  };
  // Must come before CriarDM, which would otherwise not create this class; the handle keeps the
  // screen open during the simulations.
  const ModuleRegistration registration("TnPylDCReciboFerias", MakeModule<Screen>);
  const auto screen = CriarDM<Screen>("TnPylDCReciboFerias");

  Simulate({"pCodigoFuncContr=99999"});
  EXPECT_THAT(screen->seen, IsEmpty());
  Simulate();
  // The date lies outside the vacation, so this one is refused; two refreshes are expected after
  // the two simulations with an employee.
  Simulate({"pDataDescon1=01/01/2020"});
  EXPECT_THAT(screen->seen, ElementsAre(0, 0));
}

TEST_F(VacationSimulation, APrintThatFailsForTheSecondEmployeeLeavesNoTrace) {
  // Fails on the second header, when the first employee's page is already out. The counter moves
  // for headers alone, because the section number is tested first.
  struct Jammed : Printout {
    void Print(const PrintedSection& section) override {
      if (section.number == kHeader && ++headers == 2) throw Exception("sem papel");
      Printout::Print(section);
    }
    int headers = 0;
  };
  const test::Snapshot before(database.Get());
  Jammed printout;
  // Called directly, since the fixture's Print offers no place for another printout; the checks of
  // Simulate are therefore repeated below.
  const host::PrintResult result = host::RunPrint(
      application, {.report = kReport, .params = host::ParseAssignments(Params({"pCodigoFuncContr=1,2"}))},
      environment, printout);

  EXPECT_EQ(result.exit, ExitCode::Failed);
  EXPECT_THAT(result.failure, HasSubstr("sem papel"));
  // Shows that the first header went through and that nothing tried to print another after the
  // failure.
  EXPECT_EQ(printout.headers, 2);
  EXPECT_THAT(before.ChangedTables(), IsEmpty());
  EXPECT_FALSE(std::filesystem::exists(cloudFile));
  EXPECT_FALSE(SharedConnection().InTransaction());
  EXPECT_TRUE(SharedConnection().IsControlled());
}

TEST_F(VacationSimulation, BeingKilledWithTheReceiptStoredLeavesNoTrace) {
  // Runs in the child process that EXPECT_EXIT starts, on a connection of its own, so the parent's
  // connection is not used from two processes.
  const auto printUntilKilled = [&] {
    test::KilledAtTheFirstSection killer;
    PrintOnItsOwnConnection(test::ExampleRequest(kReport), killer);
  };
  const test::Snapshot before(database.Get());
  // SIGKILL cannot be caught, so no destructor or rollback of the program runs: the database
  // itself has to discard the open transaction. A child that ended in another way would fail here.
  EXPECT_EXIT(printUntilKilled(), ::testing::KilledBySignal(SIGKILL), "");
  EXPECT_THAT(before.ChangedTables(), IsEmpty());
  EXPECT_FALSE(std::filesystem::exists(cloudFile));
}

// The union's stability after the vacation is written with the receipt, or tried and given up when the
// database refuses it; either way it lives only inside the simulation.
TEST_F(VacationSimulation, BeingKilledAfterTheStabilityWasWrittenOrRefusedLeavesNoTrace) {
  const auto printUntilKilled = [&] {
    test::KilledAtTheFirstSection killer;
    PrintOnItsOwnConnection({.report = kReport, .params = host::ParseAssignments(Params({}))}, killer);
  };
  Sql(kUnionStability);
  for (const bool refused : {false, true}) {
    // The refusal stays in place from here on, so the accepted case must come first. The snapshot
    // follows it, to keep this change out of the comparison.
    if (refused) RefuseNewRows(database, "FUNCESTABIL");
    const test::Snapshot before(database.Get());
    EXPECT_EXIT(printUntilKilled(), ::testing::KilledBySignal(SIGKILL), "") << "refused " << refused;
    EXPECT_THAT(before.ChangedTables(), IsEmpty()) << "refused " << refused;
  }
}

TEST_F(VacationSimulation, TheUnionsDatesThatTheFormProposedAreSaid) {
  Sql(kUnionDates);
  // The form puts 12/10 in the first slot and 15/10 in the second. A date is announced as the
  // union's while no typed slot holds it. Typing 15/10 over the first slot leaves the same date
  // twice, which counts as one day and is the clerk's. Typing 12/10 into the third slot makes that
  // date the clerk's too, and leaves 15/10 to be announced.
  const struct {
    const char* name;
    Texts params;
    const char *message, *disregarded;
  } kCases[] = {
      {"both proposed", {}, "Datas a desconsiderar propostas pelo sindicato: 12/10/2025, 15/10/2025.", "2"},
      {"the first typed over",
       {"pDataDescon1=13/10/2025"},
       "Data a desconsiderar proposta pelo sindicato: 15/10/2025.",
       "2"},
      {"none left", {"pDataDescon1=13/10/2025", "pDataDescon2=14/10/2025"}, "", "2"},
      {"the union's second date typed over the first is the clerk's", {"pDataDescon1=15/10/2025"}, "", "1"},
      {"the union's first date typed again in a free slot is the clerk's",
       {"pDataDescon3=12/10/2025"},
       "Data a desconsiderar proposta pelo sindicato: 15/10/2025.",
       "2"},
  };
  for (const auto& each : kCases) {
    const Printout printout = Simulate(each.params);
    const Texts said = *each.message ? Texts{each.message} : Texts{};
    Texts messages;
    for (const auto& message : printout.messages) messages.push_back(message.text);
    EXPECT_EQ(messages, said) << each.name;
    // An announcement alone raises the exit from Done to Notices.
    EXPECT_EQ(printout.exit, *each.message ? ExitCode::Notices : ExitCode::Done) << each.name;
    EXPECT_THAT(printout.Lines(kHeader, {"Step_1.DiasDesconsiderados"}), ElementsAre(each.disregarded))
        << each.name;
  }
}

TEST_F(VacationSimulation, TheFormProposesTheFirstFourOfTheUnionsDates) {
  Sql("INSERT INTO SINDDIASDESCON VALUES (1, 10, 7), (1, 10, 17), (1, 10, 18), (1, 10, 19), (1, 10, 20)");
  // Opens a new form for each case and types in the order given, which matters: a date typed
  // before the days is already there when the form would propose. The first and last slots show
  // where the proposals begin and whether all four are filled.
  const auto proposed = [&](const std::vector<ParamAssignment>& typed) {
    const auto report = OpenForm(kReport, {"pCodigoFuncContr=1", "pDataInicialFerias=06/10/2025"});
    TnpqPowerParam& form = report->GetParams();
    for (const auto& [name, text] : typed) TypeParam(form, name, text);
    return form.GetValues("pDataDescon1") + "|" + form.GetValues("pDataDescon4");
  };
  // From 06/10 to 25/10 all five dates qualify, and 20/10 finds no slot left.
  EXPECT_EQ(proposed({{"pDiasFerias", "20"}}), "07/10/2025|19/10/2025");
  // Five days end on 10/10, which leaves 07/10 alone.
  EXPECT_EQ(proposed({{"pDiasFerias", "5"}}), "07/10/2025|");
  // With ten days sold at the start the vacation begins on 16/10, so 07/10 drops out and the other
  // four fit.
  EXPECT_EQ(proposed({{"pDiasAbono", "10"}, {"pAbonoInicio", "1"}, {"pDiasFerias", "20"}}),
            "17/10/2025|20/10/2025");
  // A date typed by the clerk stops the proposals, even for the empty slots.
  EXPECT_EQ(proposed({{"pDataDescon4", "08/10/2025"}, {"pDiasFerias", "20"}}), "|08/10/2025");
  // Without a number of days there is no vacation period to search for dates.
  EXPECT_EQ(proposed({{"pAbonoInicio", "1"}}), "|");
}

}  // namespace
}  // namespace folha::vacation
