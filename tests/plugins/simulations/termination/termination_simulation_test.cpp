#include <csignal>
#include <filesystem>
#include <functional>

#include "host/cli/params_file.h"
#include "host/database/sample/staff.h"
#include "host/modules/termination_module.h"
#include "platform/core/number.h"
#include "platform/payroll/codes.h"
#include "plugins/simulations/termination/typed_events.h"
#include "tests/support/host_fixture.h"
#include "tests/support/program.h"
#include "tests/support/snapshot.h"

namespace folha::test {
namespace {

using host::ExitCode;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;
using ::testing::Not;
using ::testing::StartsWith;
using ::testing::ThrowsMessage;
using ::testing::UnorderedElementsAre;

/// Looks into the database when the first page begins, while the simulated rows are there.
struct Onlooker : Printout {
  void BeginPage(PageSize size) override {
    if (pages == 0 && look) look();
    Printout::BeginPage(size);
  }

  std::function<void()> look;
};

/// Dies as the run tells why it has stopped.
struct KilledAtTheStop : Printout {
  void Post(Caption caption, MessageType type, std::string_view text) override {
    if (type == MessageType::Stop) std::raise(SIGKILL);
    Printout::Post(caption, type, text);
  }
};

/// Contract 1 earns 3.000,00 and nothing else, was admitted on 01/03/2023 and has thirty days due.
class TerminationSimulationTest : public HostTest {
 protected:
  static host::PrintRequest Request(Texts params) {
    params.insert(params.begin(), {"pCodigoEmpresa=1", "pCodigoFuncContr=1", "pData=15/10/2025",
                                   "pCodigoCausa=1", "pAvisoPrevio=2"});
    return {.report = "TerminationSimulationReport", .params = host::ParseAssignments(params)};
  }

  Printout Simulate(const Texts& params = {}) { return Print(Request(params)); }

  /// The rows of a query, their columns joined by "|", as they stand while the simulation prints.
  Texts WhileSimulating(const Texts& params, const std::string& sql) {
    Texts lines;
    Onlooker onlooker;
    onlooker.look = [&] { lines = QueryLines(sql); };
    const host::PrintResult result = host::RunPrint(application, Request(params), environment, onlooker);
    EXPECT_EQ(result.exit, ExitCode::Done) << result.failure << onlooker.Said();
    return lines;
  }

  static std::string PageText(const Printout& printout) {
    std::string text;
    for (const SectionRecord& section : printout.sections) text += section.text + "\n";
    return text;
  }

  const Snapshot before{database.Get()};
};

TEST_F(TerminationSimulationTest, TheKindOfNoticeSettlesTheDates) {
  const struct {
    const char* name;
    Texts params;
    const char* stored;  // Notice, termination, payment, days worked, FGTS balance.
  } kCases[] = {
      {"indemnified: the day of the notice",
       {"pDataResc=20/10/2025", "pSaldoFGTS=-5"},
       "15/10/2025|15/10/2025|25/10/2025|0|0"},
      {"worked: thirty days",
       {"pAvisoPrevio=1", "pSaldoFGTS=800,5"},
       "15/10/2025|14/11/2025|24/11/2025|30|800,5"},
      {"waived: the date typed",
       {"pAvisoPrevio=3", "pDataResc=20/10/2025"},
       "15/10/2025|20/10/2025|30/10/2025|0|0"},
      {"partly worked: the last day worked, the notice's own day left out",
       {"pAvisoPrevio=4", "pDataAvisoPrevio=10/10/2025", "pDiasAvisoPrevioTrab=30", "pDataResc=20/10/2025"},
       "10/10/2025|09/11/2025|19/11/2025|30|0"},
  };
  for (const auto& [name, params, stored] : kCases) {
    EXPECT_THAT(
        WhileSimulating(params, R"(SELECT DATAAVPREVIO, DATARESC, DATAPGTORESC, DIASAVISOTRAB, SALDOFGTS
                                             FROM RESCISAO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1)"),
        ElementsAre(stored))
        << name;
  }
  EXPECT_THAT(before.ChangedTables(), IsEmpty());
}

TEST_F(TerminationSimulationTest, TheNoticeThatIsNotWorkedIsPaidOrDeducted) {
  // Two years of service: the employer owes 36 days, the employee thirty, at 100,00 a day.
  const struct {
    const char* name;
    Texts params;
    const char* stored;  // The termination's days, the event's amount.
  } kCases[] = {
      {"dismissed, ten days worked", {"pAvisoPrevio=4", "pDiasAvisoPrevioTrab=10"}, "26|2600"},
      {"the same among several, for whom the form proposes nothing",
       {"pAvisoPrevio=4", "pDiasAvisoPrevioTrab=10", "pCodigoFuncContr=1,2"},
       "26|2600"},
      {"resigns at once", {"pCodigoCausa=2"}, "30|3000"},
      {"resigns, ten days worked",
       {"pCodigoCausa=2", "pAvisoPrevio=4", "pDiasAvisoPrevioTrab=10"},
       "20|2000"},
  };
  const std::string sql = Format(R"(
      SELECT R.DIASAVINDEN, E.VALOREVENTO
        FROM RESCISAO R JOIN RESCISAOEVENTO E USING (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR)
       WHERE CODIGOFUNCCONTR = 1 AND E.CODIGOEVENTO IN (%d, %d))",
                                 {evento::kAvisoIndenizado, evento::kAvisoDescontado});
  for (const auto& [name, params, stored] : kCases) {
    EXPECT_THAT(WhileSimulating(params, sql), ElementsAre(stored)) << name;
  }
}

/// The statement's lines of the notice paid, of the 13th salary and the vacation that it earns, and of the
/// FGTS fine, as "code|reference|value".
/// "code|reference|amount" of the events that the notice gives rise to. The FGTS fine is informative, so its
/// amount stands beside its description.
Texts NoticeLines(const Printout& printout) {
  constexpr std::string_view kInformative = "(informativo: ";
  Texts lines;
  for (const SectionRecord& line : printout.Of(10, "TerminationStatementReport")) {
    const int code = StrToIntDef(line["C4"]);
    const bool ofNotice = code == evento::kAvisoIndenizado || code == evento::k13SobreAviso ||
                          code == evento::kFeriasSobreAviso || code == evento::kMultaFgts;
    if (!ofNotice) continue;
    std::string amount = line["C2"];
    const std::string& text = line["C5"];
    if (const auto at = text.find(kInformative); amount.empty() && at != std::string::npos) {
      amount = text.substr(at + kInformative.size(), text.size() - at - kInformative.size() - 1);
    }
    lines.push_back(line["C4"] + "|" + line["C1"] + "|" + amount);
  }
  return lines;
}

// The notice is given on 15/10/2025, at 100,00 a day, with 10.000,00 in the FGTS account. It counts from the
// next day (Súmula 380 TST): worked whole, it ends on 14/11/2025 and the days that the years add beyond the
// thirty worked run on to 17/11 with three or 29/11 with fifteen; indemnified, it runs from 16/10 to 29/11.
// Each time the notice earns one more twelfth of the 13th salary, January to October, and of the vacation
// begun on 01/03/2025. A mutual agreement pays half the notice and a fine of 20%, and its notice counts
// whole. The fine falls on the balance and on the deposits of the month (8% of 1.400,00 or of 1.500,00), of
// the 13th salary (8% of 2.500,00 and what the notice adds) and of the notice paid.
TEST_F(TerminationSimulationTest, DaysBeyondAWorkedNoticeAndAMutualAgreementPayWhatTheLawGives) {
  const struct {
    const char* name;
    const char* admission;
    Texts params;
    const char* stored;  // Termination date, days of notice indemnified.
    Texts lines;
  } kCases[] = {
      {"worked, no whole year: nothing beyond the thirty days",
       "2024-11-04",
       {"pAvisoPrevio=1"},
       "14/11/2025|0",
       {"953|40,00%|4.124,80"}},
      {"worked, one year: three days beyond",
       "2024-10-01",
       {"pAvisoPrevio=1"},
       "14/11/2025|3",
       {"210|3,00|300,00", "223|1,00|250,00", "243|2,50|250,00", "953|40,00%|4.142,40"}},
      {"worked, five years: fifteen days beyond",
       "2020-10-01",
       {"pAvisoPrevio=1"},
       "14/11/2025|15",
       {"210|15,00|1.500,00", "223|1,00|250,00", "243|2,50|250,00", "953|40,00%|4.180,80"}},
      {"thirty days of a notice partly worked, the same",
       "2020-10-01",
       {"pAvisoPrevio=4", "pDiasAvisoPrevioTrab=30"},
       "14/11/2025|15",
       {"210|15,00|1.500,00", "223|1,00|250,00", "243|2,50|250,00", "953|40,00%|4.180,80"}},
      {"indemnified, five years",
       "2020-10-01",
       {"pAvisoPrevio=2"},
       "15/10/2025|45",
       {"210|45,00|4.500,00", "223|1,00|250,00", "243|2,50|250,00", "953|40,00%|4.280,00"}},
      {"mutual agreement, indemnified",
       "2020-10-01",
       {"pAvisoPrevio=2", "pCodigoCausa=3"},
       "15/10/2025|45",
       {"210|45,00|2.250,00", "223|1,00|250,00", "243|2,50|250,00", "953|20,00%|2.104,00"}},
      {"mutual agreement, worked",
       "2020-10-01",
       {"pAvisoPrevio=1", "pCodigoCausa=3"},
       "14/11/2025|15",
       {"210|15,00|750,00", "223|1,00|250,00", "243|2,50|250,00", "953|20,00%|2.078,40"}},
  };
  for (const auto& [name, admission, params, stored, lines] : kCases) {
    Sql(Format("UPDATE FUNCCONTRATO SET DATAADM = '%s' WHERE CODIGOFUNCCONTR = 1", {admission}));
    Texts all = params;
    all.push_back("pSaldoFGTS=10000");
    Onlooker onlooker;
    Texts termination;
    onlooker.look = [&] {
      termination = QueryLines("SELECT DATARESC, DIASAVINDEN FROM RESCISAO WHERE CODIGOFUNCCONTR = 1");
    };
    const host::PrintResult result = host::RunPrint(application, Request(all), environment, onlooker);

    EXPECT_EQ(result.exit, ExitCode::Done) << name << result.failure << onlooker.Said();
    EXPECT_THAT(termination, ElementsAre(stored)) << name;
    EXPECT_EQ(NoticeLines(onlooker), lines) << name;
  }
  EXPECT_THAT(before.ChangedTables(), ElementsAre("FUNCCONTRATO"));
}

// Contract 1, admitted on 01/03/2023 on 3.000,00 (100,00 a day), leaves on 15/10/2025 with the notice
// indemnified and 10.000,00 in its FGTS account. Whatever the cause, it is paid 15 days of salary, 1.500,00,
// with INSS of 7,5% (112,50), and the vacation of the period 01/03/2024 to 28/02/2025 that it has acquired,
// 3.000,00, with its third (CLT art. 146). From the cause it may have:
// - the employer's notice of 36 days for two years (Lei 12.506/2011), 3.600,00, which runs to 20/11/2025
//   and earns one more twelfth of each kind (CLT art. 487 § 1), 250,00 of the 13th salary and 2,5 days of
//   vacation;
// - the 13th salary, 10/12 from January to 15 October, 2.500,00 (Lei 4.090/1962);
// - the proportional vacation, 8/12 from 01/03/2025, 20 days, 2.000,00 (CLT arts. 146 and 147);
// - the fine on the balance and on what this termination deposits: 8% of the salary (120,00), of the 13th
//   salary and of the notice paid (Lei 8.036/1990, art. 18).
// The 13th salary pays INSS of its own: 7,5% of 1.518,00 and 9% of the rest. Lines are "code|value".
TEST_F(TerminationSimulationTest, EachCausePaysWhatTheLawGivesIt) {
  using namespace host::sample;
  const Texts asADismissal{"200|1500", "210|3600", "220|2500",  "223|250",    "230|3000",   "240|2000",
                           "243|250",  "250|1750", "900|112,5", "902|224,73", "953|4251,2", "5020|14512,77"};
  const Texts asTheEndOfTheTerm{"200|1500",    "220|2500",  "230|3000",   "240|2000",
                                "250|1666,67", "900|112,5", "902|202,23", "5020|10351,94"};
  Texts withTheFine = asTheEndOfTheTerm;
  withTheFine.insert(withTheFine.end() - 1, "953|4128");
  const struct {
    const char* name;
    int cause;
    const char* law;  // The hand computation.
    Texts lines;
  } kCases[] = {
      {"dismissal without cause", kDismissal,
       "all; INSS 13th 113,85 + 9% x 1.232,00 = 224,73; fine 40% x (10.000 + 120 + 220 + 288) = 4.251,20; "
       "net 14.850,00 - 112,50 - 224,73",
       asADismissal},
      {"just cause: the salary and the acquired vacation only",
       kJustCause,
       "1.500,00 + 3.000,00 + 1.000,00 - 112,50; no 13th salary, notice nor fine",
       {"200|1500", "230|3000", "250|1000", "900|112,5", "5020|5387,5"}},
      {"resignation: the employee's thirty days are deducted",
       kResignation,
       "no notice of the employer's, 30 days deducted; third (3.000 + 2.000) / 3; INSS 13th 113,85 + 9% x "
       "982,00 = 202,23; no fine; net 10.666,67 - 3.000,00 - 112,50 - 202,23",
       {"200|1500", "220|2500", "230|3000", "240|2000", "250|1666,67", "510|3000", "900|112,5", "902|202,23",
        "5020|7351,94"}},
      {"mutual agreement: half the notice and half the fine",
       kMutualAgreement,
       "notice 50% x 3.600,00, counted whole; fine 20% x (10.000 + 120 + 220 + 144) = 2.096,80; net "
       "13.050,00 - 112,50 - 224,73",
       {"200|1500", "210|1800", "220|2500", "223|250", "230|3000", "240|2000", "243|250", "250|1750",
        "900|112,5", "902|224,73", "953|2096,8", "5020|12712,77"}},
      {"both at fault: half the notice, the 13th salary and the proportional vacation",
       kBothAtFault,
       "50% of 3.600,00, of 2.750,00 and of 2.250,00 (Súmula 14 TST); third (3.000 + 1.125) / 3; INSS 13th "
       "7,5% x 1.375,00; fine 20% x (10.000 + 120 + 110 + 144) = 2.074,80; net 10.175,00 - 112,50 - 103,13",
       {"200|1500", "210|1800", "220|1250", "223|125", "230|3000", "240|1000", "243|125", "250|1375",
        "900|112,5", "902|103,13", "953|2074,8", "5020|9959,37"}},
      {"indirect dismissal, by the employee for the employer's fault", kIndirectDismissal,
       "as a dismissal without cause (CLT arts. 483 and 487 § 4)", asADismissal},
      {"end of a fixed term: no notice and no fine", kEndOfTerm,
       "13th salary and proportional vacation (CLT art. 147); third (3.000 + 2.000) / 3; net 10.666,67 - "
       "112,50 - 202,23",
       asTheEndOfTheTerm},
      {"a fixed term ended early by the employer: the fine, and no notice", kEarlyEndByEmployer,
       "as the end of the term, and the fine 40% x (10.000 + 120 + 200) = 4.128,00", withTheFine},
      {"a fixed term ended early by the employee: no notice and no fine", kEarlyEndByEmployee,
       "as the end of the term (CLT art. 480)", asTheEndOfTheTerm},
      {"death of the employee: no notice and no fine", kDeathOfEmployee,
       "as the end of the term (Decreto 57.155/1965, art. 7; Súmula 171 TST)", asTheEndOfTheTerm},
  };
  const std::string sql = R"(
      SELECT CODIGOEVENTO, VALOREVENTO FROM RESCISAOEVENTO
       WHERE CODIGOFUNCCONTR = 1 AND CODIGOEVENTO IN (200, 210, 220, 223, 230, 240, 243, 250, 510, 900, 902, 953,
                                                      5020)
       ORDER BY 1)";
  for (const auto& [name, cause, law, lines] : kCases) {
    const std::string causeParam = "pCodigoCausa=" + std::to_string(cause);
    EXPECT_THAT(WhileSimulating({causeParam, "pSaldoFGTS=10000"}, sql), ElementsAreArray(lines))
        << name << ": " << law;

    const Printout refused = Simulate({causeParam, "pCodigoEvento1=5020", "pValorEvento1=1"});
    EXPECT_EQ(refused.exit, ExitCode::Failed) << name;
    EXPECT_EXIT(
        {
          KilledAtTheFirstSection killer;
          PrintOnItsOwnConnection(Request({causeParam}), killer);
        },
        ::testing::KilledBySignal(SIGKILL), "")
        << name;
    EXPECT_THAT(before.ChangedTables(), IsEmpty()) << name;
  }
}

// The motive decides where it is set; without one, or with one that changes nothing of what is paid, the
// initiative does.
TEST_F(TerminationSimulationTest, ACauseWithoutAMotiveThatCountsFollowsItsInitiative) {
  const struct {
    const char* name;
    const char* motive;
    int initiative;
    const char* net;
  } kCases[] = {
      {"just cause without a motive", "NULL", iniciativa::kJustaCausa, "5020|5387,5"},
      {"the closing of the company, a dismissal", "14", iniciativa::kEmpregador, "5020|14512,77"},
      {"a motive that pays as a dismissal overrules a resignation", "2", iniciativa::kEmpregado,
       "5020|14512,77"},
  };
  for (const auto& [name, motive, initiative, net] : kCases) {
    Sql(Format("UPDATE CAUSADEMISSAO SET MOTIVOESOCIAL = %s, INICIATIVA = %d WHERE CODIGOCAUSA = 1",
               {motive, initiative}));
    EXPECT_THAT(
        WhileSimulating({},
                        "SELECT CODIGOEVENTO, VALOREVENTO FROM RESCISAOEVENTO WHERE CODIGOFUNCCONTR = 1 "
                        "AND CODIGOEVENTO = 5020"),
        ElementsAre(net))
        << name;
  }
}

/// The days of indemnified notice that the statement prints for each contract, as "contract|days".
Texts NoticeDaysPrinted(const Printout& printout) {
  Texts printed;
  std::string contract;
  for (const SectionRecord& section : printout.sections) {
    if (const auto found = section.vars.find("Step_1.CodigoFuncContr"); found != section.vars.end()) {
      contract = found->second;
    }
    const auto code = section.vars.find("C4");
    if (code != section.vars.end() && code->second == std::to_string(evento::kAvisoIndenizado)) {
      printed.push_back(contract + "|" + section["C1"]);
    }
  }
  std::ranges::sort(printed);
  return printed;
}

// Every contract here belongs to union 1, and the notice is given on 15/10/2025.
TEST_F(TerminationSimulationTest, EachDismissalGetsTheNoticeOfTheLawAndOfItsUnionWhoeverElseIsSelected) {
  const struct {
    int contract;
    const char* admission;
    const char* served;
    const char* byLaw;    // 30 days and 3 a year, at most 90.
    const char* byTable;  // The last bracket reached, never below the law, above 90 when the union says so.
  } kEmployees[] = {
      {31, "2025-09-10", "no whole year", "30,00", "32,00"},
      {29, "2024-10-16", "a year, on the eve of its anniversary", "33,00", "33,00"},
      {2, "2021-08-02", "four years", "42,00", "50,00"},
      {4, "2005-10-15", "twenty years", "90,00", "90,00"},
      {6, "2004-10-01", "twenty-one years", "90,00", "95,00"},
      {7, "1990-07-01", "thirty-five years", "90,00", "95,00"},
  };
  const struct {
    const char* name;
    const char* rows;
    bool byTable;
  } kTables[] = {
      {"without a union table", "", false},
      // Brackets below the law and above it; and the days that an employee who resigns owes, which do not
      // count for a dismissal.
      {"with the union's table",
       "(1, 1, 0, 32), (1, 1, 1, 31), (1, 1, 4, 50), (1, 1, 20, 60), (1, 1, 21, 95), (1, 2, 0, 20)", true},
  };
  for (const auto& each : kEmployees) {
    Sql(Format("UPDATE FUNCCONTRATO SET DATAADM = '%s' WHERE CODIGOFUNCCONTR = %d",
               {each.admission, each.contract}));
  }

  for (const auto& table : kTables) {
    Sql("DELETE FROM SINDAVISO WHERE CODIGOSIND = 1");
    if (*table.rows) Sql(std::string("INSERT INTO SINDAVISO VALUES ") + table.rows);

    Texts expected;
    for (const auto& each : kEmployees) {
      const std::string days =
          std::to_string(each.contract) + "|" + (table.byTable ? each.byTable : each.byLaw);
      EXPECT_THAT(NoticeDaysPrinted(Simulate({"pCodigoFuncContr=" + std::to_string(each.contract)})),
                  ElementsAre(days))
          << table.name << ", " << each.served << ", alone";
      expected.push_back(days);
    }
    Texts amongOthers;
    for (const char* selection : {"31,29,2", "4,6,7"}) {
      for (const std::string& days :
           NoticeDaysPrinted(Simulate({std::string("pCodigoFuncContr=") + selection}))) {
        amongOthers.push_back(days);
      }
    }
    std::ranges::sort(expected);
    std::ranges::sort(amongOthers);
    EXPECT_EQ(amongOthers, expected) << table.name << ", in selections of three";
  }
  EXPECT_THAT(before.ChangedTables(), UnorderedElementsAre("FUNCCONTRATO", "SINDAVISO"));
}

// Contract 2 belongs to union 1 when its notice is given on 15/10/2025, and moves to union 3 on 01/06/2026.
TEST_F(TerminationSimulationTest, TheNoticeFollowsTheUnionInForceOnTheDayOfTheNotice) {
  Sql(R"(DELETE FROM SINDAVISO WHERE CODIGOSIND IN (1, 3);
         INSERT INTO SINDAVISO VALUES (1, 1, 0, 45), (3, 1, 0, 60);
         INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND)
         VALUES (1, 2, '2026-06-01', 3))");

  EXPECT_THAT(NoticeDaysPrinted(Simulate({"pCodigoFuncContr=2"})), ElementsAre("2|45,00"));
  EXPECT_THAT(before.ChangedTables(), UnorderedElementsAre("SINDAVISO", "FUNCSINDICATO"));
}

// Contract 31 was admitted on 10/09/2025, after the notice of 01/09/2025: the contracts active for that
// notice are those before it and the eight after it, 32 to 39.
TEST_F(TerminationSimulationTest, ABlankSelectionTakesThoseActiveOnTheDayOfTheNotice) {
  const Printout printout = Print({.report = "TerminationSimulationReport",
                                   .params = host::ParseAssignments(
                                       {"pCodigoEmpresa=1", "pData=15/10/2025", "pDataAvisoPrevio=01/09/2025",
                                        "pCodigoCausa=1", "pAvisoPrevio=4", "pDiasAvisoPrevioTrab=45"})});
  // Two of them had a vacation overdue past its concession period, of which the calculation gives notice.
  EXPECT_EQ(printout.exit, ExitCode::Notices) << printout.Said();

  Texts printed;
  for (const SectionRecord& section : printout.sections) {
    const auto contract = section.vars.find("Step_1.CodigoFuncContr");
    if (contract != section.vars.end() && !std::ranges::count(printed, contract->second)) {
      printed.push_back(contract->second);
    }
  }
  EXPECT_THAT(printed, AllOf(Not(Contains("31")),
                             IsSupersetOf({"1", "29", "32", "33", "34", "35", "36", "37", "38", "39"})));
  EXPECT_THAT(before.ChangedTables(), IsEmpty());
}

TEST_F(TerminationSimulationTest, CompletePairsArePostedAsReferencesOrValues) {
  const Texts events{"pCodigoEvento1=10",      "pValorEvento1=10:30", "pCodigoEvento2=11",
                     "pValorEvento2=2,5",      "pCodigoEvento4=15",   "pValorEvento5=99",
                     "pCodigoEvento6=510",     "pValorEvento6=3",     "pCodigoEvento20=14",
                     "pValorEvento20=1.250,50"};

  EXPECT_THAT(WhileSimulating(events, R"(SELECT CODIGOEVENTO, REFEREVENTO, VALOREVENTO FROM RESCISAOMOVIM
                                          WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1 ORDER BY 1)"),
              ElementsAre("10|630|", "11|150|", "14||1250,5", "510|3|"));
}

// An event's value is a number as a clerk types it, "1.250,50"; an event counted in hours also takes "10:30".
// Event 14 is a bonus, paid as a value; 10 counts hours and 510 days.
TEST_F(TerminationSimulationTest, TheFormRefusesWhatIsTypedForAnEventThatIsNoNumber) {
  const struct {
    const char* event;
    const char* typed;
    const char* reason;
  } kCases[] = {
      {"14", "250.00", "não é um número válido."},  {"14", "R$ 250,00", "não é um número válido."},
      {"14", "12abc", "não é um número válido."},   {"14", "1e309", "não é um número válido."},
      {"510", "3 dias", "não é um número válido."}, {"10", "1:75", "não é uma quantidade de horas válida."},
  };
  for (const auto& [event, typed, reason] : kCases) {
    const Printout refused =
        Simulate({std::string("pCodigoEvento2=") + event, std::string("pValorEvento2=") + typed});
    EXPECT_EQ(refused.exit, ExitCode::WrongUsage) << typed;
    EXPECT_THAT(refused.failure, HasSubstr(Format("pValorEvento2: '%s' %s", {typed, reason})));
    EXPECT_EQ(refused.pages, 0) << typed;
  }
  // The code typed after the value is checked with it, and the value's parameter is named.
  const auto report = OpenForm("TerminationSimulationReport", {"pValorEvento3=12abc"});
  TnpqPowerParam& form = report->GetParams();
  EXPECT_THAT([&] { TypeParam(form, "pCodigoEvento3", "14"); },
              ThrowsMessage<EParamRefused>(HasSubstr("pValorEvento3: '12abc'")));
  EXPECT_THAT(before.ChangedTables(), IsEmpty());
}

TEST(TypedEvents, DaysAreAReferenceOnlyForTheProceduresThatPriceThem) {
  EXPECT_TRUE(simulations::IsTypedAsReference(97, tipo_referencia::kNumero));
  EXPECT_TRUE(simulations::IsTypedAsReference(proced::kValor, tipo_referencia::kHoras));
  EXPECT_TRUE(simulations::IsTypedAsReference(36, tipo_referencia::kDias));
  EXPECT_FALSE(simulations::IsTypedAsReference(36, tipo_referencia::kNumero));
  EXPECT_FALSE(simulations::IsTypedAsReference(proced::kValor, tipo_referencia::kDias));
}

TEST_F(TerminationSimulationTest, TheStatementAndTheTrctShowWhatADismissalWouldPay) {
  // Fifteen days of salary, 36 of notice, ten twelfths of the 13th salary, the overdue vacation, the bonus.
  const auto amounts = AllOf(HasSubstr("1.500,00"), HasSubstr("3.600,00"), HasSubstr("2.500,00"),
                             HasSubstr("3.000,00"), HasSubstr("123,45"));
  const Texts bonus{"pCodigoEvento1=14", "pValorEvento1=123,45"};

  const Printout statement = Simulate(bonus);
  EXPECT_EQ(statement.exit, ExitCode::Done) << statement.Said();
  EXPECT_EQ(statement.sections.at(0).report, "TerminationStatementReport");
  EXPECT_THAT(PageText(statement), AllOf(amounts, HasSubstr("Simulação de Rescisão em 15/12/2025")));

  const Printout trct = Simulate({bonus[0], bonus[1], "pImprimirLayoutTRCT=1"});
  EXPECT_EQ(trct.exit, ExitCode::Done) << trct.Said();
  EXPECT_EQ(trct.sections.at(0).report, "SimulatedTerminationTermReport");
  EXPECT_EQ(trct.sections.back().report, "TerminationSummaryReport");
  EXPECT_THAT(PageText(trct), amounts);

  EXPECT_THAT(before.ChangedTables(), IsEmpty());
}

TEST_F(TerminationSimulationTest, AConventionSilentOnTheDaysThatEarnATwelfthLeavesTheLawsFifteen) {
  // Seven whole months of the period from 01/03/2025 and two days of October; the 36 days of notice reach
  // 07/11/2025 and earn October whole.
  const struct {
    const char* name;
    const char* agreement;
    const char* paid;  // Proportional days, and those of the notice.
  } kCases[] = {
      {"null", "UPDATE SINDCONVENCAO SET DIASAVOFERIAS = NULL", "240|17,5;243|2,5"},
      {"zero", "UPDATE SINDCONVENCAO SET DIASAVOFERIAS = 0", "240|17,5;243|2,5"},
      {"two days, so that October's two count", "UPDATE SINDCONVENCAO SET DIASAVOFERIAS = 2",
       "240|20;243|2,5"},
  };
  for (const auto& [name, agreement, paid] : kCases) {
    Sql(agreement);
    EXPECT_EQ(Join(WhileSimulating({"pData=02/10/2025"}, R"(
                  SELECT CODIGOEVENTO, REFEREVENTO FROM RESCISAOEVENTO
                   WHERE CODIGOFUNCCONTR = 1 AND CODIGOEVENTO IN (240, 243) ORDER BY 1)"),
                   ";"),
              paid)
        << name;
  }
}

TEST_F(TerminationSimulationTest,
       APeriodWithMoreThanSixMonthsOnBenefitGivesNoVacationAndTheNextStartsOnTheReturn) {
  // The period from 01/03/2024 is on sickness benefit from its first day. The 36 days of notice after
  // 15/10/2025 reach 20/11/2025, and earn November.
  const struct {
    const char* name;
    const char* leaves;
    const char* paid;  // Proportional days, and those of the notice.
    std::vector<std::string> periods;
  } kCases[] = {
      // The next period has eleven months and fifteen days, twelve twelfths.
      {"eight months to 31/10/2024",
       "(1, 1, '2024-03-01', '2024-10-31', 3)",
       "240|30;243|2,5",
       {"01/03/2024|31/10/2024|5", "01/11/2024|31/10/2025|3"}},
      // The benefit, extended by a record of its own, keeps the employee away to 31/12/2024: the next period
      // has nine months and fifteen days, ten twelfths.
      {"seven months, extended by three more",
       "(1, 1, '2024-03-01', '2024-09-30', 3), (1, 1, '2024-10-01', '2024-12-31', 3)",
       "240|25;243|2,5",
       {"01/03/2024|31/12/2024|5", "01/01/2025|31/12/2025|3"}},
  };
  for (const auto& [name, leaves, paid, periods] : kCases) {
    Sql(std::string(
            "DELETE FROM AFASTAMENTO WHERE CODIGOFUNCCONTR = 1 AND CODIGOSIT = 3; "
            "INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, DATATERMINO, CODIGOSIT) "
            "VALUES ") +
        leaves);
    EXPECT_EQ(Join(WhileSimulating({}, R"(
                  SELECT CODIGOEVENTO, REFEREVENTO FROM RESCISAOEVENTO
                   WHERE CODIGOFUNCCONTR = 1 AND CODIGOEVENTO IN (230, 240, 243) ORDER BY 1)"),
                   ";"),
              paid)
        << name;
    EXPECT_THAT(WhileSimulating({}, R"(SELECT DATAINICIAL, DATAFINAL, SITPERIODO FROM PERIODOAQUIS
                                        WHERE CODIGOFUNCCONTR = 1 ORDER BY 1)"),
                ElementsAreArray(periods))
        << name;
  }
  EXPECT_THAT(before.ChangedTables(), ElementsAre("AFASTAMENTO"));
}

// Contracts are simulated in their order: 15 has a termination already.
TEST_F(TerminationSimulationTest, AnEmployeeWithATerminationStopsTheRunAndKeepsTheDocumentsBefore) {
  const auto name = [this](int contract) {
    return HasSubstr(
        QueryValue("SELECT NOMEFUNC FROM FUNCIONARIO WHERE CODIGOFUNCCONTR = :c", {contract}).AsString());
  };
  for (const char* layout : {"pImprimirLayoutTRCT=0", "pImprimirLayoutTRCT=1"}) {
    host::PrintRequest request =
        Request({"pCodigoFuncContr=1,2,15,21", "pCodigoEvento1=14", "pValorEvento1=50", layout});
    request.out = folder / "simulacao.pdf";
    const Printout printout = Print(request);

    EXPECT_EQ(printout.exit, ExitCode::Notices) << layout << printout.Said();
    EXPECT_THAT(
        printout.messages,
        ElementsAre(MessageRecord{"Mensagem",
                                  "A simulação parou na empresa 1, contrato 15: Não é possível realizar a "
                                  "simulação de rescisão para funcionários que já possuem rescisão "
                                  "cadastrada!\r\nOs contratos seguintes não foram simulados."}))
        << layout;
    EXPECT_THAT(PageText(printout), AllOf(name(1), name(2), Not(name(15)), Not(name(21)))) << layout;
    EXPECT_THAT(FilesIn(folder.Path()), ElementsAre("simulacao.pdf")) << layout;
    std::filesystem::remove(request.out);
  }
  EXPECT_THAT(before.ChangedTables(), IsEmpty());
}

TEST_F(TerminationSimulationTest, ARefusalBeforeAnyDocumentWritesNoFile) {
  host::PrintRequest request = Request({"pCodigoFuncContr=15,21"});
  request.out = folder / "simulacao.pdf";
  const Printout printout = Print(request);

  EXPECT_EQ(printout.exit, ExitCode::Failed);
  EXPECT_THAT(printout.failure, EndsWith("já possuem rescisão cadastrada!"));
  EXPECT_THAT(FilesIn(folder.Path()), IsEmpty());
  EXPECT_THAT(before.ChangedTables(), IsEmpty());
}

TEST_F(TerminationSimulationTest, ARefusalEndsTheRunWithItsReason) {
  const struct {
    Texts params;
    const char* reason;
  } kCases[] = {
      {{"pData=15/10/2022"},
       "Não foi possível gravar a rescisão.\r\n"
       "Problemas encontrados na Validação dos parâmentros: Data do Aviso Prévio não pode ser anterior à "
       "admissão!\r\n"
       "Problemas encontrados na Validação do banco de Dados: \r\n"
       "No campo: DataAvPrevio ao configuração"},
      {{"pCodigoFuncContr=25"}, "No campo: CodigoFuncContr ao configurar"},
      {{"pAvisoPrevio=3", "pDataResc=14/10/2025"}, "No campo: DataResc"},
      {{"pCodigoEvento1=5020", "pValorEvento1=1"}, "é um total e não pode ser digitado!"},
      {{"pCodigoEvento1=14", "pValorEvento1=1", "pCodigoEvento2=14", "pValorEvento2=2"},
       "O evento 14 já foi digitado para esta rescisão!"},
  };
  for (const auto& [params, reason] : kCases) {
    const Printout printout = Simulate(params);
    EXPECT_EQ(printout.exit, ExitCode::Failed) << reason;
    EXPECT_THAT(printout.failure, EndsWith(reason));
    EXPECT_EQ(printout.pages, 0) << reason;
  }
  EXPECT_THAT(before.ChangedTables(), IsEmpty());
  EXPECT_TRUE(SharedConnection().IsControlled());
}

/// The application's termination module, refusing one field as it is assigned, or as its handler runs, or
/// the whole record as it is posted.
class RefusingTermination : public host::TnPylDMRescisao {
 public:
  enum class When { Assigned, Configured, Posted };

  RefusingTermination(std::string field, When when) : field_(std::move(field)), when_(when) {
    if (when_ == When::Assigned) DataSet().OnFieldChange = [this](TField& changed) { Refuse(changed); };
  }

  void ConfigurarCampo(TField* sender) override {
    if (sender && when_ == When::Configured) Refuse(*sender);
    host::TnPylDMRescisao::ConfigurarCampo(sender);
  }

 protected:
  void ValidarDado() override {
    if (when_ == When::Posted) throw Exception("recusado");
    host::TnPylDMRescisao::ValidarDado();
  }

 private:
  void Refuse(const TField& field) const {
    if (SameText(field.FieldName(), field_)) throw EnField(field, "recusado");
  }

  std::string field_;
  When when_;
};

TEST_F(TerminationSimulationTest, TheFailureNamesTheStepOfTheTerminationThatFailed) {
  using enum RefusingTermination::When;
  const struct {
    const char* field;
    RefusingTermination::When when;
    Texts params;
    const char* step;  // Nothing when the run goes through.
  } kCases[] = {
      {"CodigoEmpresa", Assigned, {}, "CodigoEmpresa"},
      {"CodigoEmpresa", Configured, {}, nullptr},
      {"CodigoFuncContr", Assigned, {}, "CodigoFuncContr"},
      {"CodigoFuncContr", Configured, {}, "CodigoFuncContr ao configurar"},
      {"TipoRescisao", Assigned, {}, "TipoRescisao"},
      {"TipoRescisao", Configured, {}, "TipoRescisao ao configurar"},
      {"AvisoPrevio", Assigned, {}, "AvisoPrevio"},
      {"AvisoPrevio", Configured, {}, "AvisoPrevio ao configuração"},
      {"CodigoCausa", Assigned, {}, "CodigoCausa"},
      {"CodigoCausa", Configured, {}, "CodigoCausa ao configuração"},
      {"DataAvPrevio", Assigned, {}, "DataAvPrevio"},
      {"DataAvPrevio", Configured, {}, "DataAvPrevio ao configuração"},
      {"DiasAvInden", Assigned, {}, "DiasAvInden"},
      {"DiasAvInden", Configured, {}, "DiasAvInden configuração"},
      {"DiasAvisoTrab", Assigned, {}, "DiasAvisoTrab"},
      {"DiasAvisoTrab", Configured, {}, "DiasAvisoTrab configuração"},
      {"Complementar", Assigned, {}, "Complementar"},
      {"Complementar", Configured, {}, "Complementar ao configurar"},
      {"InicioContagem", Assigned, {}, "Complementar ao configurar"},
      {"InicioContagem", Configured, {}, "InicioContagem ao configuração"},
      {"DataResc", Configured, {}, "InicioContagem ao configuração"},
      {"DataResc", Assigned, {"pAvisoPrevio=3"}, "DataResc"},
      {"DataResc", Configured, {"pAvisoPrevio=4", "pDiasAvisoPrevioTrab=10"}, "DataResc"},
      {"CumpriuJornadaIntegralSemAfast", Assigned, {}, "CumpriuJornadaIntegralSemAfast"},
      {"CumpriuJornadaIntegralSemAfast", Configured, {}, "CumpriuJornadaIntegralSemAfast ao configuração"},
      {"JornadaTrabSabCompenSemAfast", Assigned, {}, "JornadaTrabSabCompenSemAfast"},
      {"JornadaTrabSabCompenSemAfast", Configured, {}, "JornadaTrabSabCompenSemAfast ao configuração"},
      {"SaldoFGTS", Assigned, {"pSaldoFGTS=100"}, "SaldoFGTS"},
      {"SaldoFGTS", Assigned, {"pSaldoFGTS=0"}, nullptr},
      {"", Posted, {}, "SaldoFGTS"},
  };
  for (const auto& [field, when, params, step] : kCases) {
    const std::string name = Format("%s %d", {field, static_cast<int>(when)});
    const ModuleRegistration refusing(
        "TnPylDMRescisao", [&field, &when] { return std::make_unique<RefusingTermination>(field, when); });

    const Printout printout = Simulate(params);
    if (!step) {
      EXPECT_EQ(printout.exit, ExitCode::Done) << name << printout.Said();
      continue;
    }
    EXPECT_THAT(printout.failure,
                AllOf(StartsWith("Não foi possível gravar a rescisão.\r\n"
                                 "Problemas encontrados na Validação dos parâmentros: recusado"),
                      EndsWith(std::string("\r\nNo campo: ") + step)))
        << name;
    EXPECT_EQ(printout.pages, 0) << name;
  }
  EXPECT_THAT(before.ChangedTables(), IsEmpty());
}

TEST_F(TerminationSimulationTest, ADatabaseErrorWhileApplyingIsReportedWithItsStep) {
  Sql("ALTER TABLE RESCISAO RENAME COLUMN INICIOCONTAGEM TO OUTRA");

  EXPECT_THAT(Simulate().failure,
              AllOf(Not(HasSubstr("banco de Dados: \r\n")), EndsWith("No campo: DataResc ao configuração")));
}

// Neither layout prints figures that were never calculated: a TRCT of zeros would tell the employee that
// nothing is owed.
TEST_F(TerminationSimulationTest, AFailedCalculationIsShownAndTheRunSaysThatItPrintedNothingForIt) {
  Sql("DELETE FROM FUNCSALARIO WHERE CODIGOFUNCCONTR = 1");
  const auto name = [this](int contract) {
    return HasSubstr(
        QueryValue("SELECT NOMEFUNC FROM FUNCIONARIO WHERE CODIGOFUNCCONTR = :c", {contract}).AsString());
  };
  for (const char* layout : {"pImprimirLayoutTRCT=0", "pImprimirLayoutTRCT=1"}) {
    const Printout printout = Simulate({"pCodigoFuncContr=1,2", layout});

    EXPECT_EQ(printout.exit, ExitCode::Notices) << layout << printout.Said();
    EXPECT_THAT(printout.dialogs, ElementsAre(StartsWith("Erro decorrente a simulação de rescisão. ")))
        << layout;
    EXPECT_THAT(
        printout.messages,
        Contains(MessageRecord{"Mensagem",
                               "Nada foi impresso para a empresa 1, contrato 1: a rescisão simulada não "
                               "tem eventos calculados."}))
        << layout;
    EXPECT_GT(printout.pages, 0) << layout;
    EXPECT_THAT(PageText(printout), AllOf(Not(name(1)), name(2))) << layout;
  }
  EXPECT_THAT(before.ChangedTables(), ElementsAre("FUNCSALARIO"));
}

// The base of the fine is the balance and what this termination deposits, 628,00; it is stored with nine
// whole digits at most.
TEST_F(TerminationSimulationTest, TheFormRefusesAnFgtsBalanceThatTheCalculationCouldNotStore) {
  const Printout largest = Simulate({"pSaldoFGTS=99999999"});
  EXPECT_EQ(largest.exit, ExitCode::Done) << largest.Said();
  // The fine is informative, so its amount stands beside its description.
  EXPECT_THAT(largest.Lines(10, {"C4", "C0", "C5"}, "TerminationStatementReport"),
              Contains(Format("%d|100.000.627,00|Multa Rescisória do FGTS (informativo: 40.000.250,80)",
                              {evento::kMultaFgts})));

  const Printout refused = Simulate({"pSaldoFGTS=100000000"});
  EXPECT_EQ(refused.exit, ExitCode::WrongUsage);
  EXPECT_THAT(refused.failure, HasSubstr("pSaldoFGTS"));
}

// The whole notice is indemnified from its day, as when it is indemnified: two years give 36 days.
TEST_F(TerminationSimulationTest, ANoticePartlyWorkedWithNoDayWorkedIsIndemnifiedFromItsDay) {
  for (const char* daysWorked : {"pDiasAvisoPrevioTrab=", "pDiasAvisoPrevioTrab=0"}) {
    for (const char* selection : {"pCodigoFuncContr=1", "pCodigoFuncContr=1,2"}) {
      const std::string name = std::string(daysWorked) + " " + selection;
      Onlooker onlooker;
      Texts stored;
      onlooker.look = [&] {
        stored = QueryLines("SELECT DATARESC, DIASAVINDEN FROM RESCISAO WHERE CODIGOFUNCCONTR = 1");
      };
      const host::PrintResult result = host::RunPrint(
          application, Request({"pAvisoPrevio=4", daysWorked, selection}), environment, onlooker);

      EXPECT_EQ(result.exit, ExitCode::Notices) << name << result.failure;
      EXPECT_THAT(onlooker.messages,
                  ElementsAre(MessageRecord{
                      "Mensagem",
                      "Aviso prévio trabalhado em parte sem dias trabalhados: simulado como indenizado."}))
          << name;
      EXPECT_THAT(stored, ElementsAre("15/10/2025|36")) << name;
    }
  }
  EXPECT_THAT(before.ChangedTables(), IsEmpty());
}

TEST_F(TerminationSimulationTest, AFailureOfThePrintedReportIsNamedAsSuch) {
  const ModuleRegistration broken("nPylRRDemonstRescisao",
                                  []() -> std::unique_ptr<TnDM> { throw Exception("sem papel"); });

  EXPECT_EQ(Simulate().failure, "Erro decorrente ao relatório: sem papel");
  EXPECT_THAT(before.ChangedTables(), IsEmpty());
}

TEST_F(TerminationSimulationTest, AProcessKilledWhilePrintingLeavesNoTrace) {
  const auto simulateAndDie = [this](const char* layout) {
    KilledAtTheFirstSection killer;
    PrintOnItsOwnConnection(Request({layout, "pCodigoEvento1=14", "pValorEvento1=50"}), killer);
  };

  for (const char* layout : {"pImprimirLayoutTRCT=0", "pImprimirLayoutTRCT=1"}) {
    EXPECT_EXIT(simulateAndDie(layout), ::testing::KilledBySignal(SIGKILL), "") << layout;
    EXPECT_THAT(before.ChangedTables(), IsEmpty()) << layout;
  }
}

TEST_F(TerminationSimulationTest, AProcessKilledAsARefusalStopsTheRunLeavesNoTrace) {
  // Contract 2 has the bonus typed already: its termination is stored by the time the event is refused.
  Sql(R"(INSERT INTO RESCISAOMOVIM (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, VALOREVENTO)
         VALUES (1, 2, 1, 14, 10))");
  const Snapshot typed(database.Get());
  const auto simulateAndDie = [this] {
    KilledAtTheStop killer;
    PrintOnItsOwnConnection(Request({"pCodigoFuncContr=1,2", "pCodigoEvento1=14", "pValorEvento1=50"}),
                            killer);
  };

  EXPECT_EXIT(simulateAndDie(), ::testing::KilledBySignal(SIGKILL), "");
  EXPECT_THAT(typed.ChangedTables(), IsEmpty());
}

}  // namespace
}  // namespace folha::test
