/*
 * Checks the form of the termination term: which numbered field each paid event enters, how the
 * caption is worded, how amounts are shared among periods, and how the form breaks into pages.
 * Most tests adjust the fixture's rows with Sql, store events with Pay, print with Form, and
 * compare cells read as "caption=amount". Pay is given the net value as an event of its own, and a
 * form that ends in ExitCode::Done agrees with it. Changes add up within a test, so data must be
 * in place before the Form call that reads it. The last test calls the calculation of filler lines
 * directly, without a fixture.
 */
#include <algorithm>

#include "plugins/termination_term/term_grid.h"
#include "tests/plugins/termination_term/term_fixture.h"

namespace folha::test {
namespace {

using namespace evento;
using host::ExitCode;
using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsSupersetOf;
using ::testing::Not;
using ::testing::StartsWith;

using TermItems = TermTest;

TEST_F(TermItems, EachEventEntersItsFieldWithItsCaption) {
  // The additional that started in 2025 replaces that of 2023, so the captions say 20% and 30%,
  // not 10%. A working day of 480 minutes turns the 720 minutes of absence into the 1,5 days in
  // the caption of field 50.
  Sql(R"(DELETE FROM FUNCADICIONAL WHERE CODIGOFUNCCONTR = 1;
         INSERT INTO FUNCADICIONAL VALUES (1, 1, '2023-01-10', 10, 0), (1, 1, '2025-01-01', 20, 30);
         UPDATE ESCALA SET CARGAHORDIARIA = 480;)");
  AddEvent(700, "Atrasos", tipo_evento::kDesconto, 10002);
  // Several cells combine or convert what is paid here. Field 50 is 2000 less the 50 of late
  // arrivals, and field 63 is 2500 plus the average of 100. Minutes become hours: 870 is 14:30 and
  // 630 is 10:30. The FGTS enters no cell and no total.
  Pay({{kSaldoSalario, 2000},
       {700, 50},
       {kInsalubridade, 300},
       {kPericulosidade, 600},
       {kAdicionalNoturno, 40, 870},
       {kHorasExtras100, 80, 180},
       {kHorasExtras50, 210, 630},
       {k13Proporcional, 2500, 10},
       {kMediaHoras13, 100},
       {kFeriasProporcionais, 2250},
       {kAvisoIndenizado, 3600},
       {kInsuficienciaSaldo, 7},
       {kFaltas, 150, 720},
       {kInss, 200},
       {kInss13, 190},
       {kIrrfLucros, 15},
       {kFgts, 160},
       {kLiquido, 11082}});

  const Printout form = Form(kTrct, {"pExibir=1"});

  EXPECT_EQ(form.exit, ExitCode::Done) << form.Said();
  EXPECT_THAT(
      Cells(form),
      ElementsAre(
          "50 Saldo de 20/dias Salário (líquido de 1,5/faltas acrescidas do DSR)=1.950,00",
          "53 Adic. de Insalubridade 20,00%=300,00", "54 Adic. de Periculosidade 30,00%=600,00",
          "55 Adicional Noturno 14:30 horas=40,00", "56.1 Horas-Extras 10:30 horas 50%=210,00",
          "56.2 Horas-Extras 03:00 horas 100%=80,00", "63 13º Salário Proporcional 10/12 avos=2.600,00",
          "65 Férias Proporcionais - 9/12 avos=2.250,00", "69 Aviso-Prévio Indenizado - 36 dias=3.600,00",
          "112.1 Previdência Social=200,00", "112.2 Previdência Social - S/13º Salário=190,00",
          "114.1 IRRF=0,00", "114.2 IRRF - S/13º Salário=0,00",
          "114.3 IRRF - S/Participação nos Lucros=15,00", "115 Outros Descontos - Faltas=150,00"));
  // The 7,00 of insufficient balance goes to field 99, beside the totals, and still counts as an
  // earning: the cells add up to 11.630,00 and the gross total to 11.637,00. Less 555,00 of
  // deductions, that is the 11082 paid as the net value.
  EXPECT_THAT(form.Lines(kTotal, {"C2", "C5", "C3", "C6"}),
              ElementsAre("99 Ajuste do Saldo Devedor|7,00|TOTAL BRUTO|11.637,00", "||TOTAL DEDUÇÕES|555,00",
                          "||VALOR LÍQUIDO|11.082,00"));
}

TEST_F(TermItems, OptionsChangeHowCellsAreWorded) {
  Sql(R"(INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, TIPOEVENTO, REFEREVENTO, VALORCALCULO,
                             CODIGOEVENTOHOMOLOGNET)
         VALUES (701, 'Extras de Sábado', 1, 1, 50, 30056), (702, 'Prêmio', 1, 3, 0, 500);)");
  // Event 701 is also overtime at 50%, so it joins field 56: 90 and 60 minutes make 02:30, and 30
  // and 20 make 50,00. The net value of 610 is 620 of earnings less the 10 of absences.
  Pay({{kHorasExtras50, 30, 90},
       {701, 20, 60},
       {kFeriasEmDobro, 400},
       {kAbono, 100, 2.5},
       {702, 70, 12.5},
       {kFaltas, 10, 90},
       {kLiquido, 610}});
  const struct {
    Texts params;
    // Each case names the cells that its option touches, as the check allows others. Split
    // overtime in hundredths turns 90 minutes into 01,50. With references listed, 2.5 reads as
    // days, 12.5 as a percentage and 90 as 001:30 hours, according to the event. pListarZerados
    // empties the amount of field 62, which otherwise reads 0,00.
    Texts cells;
  } kCases[] = {
      {{},
       {"56 Horas-Extras 02:30 horas 50%=50,00", "67 Férias Vencidas (Reflexo/Dobra)=400,00",
        "95.2 Outras Verbas - Prêmio=70,00", "62 Salário-Família=0,00"}},
      {{"pSepararEvHorasExtras=1", "pImprHoraCentes=1"},
       {"56.1 Horas-Extras 01,50 horas 50%=30,00", "56.2 Horas-Extras 01,00 horas 50%=20,00"}},
      {{"pSepararEv64_66_67=1"}, {"67 Férias Vencidas (Reflexo/Dobra) - Férias em Dobro com 1/3=400,00"}},
      {{"pListarReferenciaEventos95And115=1"},
       {"95.1 Outras Verbas - 2,50 Dias - Abono Pecuniário=100,00",
        "95.2 Outras Verbas - 12,50% - Prêmio=70,00", "115 Outros Descontos - 001:30 Hs - Faltas=10,00"}},
      {{"pListarZerados=1"}, {"62 Salário-Família="}},
  };
  for (const auto& [params, cells] : kCases) {
    const Printout form = Form(kTrct, params);
    EXPECT_THAT(Cells(form), IsSupersetOf(cells)) << Join(params, " ");
    EXPECT_THAT(Cells(form), Not(Contains(StartsWith("61 ")))) << Join(params, " ");
  }
}

TEST_F(TermItems, NightPremiumByPercentageAndTwelfthsFromTheEvent) {
  // With REFEREVENTO at 3 the reference of the night premium is a percentage, so 22.5 prints as
  // 22,5% and not as a time. With no twelfths in RESCISAO, the 7 of the event's own reference is
  // used.
  Sql(R"(UPDATE EVENTO SET REFEREVENTO = 3 WHERE CODIGOEVENTO = 12;
         UPDATE RESCISAO SET AVOS13PROP = 0 WHERE CODIGOFUNCCONTR = 1;)");
  Pay({{kAdicionalNoturno, 450, 22.5}, {k13Proporcional, 1750, 7}, {kLiquido, 2200}});

  EXPECT_THAT(Cells(Form(kTrct)), IsSupersetOf({"55 Adicional Noturno 22,5%=450,00",
                                                "63 13º Salário Proporcional 7/12 avos=1.750,00"}));
}

TEST_F(TermItems, OverdueVacationsAreShownByPeriod) {
  AddOverdueVacation(2023, kFeriasVencidas, 3000);
  AddOverdueVacation(2024, kFeriasVencidas, 3000);
  AddOverdueVacation(2024, kMediaHorasFeriasVencidas, 120);
  // The payment gives one sum of 6000 for both periods; the receipts decide how much belongs to
  // each. The averages of 120 are in the 2024 receipt, so they raise field 66.2 to 3.120,00 and
  // leave 66.1 alone.
  Pay({{kFeriasVencidas, 6000}, {kMediaHorasFeriasVencidas, 120}, {kLiquido, 6120}});

  EXPECT_THAT(Cells(Form(kTrct)),
              IsSupersetOf({"66.1 Férias Vencidas - Per. Aquis. 10/01/2023 à 09/01/2024 12/12=3.000,00",
                            "66.2 Férias Vencidas - Per. Aquis. 10/01/2024 à 09/01/2025 12/12=3.120,00"}));
  // Separated, the averages leave the vacation's cell for one of their own, which repeats the
  // period's dates.
  EXPECT_THAT(Cells(Form(kTrct, {"pSepararEv64_66_67=1"})),
              Contains("66.3 Férias Vencidas - Média de Horas Férias Vencidas Per. Aquis. 10/01/2024 à "
                       "09/01/2025 12/12=120,00"));
}

TEST_F(TermItems, AnOverdueEventThatNoReceiptHoldsJoinsTheLatestPeriodOnce) {
  // The receipt holds 3.000,00 and 120,00; the termination pays those and 512,34 of averages of commissions
  // besides: field 66 is 3.632,34, and so is the net value.
  AddOverdueVacation(2024, kFeriasVencidas, 3000);
  AddOverdueVacation(2024, kMediaHorasFeriasVencidas, 120);
  Pay({{kFeriasVencidas, 3000},
       {kMediaHorasFeriasVencidas, 120},
       {kMediaValorFeriasVencidas, 512.34},
       {kLiquido, 3632.34}});
  Simulate({2025, 10, 20});

  // The term and both simulated reports must agree on the cell and the totals. Counting the
  // averages without a receipt twice, or dropping them, would move the field away from the net
  // value.
  for (const std::string& report : {kTrct, kSimulatedProcess, kSimulated}) {
    const Printout form = Form(report);
    EXPECT_EQ(form.exit, ExitCode::Done) << report << ": " << form.Said();
    EXPECT_THAT(Cells(form, report),
                Contains("66 Férias Vencidas - Per. Aquis. 10/01/2024 à 09/01/2025 12/12=3.632,34"))
        << report;
    EXPECT_THAT(Totals(form, report), ElementsAre("3.632,34", "0,00", "3.632,34")) << report;
  }
  // Separated by event, the 512,34 has its own cell and still bears the dates of the latest
  // period, though no receipt ties it to one.
  EXPECT_THAT(
      Cells(Form(kTrct, {"pSepararEv64_66_67=1"})),
      IsSupersetOf({"66.1 Férias Vencidas - Férias Vencidas Per. Aquis. 10/01/2024 à 09/01/2025 "
                    "12/12=3.000,00",
                    "66.2 Férias Vencidas - Média de Horas Férias Vencidas Per. Aquis. 10/01/2024 à "
                    "09/01/2025 12/12=120,00",
                    "66.3 Férias Vencidas - Média de Comissões Férias Vencidas Per. Aquis. 10/01/2024 "
                    "à 09/01/2025 12/12=512,34"}));
}

TEST_F(TermItems, APeriodsTwelfthsFollowTheLawWhereTheUnionDoesNotSay) {
  // Five whole months, and ten days of a sixth.
  Sql("UPDATE PERIODOAQUIS SET DATAFINAL = '2024-06-19' WHERE CODIGOFUNCCONTR = 1 AND DATAINICIAL = "
      "'2024-01-10'");
  AddOverdueVacation(2024, kFeriasVencidas, 1250);
  Pay({{kFeriasVencidas, 1250}, {kLiquido, 1250}});

  const struct {
    const char* name;
    const char* agreement;
    const char* twelfths;
  } kCases[] = {
      {"the union's days", "UPDATE SINDCONVENCAO SET DIASAVOFERIAS = 10", "6/12"},
      {"an agreement silent on the days", "UPDATE SINDCONVENCAO SET DIASAVOFERIAS = NULL", "5/12"},
      {"no agreement", "DELETE FROM SINDCONVENCAO", "5/12"},
  };
  for (const auto& [name, agreement, twelfths] : kCases) {
    Sql(agreement);
    EXPECT_THAT(
        Cells(Form(kTrct)),
        Contains(Format("66 Férias Vencidas - Per. Aquis. 10/01/2024 à 19/06/2024 %s=1.250,00", {twelfths})))
        << name;
  }
}

TEST_F(TermItems, ComplementIsSharedAmongThePeriodsToTheCent) {
  // Marks the termination as a complement, which pays 100,01 although the receipts hold 3.000,00
  // each. The receipts thus serve as weights, and equal ones give each period 50,005 before
  // rounding.
  Sql("UPDATE RESCISAO SET TIPORESCISAO = 2 WHERE CODIGOFUNCCONTR = 1");
  AddOverdueVacation(2023, kFeriasVencidas, 3000);
  AddOverdueVacation(2024, kFeriasVencidas, 3000);
  Pay({{kFeriasVencidas, 100.01}, {kLiquido, 100.01}});

  // Both halves round up to 50,01, and the latest period gives the extra cent back.
  const Printout form = Form(kTrct);
  EXPECT_THAT(Cells(form),
              IsSupersetOf({"66.1 Férias Vencidas - Per. Aquis. 10/01/2023 à 09/01/2024 12/12=50,01",
                            "66.2 Férias Vencidas - Per. Aquis. 10/01/2024 à 09/01/2025 12/12=50,00"}));
  // The cells must add up to the net value paid: two halves of 50,01 would make 100,02 and
  // disagree with it.
  EXPECT_EQ(form.exit, ExitCode::Done) << form.Said();
}

TEST_F(TermItems, AgreementDifferencesHaveItemsOfTheirOwnAndTheNetValueOfTheirPayroll) {
  // Payroll 70 groups 71, 72 and 73. The salary differences of two months, 150 + 150, become one
  // item of 300,00. The 24 of event 950 stays out of the totals, and the 100 under payroll 73 is
  // the complement's own amount, already shown as Abono Pecuniário.
  Sql(R"(
      INSERT INTO SINDDISSIDIO VALUES (70, 1, 3);
      INSERT INTO SINDDISSIDIOEMPRESA VALUES (1, 70);
      INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA,
                                  DATAFINALFOLHA, DATAPGTO, CODIGOPERCALCULOAGRUPADOR)
      VALUES (1, 70, 9, '2025-10-01', '2025-10-01', '2025-10-31', '2025-10-31', NULL),
             (1, 71, 5, '2025-08-01', '2025-08-01', '2025-08-31', '2025-10-31', 70),
             (1, 72, 5, '2025-09-01', '2025-09-01', '2025-09-30', '2025-10-31', 70),
             (1, 73, 7, '2025-10-01', '2025-10-01', '2025-10-31', '2025-10-31', 70);
      INSERT INTO SINDDISSIDIOCALCULOPARCDET (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOSINDDISSIDIOEMP,
                                              CODIGOPERCALCULO, COMPLEMENTAR, CODIGOEVENTO, VALOREVENTO)
      VALUES (1, 1, 70, 71, NULL, 1, 150), (1, 1, 70, 72, NULL, 1, 150), (1, 1, 70, 72, NULL, 900, 27),
             (1, 1, 70, 72, NULL, 950, 24), (1, 1, 70, 73, 1, 200, 100);
      INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO)
      VALUES (1, 1, 73, 5020, 373);
      UPDATE RESCISAO SET CODIGOSINDDISSIDIOEMP = 70 WHERE CODIGOFUNCCONTR = 1;)");
  Pay({{kAbono, 100}, {kLiquido, 100}});

  const Printout form = Form(kTrct, {"pTermoQuitacao=1"});

  EXPECT_EQ(form.exit, ExitCode::Done) << form.Said();
  EXPECT_THAT(Cells(form), IsSupersetOf({"95 Diferença Outras Verbas - Abono Pecuniário=100,00",
                                         "95 Diferença Convenção Coletiva - Salário=300,00",
                                         "115 Diferença Convenção Coletiva - INSS=27,00"}));
  // 100 + 300 less 27 is 373, the value stored for payroll 73. The form takes its net value from
  // there and not from the 100 that Pay stored for the termination.
  EXPECT_THAT(Totals(form), ElementsAre("400,00", "27,00", "373,00"));
  EXPECT_THAT(form.Lines(kLine, {"Step_1.Liquido"}, "nPylRRTermoQuitacao"), ElementsAre("373,00"));
  // A blank form lists them too, for their amounts to be filled in by hand.
  const Printout blank = Form(kTrct, {"pListarEmBranco=1"});
  EXPECT_THAT(Cells(blank), IsSupersetOf({"95 Diferença Convenção Coletiva - Salário=",
                                          "115 Diferença Convenção Coletiva - INSS="}));
  EXPECT_THAT(Totals(blank), ElementsAre("", "", ""));

  // The complement books the IRRF of the differences under the IRRF, which has a field of its own: the field
  // shows it, and the differences do not again. 400,00 less 27,00 and 7,00 is the payroll's 366,00.
  Sql(R"(INSERT INTO SINDDISSIDIOCALCULOPARCDET (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOSINDDISSIDIOEMP,
                                                 CODIGOPERCALCULO, COMPLEMENTAR, CODIGOEVENTO, VALOREVENTO)
         VALUES (1, 1, 70, 72, NULL, 910, 7);
         UPDATE CALCULOEVENTO SET VALOREVENTO = 366 WHERE CODIGOPERCALCULO = 73 AND CODIGOEVENTO = 5020;)");
  // The expected totals hold because this call replaces the events of the first Pay: otherwise the
  // allowance would count twice and the earnings would be 500,00.
  Pay({{kAbono, 100}, {kIrrf, 7}, {kLiquido, 93}});
  const Printout own = Form(kTrct);
  EXPECT_EQ(own.exit, ExitCode::Done) << own.Said();
  EXPECT_THAT(Cells(own), IsSupersetOf({"114.1 IRRF=7,00", "115 Diferença Convenção Coletiva - INSS=27,00"}));
  EXPECT_THAT(Cells(own), Not(Contains(HasSubstr("Coletiva - IRRF"))));
  // The IRRF of 7 is stored both in the differences and in the termination but is deducted once,
  // so the deductions are 27 + 7 = 34 and not 41.
  EXPECT_THAT(Totals(own), ElementsAre("400,00", "34,00", "366,00"));
}

TEST_F(TermItems, BlankFormListsEveryFieldAndRunsOnToASecondPage) {
  // A worker without a mother's name brings no message on a blank form, even with the log switched
  // on; the empty Said() below checks that.
  Sql("UPDATE FUNCPESSOA SET NOMEMAE = NULL WHERE CODIGOFUNCPESSOA = 1");

  const Printout form = Form(kTrct, {"pListarEmBranco=1", "pExibir=1", "pGerarLog=1"});

  // Fields 50 to 98 and 100 to 116, and the second cells of 112 and 114.
  EXPECT_EQ(Cells(form).size(), 49u + 17u + 2u);
  EXPECT_THAT(Cells(form), Each(EndsWith("=")));
  EXPECT_THAT(Cells(form),
              IsSupersetOf({"50 Saldo de ___/dias Salário (líquido de  ___/faltas acrescidas do DSR)=",
                            "61 Multa Art. 479/CLT=", "114.2 IRRF - S/13º Salário="}));
  EXPECT_THAT(Totals(form), ElementsAre("", "", ""));
  EXPECT_EQ(form.exit, ExitCode::Done) << "a form without amounts has no net value to disagree with";
  EXPECT_EQ(form.Said(), "");
  EXPECT_EQ(form.pages, 2);
  const std::vector<int> sequence = form.Sequence();
  // The second page opens its continued block with the block's header, so the cells there are not
  // left without a heading.
  EXPECT_EQ(*++std::ranges::find(sequence, kContinuation), kBlockHeader);
  EXPECT_THAT(user.opened, ::testing::IsEmpty());
}

TEST_F(TermItems, ATotalGoesOverWithTheLastLineOfItsBlock) {
  std::vector<Paid> paid{{kSaldoSalario, 2000}};
  // All the prizes belong to field 95, and each has an event code of its own so that it takes a
  // cell of its own.
  for (int code = 3001; code <= 3090; ++code) {
    AddEvent(code, Format("Prêmio %d", {code}), tipo_evento::kProvento, 30095);
    paid.push_back({code, 1});
  }
  // Each further prize adds a cell, and a line every third one, until the totals meet the foot of the page.
  for (std::size_t count = 40; count <= paid.size(); count += 3) {
    Pay({paid.begin(), paid.begin() + static_cast<std::ptrdiff_t>(count)});
    const Printout form = Form(kTrct, {"pExibir=1"});
    for (auto record = form.sections.begin(); record != form.sections.end(); ++record) {
      if (!record->Is(kTotal)) continue;
      // What the total closes: the block's last line, or the total before it, past any page's headings.
      auto closed = std::prev(record);
      // Headings that a page break puts between the two records are skipped, so a total alone at
      // the top of a new page is compared with the line left on the page before, and fails.
      while (closed->Is(kContinuation) || closed->Is(kBlockHeader) || closed->Is(kPageHeaderSection))
        --closed;
      EXPECT_EQ(closed->page, record->page) << count << " prizes: " << (*record)["C3"];
    }
  }
}

TEST_F(TermItems, EachLayoutFitsOnePage) {
  // With the mandatory fields there are 20 cells of earnings and 8 of deductions.
  const struct {
    std::string layout;
    std::size_t lines;
    std::size_t signatures;
    Alignment title;
  } kCases[] = {{"1", 1 + 2, 1, Alignment::Center},
                {"2", 7 + 3, 1, Alignment::Center},
                {"3", 14, 1, Alignment::Left},
                {"4", 14, 0, Alignment::Left}};
  for (const auto& [layout, lines, signatures, title] : kCases) {
    SCOPED_TRACE("layout " + layout);
    const Printout form = Form(kTrct, {"pExibir=" + layout});
    EXPECT_EQ(form.pages, 1);
    EXPECT_EQ(form.Of(kLine).size(), lines);
    EXPECT_EQ(form.Of(kSignatures).size(), signatures);
    EXPECT_EQ(form.Of(kHead).at(0).styles.at("EtiCabecalho").alignment, title);
  }
}

// The blocks aim at 10 lines of earnings and 4 of deductions: 3 and 2 used leave 7 and 2 to fill.
// Lines beyond one target come out of the other block's fillers, so 11 and 2 leave 0 and 1, and 6
// and 6 leave 2 and 0. That keeps the form at 14 lines while there are fillers to give up; 13 and
// 2 need three from a block that has two, and the result stops at zero instead of going negative.
TEST(FillerLines, ABlockThatOverflowsBorrowsFromTheOther) {
  const struct {
    term::BlockLines used;
    term::BlockLines fillers;
  } kCases[] = {{{3, 2}, {7, 2}}, {{11, 2}, {0, 1}}, {{13, 2}, {0, 0}}, {{6, 6}, {2, 0}}, {{11, 5}, {0, 0}}};
  for (const auto& [used, fillers] : kCases) {
    EXPECT_EQ(term::CalcularLinhasEmBranco(used), fillers) << used.earnings << " and " << used.deductions;
  }
}

}  // namespace
}  // namespace folha::test
