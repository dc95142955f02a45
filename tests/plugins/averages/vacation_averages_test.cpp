/*
 * Stages overtime, commissions and vacation payments, prints the vacation averages report and
 * compares its sections, figures and page numbers with worked examples. WithOvertime and
 * HireTeacher supply the usual data, and VacationBreaks hires five employees before each of its
 * tests. Run prints what the database and the host's settings hold when it is called, so a test
 * changes payments, tables or globals before it. Printouts are then read section by section, or
 * reduced by Outline, Months, GrandTotals and Pages.
 */
#include "tests/plugins/averages/averages_fixture.h"

namespace folha::averages {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// A start in early January makes the twelve months before it exactly the year 2024.
const Date kVacation(2025, 1, 6);

class VacationAverages : public AveragesReportTest {
 protected:
  Printout Run(Texts params = {}) {
    params.insert(params.begin(), "pCodigoEmpresa=90,91");
    return Print("VacationAveragesReport", params);
  }

  /// Ten hours of overtime in each of the last `months` of 2024, and the vacation that they enter.
  Employee WithOvertime(const Employee& employee = {}, int months = 12) {
    // Counts back from the end of the year, so the series always closes with December: 12 months
    // start in January, 3 in October and 1 in December itself.
    PayMonths(Hire(employee), kJanuary2024.AddMonths(12 - months), months, {kHorasExtras50, 10});
    // Equals one month's average, 10 hours at 10,00 with a premium of 50%, so by default the
    // vacation pays the average in full.
    PayInVacation(employee, kVacation, {kMediaHorasFerias, 150});
    return employee;
  }

  /// Lessons of type 1 in overtime for 4 hours a month, of type 2 for 2; vacation and sold days.
  void HireTeacher() {
    const Employee teacher = Hire({.teacher = true});
    PayMonths(teacher, kJanuary2024, 12, {kHorasExtras50, 4, 1});
    PayMonths(teacher, kJanuary2024, 12, {kHorasExtras50, 2, 2});
    // The payments without a class type are the wholes that the typed ones divide: 120 + 100 = 220
    // and 60 + 50 = 110. At 30,00 an hour type 1 averages 4 x 1,5 x 30,00 = 180,00 a month, and at
    // 50,00 type 2 averages 150,00. The vacation pays two thirds of each.
    for (const Pay& pay : {Pay{kMediaHorasFerias, 220},
                           {kMediaHorasFerias, 120, 1},
                           {kMediaHorasFerias, 100, 2},
                           {kMediaHorasAbono, 110},
                           {kMediaHorasAbono, 60, 1},
                           {kMediaHorasAbono, 50, 2}}) {
      PayInVacation(teacher, kVacation, pay);
    }
  }

  /// The event headers and class-type titles, in the order printed.
  static Texts Outline(const Printout& printout) {
    Texts outline;
    for (const auto& record : printout.sections) {
      if (record.Is(Section::EventHeader)) outline.push_back(record["E6"] + "=" + record["E8"]);
      // Bold type sets the class-type titles apart from the report's other titles, which are left
      // out. The label is looked up only in title sections, since at() throws where it is absent.
      if (record.Is(Section::Title) && record.styles.at("Etiqueta17").bold) outline.push_back(record["C0"]);
    }
    return outline;
  }
};

TEST_F(VacationAverages, HoursAreShownMonthByMonthWithTheirPremium) {
  WithOvertime();
  const Printout printout = Run();

  EXPECT_EQ(printout.exit, ExitCode::Done) << printout.Said();
  // One employee with one event: header (8), pay (11), event header (13), block head (10), three
  // month lines (9), a gap (15), two lines of grand total (9), footer (16) and the closing section
  // (12).
  EXPECT_THAT(printout.Sequence(), ElementsAre(8, 11, 13, 10, 9, 9, 9, 15, 9, 9, 16, 12));
  EXPECT_THAT(printout.Lines(Section::EmployeePay, {"R1", "R2", "R3"}),
              ElementsAre("2.200,00|10,00|220:00 hs"));
  EXPECT_THAT(printout.Lines(Section::BlockHead, {"R2", "E1", "E3", "E4", "E5", "E6", "E7"}),
              ElementsAre("0010 - Horas Extras 50%|Não|12|12|12|01/01/2024|31/12/2024"));
  // Twelve months leave the thirteenth column blank. The corrected line carries the premium: 120
  // hours x 1,5 = 180.
  EXPECT_THAT(printout.Lines(Section::GridLine, {"C0", "C12", "C13", "C14"}),
              ElementsAre("Referencia|12/2024||Total", "Original|10:00||120:00", "Corr %|15:00||180:00",
                          "Total||Original|120:00", "||Corr %|180:00"));
  // 150,00 a month over 220 hours adds 0,68 to each.
  EXPECT_THAT(printout.Lines(Section::Footer, {"E1", "E2", "E3", "E8"}),
              ElementsAre("10,00|0,68|10,68|150,00"));
}

TEST_F(VacationAverages, HoursFollowTheHostsHundredths) {
  // Seven and a half hours tell the two notations apart: in hundredths they print as 7,50, in
  // minutes they would be 7:30.
  PayMonths(WithOvertime({}, 1), {2024, 12, 1}, 1, {kHorasExtras100, 7.5});
  environment.globals["gHoraCent"] = "1";

  EXPECT_THAT(Run().Lines(Section::GridLine, {"C0", "C12", "C14"}),
              ::testing::Contains("Original|7,50|007,50"));
}

TEST_F(VacationAverages, MoneyShowsItsFactorsAndNoHourValue) {
  PayMonths(Hire({}), kJanuary2024, 12, {kComissoes, 1000});
  PayInVacation({}, kVacation, {kMediaValorFerias, 1050});
  // The index raises the months before July by a tenth: 6 x 1.100,00 + 6 x 1.000,00 = 12.600,00,
  // and a twelfth of that is the 1.050,00 paid.
  AddIndex(kJanuary2024, {2024, 7, 1});
  const Printout printout = Run();

  EXPECT_THAT(printout.Lines(Section::GridLine, {"C0", "C6", "C7", "C14"}),
              ElementsAre("Referencia|06/2024|07/2024|Total", "Original|1.000,00|1.000,00|12.000,00",
                          "Índice de |1,1000|1,0000|", "Corr %|1.100,00|1.000,00|12.600,00",
                          "Total|||12.000,00", "|||12.600,00"));
  EXPECT_FALSE(printout.Of(Section::Footer).at(0).styles.contains("Etiqueta50"));
}

TEST_F(VacationAverages, AnUnusedMonthIsItalicInEveryLineAndAddsNothing) {
  // Admission on 25 October leaves seven days of that month. It is still listed, but only November
  // and December enter the total of 20 hours.
  WithOvertime({.admission = {2024, 10, 25}}, 3);
  const Printout printout = Run({"pMediasNaoUtilizadas=0"});

  EXPECT_THAT(Months(printout), ElementsAre("(10) 11 12"));
  EXPECT_THAT(GrandTotals(printout), ElementsAre("020:00"));
  const auto lines = printout.Of(Section::GridLine);
  // The first three lines are the months, the original hours and the corrected ones.
  for (int line = 0; line < 3; ++line) {
    EXPECT_TRUE(lines.at(line).styles.at("Etq1").italic && !lines.at(line).styles.at("Etq1").bold) << line;
  }
  // The grand total uses the same label, so the italics of the unused month must not carry over to
  // it.
  EXPECT_FALSE(lines.at(3).styles.at("Etq1").italic);
}

TEST_F(VacationAverages, MoreThanThirteenMonthsGoOnInAFurtherBlockWithoutTheUnusedOnes) {
  // Fifteen months run from October 2023 to December 2024. A grid has thirteen month columns, so
  // November and December go to a second one.
  PayMonths(Hire({}), {2023, 10, 1}, 15, {kComissoes, 100});
  PayInVacation({}, kVacation, {kMediaValorFerias, 100});
  // The union's period must reach past twelve months for all fifteen to enter the average.
  Sql("UPDATE SINDCONVENCAO SET MESESMEDIA = 18 WHERE CODIGOSIND = 90");
  const Printout printout = Run();

  EXPECT_THAT(Months(printout), ElementsAre("10 11 12 01 02 03 04 05 06 07 08 09 10", "11 12"));
  // Each grid totals its own months, thirteen and two of 100,00, and the grand total all fifteen.
  Texts originals;
  for (const std::string& line : printout.Lines(Section::GridLine, {"C0", "C14"})) {
    // The bar keeps to the grids' own lines. The grand total has "Total" in its first column and
    // "Original" only in the thirteenth.
    if (line.starts_with("Original|")) originals.push_back(line);
  }
  EXPECT_THAT(originals, ElementsAre("Original|1.300,00", "Original|200,00"));
  EXPECT_THAT(GrandTotals(printout), ElementsAre("1.500,00"));
}

TEST_F(VacationAverages, DiscardedOptionsComeFirstAndStayOutOfTheTotal) {
  // Over twelve months the hours are 9 x 2 + 3 x 10 = 48, or 4 a month, while the last three
  // months alone average 10. The option of three months is therefore the one used, and its 30
  // hours are the grand total.
  PayMonths(WithOvertime({}, 3), kJanuary2024, 9, {kHorasExtras50, 2});
  AddException(3);

  const Printout shown = Run();
  EXPECT_THAT(shown.Lines(Section::Title, {"C0"}),
              ElementsAre("Opções de Média Descartadas do cálculo", "Opções de Média Utilizadas para Cálculo",
                          "Obs: Colunas de média em itálico são de competências não utilizadas."));
  EXPECT_THAT(shown.Lines(Section::BlockHead, {"E1", "E5"}), ElementsAre("Sim|12", "Sim|3"));
  EXPECT_THAT(GrandTotals(shown), ElementsAre("030:00"));
  // Hiding the discarded averages removes the twelve-month block altogether, not just its unused
  // months.
  EXPECT_THAT(Months(Run({"pMediasNaoUtilizadas=0"})), ElementsAre("10 11 12"));
}

TEST_F(VacationAverages, OfAFooterPerDivisorOnlyTheLastShowsTheValue) {
  const Employee ana = WithOvertime();
  // Five hours in each of the last three months average 5 over three months but only 1,25 over
  // twelve. The exception below thus gives the vacation event a second divisor, and with it a
  // second footer.
  PayMonths(ana, {2024, 10, 1}, 3, {kHorasExtras100, 5});
  PayInVacation(ana, kVacation, {kMediaHorasAbono, 80});
  AddException(3, kMediaHorasFerias);
  const Printout printout = Run();

  Texts footers;
  for (const auto& footer : printout.Of(Section::Footer)) {
    // A footer that shows no value lacks this label, so its presence is tested before the value is
    // read.
    footers.push_back(footer.styles.contains("Etiqueta30") ? footer["E8"] : "-");
  }
  EXPECT_THAT(footers, ElementsAre("-", "150,00", "80,00"));
  EXPECT_EQ(printout.Of(Section::Employee).size(), 1) << "one vacation, although it has a row for each event";
  EXPECT_EQ(printout.Lines(Section::BlockHead, {"E1"}).back(), "Não") << "the exception lists one event";
}

TEST_F(VacationAverages, ATeachersAveragesAreSplitAsAsked) {
  HireTeacher();
  const std::string first = "Detalhamento Tipo Aula : 1-Médio";
  const std::string second = "Detalhamento Tipo Aula : 2-Superior";

  // Split within each event, the outline names the event first and then both class types.
  const Printout byEvent = Run({"pDetalharEventosProfessores=1"});
  EXPECT_THAT(Outline(byEvent), ElementsAre("101=220,00", first, second, "111=110,00", first, second));
  EXPECT_THAT(byEvent.Lines(Section::Footer, {"E1", "E2", "E8"}),
              ElementsAre("30,00|0,00|120,00", "50,00|0,00|100,00", "30,00|0,00|60,00", "50,00|0,00|50,00"));

  // Split by class type first, each type repeats both events with its own share of the payment.
  const Printout byClassType = Run({"pDetalharEventosProfessores=2"});
  EXPECT_THAT(Outline(byClassType),
              ElementsAre(first, "101=120,00", "111=60,00", second, "101=100,00", "111=50,00"));
  // Twelve months of 4 hours for type 1, under both events, then twelve of 2 hours for type 2.
  EXPECT_THAT(GrandTotals(byClassType), ElementsAre("048:00", "048:00", "024:00", "024:00"));
}

TEST_F(VacationAverages, WithoutTeacherDetailEachGridTotalsItsMonthsAndTheFooterTheWholeEvent) {
  HireTeacher();
  const Printout printout = Run({"pDetalharEventosProfessores=0"});

  // Two events with two class types each make four grids.
  EXPECT_EQ(Months(printout).size(), 4);
  Texts grids;
  for (const auto& line : printout.Of(Section::GridLine)) {
    if (line["C0"] == "Original") grids.push_back(line["C14"]);
  }
  EXPECT_THAT(grids, ElementsAre("048:00", "024:00", "048:00", "024:00"));
  // Both class types join in the event's total: 48 + 24 = 72.
  EXPECT_THAT(GrandTotals(printout), ElementsAre("072:00", "072:00"));

  // Each class type's lessons at their own rate, of which the vacation pays 20 days of 30.
  const auto footers = printout.Of(Section::Footer);
  ASSERT_EQ(footers.size(), 2);
  EXPECT_EQ(footers[0]["E8"], "220,00");
  // The hours carry the premium: 48 x 1,5 = 72 and 24 x 1,5 = 36. Two thirds of 180,00 and of
  // 150,00 are 120,00 and 100,00, which add up to the 220,00 above.
  EXPECT_EQ(footers[0]["E4"],
            "Horas Extras 50%: 72:00 h / 12 x 30,00 = 180,00 ao mês\nO valor pago é 66,67% de 180,00\n"
            "Horas Extras 50%: 36:00 h / 12 x 50,00 = 150,00 ao mês\nO valor pago é 66,67% de 150,00");
  EXPECT_FALSE(footers[0].styles.contains("Etiqueta50")) << "two rates, and no one hour value";
  EXPECT_EQ(footers[1]["E8"], "110,00");
}

TEST_F(VacationAverages, HoursInHundredthsHoldForTheNotesToo) {
  WithOvertime();
  environment.globals["gHoraCent"] = "1";

  // The whole average of 150,00 is paid, so no second line about a share follows.
  EXPECT_THAT(Run().Lines(Section::Footer, {"E4"}),
              ElementsAre("Horas Extras 50%: 180,00 h / 12 x 10,00 = 150,00 ao mês"));
}

TEST_F(VacationAverages, WhoeverIsNoTeacherIgnoresTheTeacherDetail) {
  WithOvertime();
  EXPECT_THAT(Outline(Run({"pDetalharEventosProfessores=2"})), ElementsAre("101=150,00"));
}

TEST_F(VacationAverages, AZeroWorkloadGivesAnHourValueOfZero) {
  WithOvertime();
  // The hour value is the salary divided by these monthly hours, so zero needs a result of its own
  // instead of a division.
  Sql("UPDATE ESCALA SET CARGAHORMENSAL = 0 WHERE CODIGOESCALA = 90");
  const Printout printout = Run();

  EXPECT_THAT(printout.Lines(Section::EmployeePay, {"R2"}), ElementsAre("0,00"));
  EXPECT_THAT(printout.Lines(Section::Footer, {"E1", "E2", "E3"}), ElementsAre("0,00|0,00|0,00"));
}

class VacationBreaks : public VacationAverages {
 protected:
  // Contract order, name order and unit order all differ here, so a printout shows which one was
  // applied. The part of a unit before the dot is its first level: 1.01 and 1.02 share level 1.
  // One month of overtime keeps each employee short.
  VacationBreaks() {
    WithOvertime({.contract = 1, .name = "Zélia", .establishment = 2}, 1);
    WithOvertime({.contract = 2, .name = "Bruno", .unit = "2.01"}, 1);
    WithOvertime({.contract = 3, .name = "Carla", .unit = "1.02"}, 1);
    WithOvertime({.contract = 4, .name = "Álvaro", .unit = "1.01"}, 1);
    WithOvertime({.contract = 5, .company = kOtherCompany}, 1);
  }
};

TEST_F(VacationBreaks, SortAndEndPagesAsAskedAndNumberThemByCompany) {
  // Without its vacation receipt contract 1 drops out, which leaves three employees in one
  // establishment and one in the other company.
  Sql("DELETE FROM RECIBOFERIAS WHERE CODIGOEMPRESA = 90 AND CODIGOFUNCCONTR = 1");
  const struct {
    const char* name;
    Texts params;
    const char* pages;
  } kCases[] = {
      {"a page for each employee", {}, "2@1 3@2 4@3 5@1"},
      {"by name", {"pOrdenar=1"}, "4@1 2@2 3@3 5@1"},
      {"by the query's order", {"poStep_1=1"}, "4@1 2@2 3@3 5@1"},
      {"a page for each unit", {"pQuebraFunc=0", "pQuebra=3", "pQuebraPagina=3"}, "4@1 3@2 2@3 5@1"},
      {"units cut to one level",
       {"pQuebraFunc=0", "pQuebra=3", "pQuebraPagina=3", "pNivelOrg=1"},
       "3@1 4@1 2@2 5@1"},
      {"only the first level ends a page",
       {"pQuebraFunc=0", "pQuebra=3", "pQuebraPagina=3", "pNivelOrg=2"},
       "4@1 3@1 2@2 5@1"},
  };
  // Each expected entry is contract@page. Álvaro sorts ahead of Bruno despite the accent, and
  // contract 5 is back on page 1 in every case because its company differs. Cut to one level,
  // units 1.01 and 1.02 become one group, so contracts 3 and 4 share a page.
  for (const auto& [name, params, pages] : kCases) EXPECT_EQ(Join(Pages(Run(params)), " "), pages) << name;
}

TEST_F(VacationBreaks, AnEstablishmentEndsThePageOnlyWhenAsked) {
  // Contracts 1 and 2 differ in establishment, and only the page-break parameter varies between
  // calls.
  const auto pages = [&](const char* pageBreak) {
    return Pages(Run({"pCodigoFuncContr=1,2", "pQuebraFunc=0", "pQuebra=2", pageBreak}));
  };
  EXPECT_THAT(pages("pQuebraPagina=1"), ElementsAre("2@1", "1@1"));
  EXPECT_THAT(pages("pQuebraPagina=3"), ElementsAre("2@1", "1@2"));
}

TEST_F(VacationBreaks, TheTitleNamesEachLevel) {
  // Each level stands on its own line, indented three spaces more than the one above. Level 0
  // names the full unit once, while level 2 also names its parent.
  const auto title = [&](const char* levels) {
    return Run({"pCodigoFuncContr=3", "pQuebra=3", levels}).Of(kPageHeaderSection).at(0)["RQUEBRA"];
  };
  EXPECT_EQ(title("pNivelOrg=0"), "\n   Filial: 1 - Matriz\n      Organograma: 1.02 - Pessoal");
  EXPECT_EQ(title("pNivelOrg=2"),
            "\n   Filial: 1 - Matriz\n      Organograma[1]: 1 - Escritório\n         Organograma[2]: 1.02 - "
            "Pessoal");
}

TEST_F(VacationBreaks, CancellingStopsAfterTheRowInHand) {
  // The second employee is still printed in full, contracts 3 to 5 are not, and the run ends as
  // failed.
  user.cancelAt = 2;
  const Printout printout = Run();

  EXPECT_EQ(printout.exit, ExitCode::Failed);
  EXPECT_THAT(Pages(printout), ElementsAre("1@1", "2@2"));
}

TEST_F(VacationAverages, TheFirstEmployeesSecondPageIsPageTwo) {
  const Employee ana = WithOvertime();
  // Three overtime events under three paid ones, with a second divisor added below, make the first
  // employee overflow a page.
  for (const int event : {kHorasExtras100, kAdicionalNoturno}) PayMonths(ana, kJanuary2024, 12, {event, 5});
  for (const int event : {kMediaHorasAbono, kMediaHorasAdiantamento13}) {
    PayInVacation(ana, kVacation, {event, 1});
  }
  AddException(6);
  WithOvertime({.contract = 2}, 1);
  const Printout printout = Run();

  // The first employee must fill at least two pages, or the numbering within one employee would go
  // untested.
  ASSERT_GT(printout.pages, 2);
  EXPECT_THAT(Pages(printout), ElementsAre("1@1", Format("2@%d", {printout.pages})));
}

TEST_F(VacationAverages, AFailureIsPostedWithItsStep) {
  WithOvertime();
  // The order matters because the drops add up. With the first table gone the run gets as far as
  // step 2.3, and with both gone it already stops at step 2. Dropped the other way round, step 2.3
  // would never be reached.
  for (const auto& [table, step] : {std::pair{"SINDEXCECAOMEDIADET", "2.3: "}, {"SINDEXCECAOMEDIA", "2: "}}) {
    Sql(Format("DROP TABLE %s", {table}));
    const Printout printout = Run();

    EXPECT_EQ(printout.exit, ExitCode::Failed);
    ASSERT_EQ(printout.messages.size(), 1);
    EXPECT_EQ(printout.messages[0].caption, "Erros");
    EXPECT_THAT(printout.messages[0].text, StartsWith(step));
  }
}

// With nobody hired, not even a page header is printed.
TEST_F(VacationAverages, AnEmptySelectionPrintsNothing) { EXPECT_THAT(Run().sections, IsEmpty()); }

TEST_F(VacationAverages, TheExamplesFullVacationsPayExactlyTheirAverages) {
  const Printout printout = PrintExample("VacationAveragesReport", {"pCodigoFuncContr=11,14,33"});

  EXPECT_EQ(printout.exit, ExitCode::Done) << printout.Said();
  const Texts notes = printout.Lines(Section::Footer, {"E4"});
  // Each() also holds for an empty list, so the count comes first.
  EXPECT_EQ(notes.size(), 4);
  // A note for a partial payment goes on with the share paid and ends in an amount. Ending in "ao
  // mês" means that the full average was paid.
  EXPECT_THAT(notes, ::testing::Each(::testing::EndsWith("ao mês")));
}

}  // namespace
}  // namespace folha::averages
