/*
 * Prints the pay envelope report from database rows that the tests prepare, and checks the
 * sections, messages, exit code and settlement entries that come out. Most tests add payroll with
 * Pay, Sql or InsertRows, print, and compare the records of the Printout. Option parsing and the
 * order of apportioned envelopes are tested as plain functions, without a print. The
 * SplitEnvelopes tests print one request whole and divided into documents, and require the same
 * sheets from both. Within a test, changed rows and settings stay in force for later prints, so
 * the order of steps matters.
 */
#include <algorithm>
#include <set>

#include "platform/core/number.h"
#include "plugins/pay_envelope/apportionment.h"
#include "plugins/pay_envelope/options.h"
#include "tests/plugins/pay_envelope/envelope_fixture.h"

namespace folha::test {
namespace {

using EnvelopeRun = EnvelopeTest;

TEST_F(EnvelopeRun, ExamplePrintsTheSameWhenTotalledFirst) {
  const Printout printout = PrintExample(kReport);

  EXPECT_EQ(printout.exit, ExitCode::Done) << printout.Said();
  // More than one page, so that the comparison below also covers what happens at a page break.
  EXPECT_GT(printout.pages, 1);
  EXPECT_EQ(PrintExample(kReport, {"pTotalizarAntes=1"}).sections, printout.sections);
}

/// Each envelope's totals are the sums of its lines, and its earnings less its deductions are its net. In two
/// columns the cells come in pairs, an earning's and a deduction's, each with its amount in R3.
void ExpectLinesAddUp(const Printout& printout, const Texts& params, bool twoColumns) {
  // The sums run across records, and only a filled Totals section closes them. A sheet that
  // continues on another has a blank R0 in its totals, so its lines are carried over to the sheet
  // that shows the sums.
  double earnings = 0;
  double deductions = 0;
  int cell = 0;
  for (const SectionRecord& record : printout.sections) {
    // Restarts the pairing without touching the sums: the first cell after a header is an earning,
    // so an odd number of cells before it must not shift the columns.
    if (record.Is(Section::EmployeeHeader)) cell = 0;
    if (record.Is(Section::EventLine) && twoColumns) {
      (cell++ % 2 == 0 ? earnings : deductions) += StrToFloatDef(record["R3"]);
    } else if (record.Is(Section::EventLine)) {
      earnings += StrToFloatDef(record["R1"]);
      deductions += StrToFloatDef(record["R2"]);
    } else if (record.Is(Section::Totals) && !IsBlank(record["R0"])) {
      cell = 0;
      // Formatted text is compared instead of doubles, so the tiny binary error of adding many
      // amounts does not fail the test, while a difference of one cent does.
      EXPECT_THAT(
          (Texts{record["R0"], record["R1"], record["R2"]}),
          ElementsAre(FormatMoney(earnings), FormatMoney(deductions), FormatMoney(earnings - deductions)))
          << Join(params, " ") << " page " << record.page;
      earnings = deductions = 0;
    }
  }
}

// In reais and in two other currencies, in one column and in two: a converted envelope's lines are converted
// together, so they too add up to its totals, to the cent.
TEST_F(EnvelopeRun, LinesOfEverySampleEnvelopeAddUpToItsTotals) {
  // Five periods, three options, two layouts and three currencies make 90 prints. The parameters
  // go along into the helper because its failure message is the only way to tell which print was
  // wrong.
  for (const std::string period : {"202507", "202508", "202509", "12202509", "20202509"}) {
    for (const std::string option : {"pProfessor=0", "pProfessor=2", "pQuebraRateio=1"}) {
      for (const bool twoColumns : {false, true}) {
        for (const std::string currency : {"pMoeda=0", "pMoeda=1", "pMoeda=10"}) {
          const Texts params{"pCodigoPerCalculo=" + period, option,
                             Format("pSepProvDesc=%d", {twoColumns ? 1 : 0}), currency};
          ExpectLinesAddUp(PrintExample(kReport, params), params, twoColumns);
        }
      }
    }
  }
}

TEST_F(EnvelopeRun, OptionsChooseWhoGetsHowManyEnvelopes) {
  // Contract 1 has a net of 10, contract 2 a net of zero and contract 3 no items at all. Contracts
  // 4 and 5 have a net but lose their envelope mark below, and 5 is also dismissed on the last day
  // of October.
  Pay(1, {Total(evento::kLiquido, 10)});
  Pay(2, {Total(evento::kLiquido, 0)});
  Pay(3, {});
  Pay(4, {Total(evento::kLiquido, 10)});
  Pay(5, {Total(evento::kLiquido, 10)});
  Sql(R"(UPDATE FUNCCONTRATO SET EMITEENVEL = 0 WHERE CODIGOFUNCCONTR IN (4, 5);
         UPDATE FUNCCONTRATO SET DATADEM = '2025-10-31' WHERE CODIGOFUNCCONTR = 5;
         UPDATE FUNCPESSOA SET NOMEFUNC = 'Bruno';
         UPDATE FUNCPESSOA SET NOMEFUNC = 'Álvaro' WHERE CODIGOFUNCPESSOA = 3)");

  // By default the marked contracts 1, 2 and 3 print. pConsidera=2 adds both unmarked ones, and 3
  // adds only contract 4, which is not dismissed. Without zero nets only contract 1 is left, so
  // having no net counts like a net of zero. A copy count of -1 acts as one copy. By name, Álvaro
  // of contract 3 comes before the two Brunos, so the accent must not push him behind B.
  const std::pair<std::string, std::string> cases[] = {
      {"pConsidera=1", "1 2 3"}, {"pConsidera=2", "1 2 3 4 5"},    {"pConsidera=3", "1 2 3 4"},
      {"pListarLiquido=0", "1"}, {"pQuantCopia=2", "1 1 2 2 3 3"}, {"pQuantCopia=-1", "1 2 3"},
      {"oStep_1=1", "3 1 2"},    {"pCodigoFuncContr=9", ""},
  };
  // A selection that finds nobody, as with contract 9, still ends as Done and not as a failure.
  for (const auto& [param, contracts] : cases) {
    const Printout printout = PrintOctober({param});
    EXPECT_EQ(Join(Contracts(printout), " "), contracts) << param;
    EXPECT_EQ(printout.exit, ExitCode::Done) << printout.Said();
  }

  // Set after the loop because it would cut short the prints above as well. Contract 2 still gets
  // both of its copies and contract 3 gets none, so a cancelled run does not stop between the
  // copies of one envelope.
  user.cancelAt = 2;
  EXPECT_THAT(Contracts(PrintOctober({"pQuantCopia=2"})), ElementsAre("1", "1", "2", "2"));
}

/// A definition of just these parameters, with these values.
envelope::Options OptionsOf(std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
  std::vector<ParamDefinition> definitions;
  // Only the names go into the definitions, and the values follow through SetValues. A parameter
  // that the caller does not list is therefore absent from the definition, which is not the same
  // as present and blank.
  for (const auto& [name, text] : values) definitions.push_back({.name = std::string(name)});
  TnpqPowerParam params(definitions);
  params.SetValues(values);
  return envelope::LerParametros(params);
}

// The first half reads a definition with two parameters, so the other options must come from their
// defaults. The second half gives values that are out of range or depend on one another.
TEST(EnvelopeOptions, ParametersThatTheDefinitionLacksTakeTheirDefaults) {
  using namespace envelope;
  const Options bare = OptionsOf({{"pCab", "0"}, {"pQual", "0"}});
  EXPECT_EQ(bare.recipients, Recipients::Marked);
  EXPECT_TRUE(bare.printZeroNet && bare.vacationEvents && bare.sicknessAid && bare.birthday);
  EXPECT_TRUE(bare.bankAccount && bare.cutLine && bare.employerShareAsEarning);
  EXPECT_FALSE(bare.twoColumns || bare.totalFirst || bare.byTaker || bare.alimony || bare.inssMemory ||
               bare.teacherIndexes || bare.logo || bare.takerNames || bare.separateObservations);
  EXPECT_EQ(bare.rows, 15);
  EXPECT_EQ(bare.copies, 1);
  EXPECT_EQ(bare.takerOrder, 1);
  EXPECT_EQ(bare.backSide, BackSide::None);
  EXPECT_EQ(bare.plan, PlanDetail::None);
  EXPECT_EQ(bare.days, DaysRule::Never);

  // A copy count of 0 becomes 1, and a back side of 7 becomes None. pListarLiquido=2 turns zero
  // nets off, although leaving the parameter out turns them on. The INSS memory is asked for with
  // 1 but gives way to pQuebraRateio=1.
  const Options odd = OptionsOf({{"pCab", "1"},
                                 {"pListarCab", "2"},
                                 {"pQual", "1"},
                                 {"pQuantCopia", "0"},
                                 {"pImprFrenteVerso", "7"},
                                 {"pPlanoSaude", "1"},
                                 {"pListarLiquido", "2"},
                                 {"pQuebraRateio", "1"},
                                 {"pDetalharMemoriaCalcINSS", "1"}});
  EXPECT_EQ(odd.companyHeader, CompanyHeader::Emptied);
  EXPECT_TRUE(odd.messageUnderBases);
  EXPECT_EQ(odd.copies, 1);
  EXPECT_EQ(odd.backSide, BackSide::None);
  EXPECT_EQ(odd.plan, PlanDetail::None) << "a total alone is no detail";
  EXPECT_FALSE(odd.printZeroNet);
  EXPECT_FALSE(odd.inssMemory) << "a service taker's share has no calculation memory";

  // Text that is no number is an error and does not fall back to the default, unlike a number out
  // of range.
  EXPECT_THROW(OptionsOf({{"pCab", "1"}, {"pQual", "sim"}}), EConvertError);
}

TEST_F(EnvelopeRun, PrintingSettlesTheEstablishmentsDuty) {
  Pay(1, Earnings(1));
  // The form is opened here instead of calling PrintOctober because the settlement entries are
  // read from the module itself, once Print has run.
  const auto module = OpenForm(kReport, {Format("pCodigoPerCalculo=%d", {kPeriod})});
  module->Print();

  EXPECT_THAT(module->Baixas(),
              ElementsAre(::testing::FieldsAre("EnvelopeReport", 1, 1, 0, 0, Date(2025, 11, 5),
                                               Date(2025, 10, 1), Date(2025, 10, 1))));
}

TEST_F(EnvelopeRun, PayrollOfAgreementDifferencesIsRefused) {
  Pay(1, Earnings(1));
  SetCalculationType(tipo_calculo::kComplementar);
  // First shows that a complementary payroll prints as such, so the refusal below can only come
  // from the agreement code that is set in between.
  EXPECT_THAT(Contracts(PrintOctober()), ElementsAre("1"));

  Sql("UPDATE PERIODOCALCULO SET CODIGOSINDDISSIDIOEMP = 1");
  const Printout printout = PrintOctober();
  EXPECT_THAT(printout.sections, IsEmpty());
  EXPECT_THAT(printout.Said(), HasSubstr("Folha Complementar de Dissídio deve ser gerado exclusivamente"));
}

TEST_F(EnvelopeRun, AnotherCompanyIsPrintedInItsOwnPeriodOfThatPayroll) {
  // Company 2 now knows its August by the code 77, while the requests below name it by 202508, the
  // code of the active company 1. Contract 10 is found only if that code is translated for company
  // 2.
  Renumber(2, 202508, 77);
  const Texts august{"pEmpresaAtiva=1", "pCodigoPerCalculo=202508", "pCodigoFuncContr=1,10"};
  // Works on a copy of the August parameters, so the company of the first call does not remain in
  // the second, which selects by group.
  const auto with = [&](const std::string& param) {
    Texts params = august;
    params.push_back(param);
    return Contracts(Print(kReport, params));
  };

  EXPECT_THAT(with("pCodigoEmpresa=2"), ElementsAre("10"));
  EXPECT_THAT(with("pCodigoGrupoProc=1"), ElementsAre("1", "10"));
}

TEST_F(EnvelopeRun, EachPayslipIsConvertedByTheQuotationOfItsOwnDay) {
  // Company 2 pays August five days after company 1; the dollar doubles in between.
  Renumber(2, 202508, 77);
  Sql(R"(UPDATE PERIODOCALCULO SET DATAPGTO = '2025-09-10' WHERE CODIGOEMPRESA = 2 AND CODIGOPERCALCULO = 77;
         UPDATE COTACAO SET VALORCOTACAO = 2 WHERE CODIGOMOEDA = 1 AND DATACOTACAO = '2025-09-05';
         UPDATE COTACAO SET VALORCOTACAO = 4 WHERE CODIGOMOEDA = 1 AND DATACOTACAO = '2025-09-10')");
  const Printout printout =
      Print(kReport, {"pEmpresaAtiva=1", "pCodigoGrupoProc=1", "pCodigoPerCalculo=202508",
                      "pCodigoFuncContr=1,10", "pMoeda=1", "pDiaConver=2"});

  // The salaries of 3.000,00 and 3.680,00, each at its own company's payment day.
  EXPECT_THAT(Contracts(printout), ElementsAre("1", "10"));
  // 3.000,00 / 2 = 1.500,00 at the quotation of 5 September, and 3.680,00 / 4 = 920,00 at that of
  // 10 September. If the first quotation were kept for the whole run, contract 10 would show
  // 1.840,00.
  EXPECT_THAT(EventLines(printout), ::testing::Contains(HasSubstr("|1.500,00|")));
  EXPECT_THAT(EventLines(printout), ::testing::Contains(HasSubstr("|920,00|")));
}

TEST_F(EnvelopeRun, TeacherKeepsTheLessonTypesWhenAnotherCompanyComesFirst) {
  Renumber(2, 202508, 77);
  // The name A puts company 2 first in this order, so contract 10 is printed before the teacher of
  // contract 5. The lesson types must still be there when the run moves on to company 1.
  Sql("UPDATE EMPRESA SET NOMEEMPRESA = 'A' WHERE CODIGOEMPRESA = 2");
  const Printout printout =
      Print(kReport, {"pCodigoPerCalculo=202508", "pCodigoFuncContr=5,10", "oStep_1=3", "pProfessor=2"});

  EXPECT_THAT(Contracts(printout), ElementsAre("10", "5"));
  EXPECT_THAT(EventLines(printout), ::testing::Contains("|Cursos Livres (Valor Hora : 42,00) -|||"));
}

TEST_F(EnvelopeRun, FormKeepsDependentParametersInStep) {
  const auto module = OpenForm(kReport, {"pCodigoEmpresa=1"});
  TnpqPowerParam& form = module->GetParams();

  // Each dependent parameter is checked in both directions, since a form that only enables it
  // would pass the first half.
  for (const auto& [chosen, dependent] :
       {std::pair{"pQuebraRateio", "pOrdemRateio"}, {"pProfessor", "pDemonstrarRefProfessor"}}) {
    TypeParam(form, chosen, "1");
    EXPECT_TRUE(form.Param(dependent).Enabled());
    TypeParam(form, chosen, "0");
    EXPECT_FALSE(form.Param(dependent).Enabled());
  }
  // Group and company exclude each other: choosing the group clears the company typed before, and
  // a company typed while the group stands is refused.
  TypeParam(form, "pCodigoGrupoProc", "1");
  EXPECT_TRUE(form.Param("pCodigoEmpresa").IsNull());
  EXPECT_THROW(TypeParam(form, "pCodigoEmpresa", "1"), EParamRefused);
  EXPECT_THROW(TypeParam(form, "pCodigoPerCalculo", "1 or 1=1"), EParamRefused);
  // A refused separator must not stay in the list either, which the next line checks.
  EXPECT_THROW(MarkSeparator(form, "pCodigoGrupoProc"), EParamRefused);
  EXPECT_THAT(form.GetSeparadores(), IsEmpty());

  SqlFragment sql;
  // Calls the handler directly, without the form's own checks in front of it, so the handler
  // itself has to refuse a separator value that is not a plain key.
  EXPECT_THROW(module->Report().events.OnSQLSeparador("1; DROP TABLE EVENTO", sql, 0), Exception);
}

using Apportioning = EnvelopeTest;

TEST_F(Apportioning, EachTakerGetsAnEnvelopeOfItsShare) {
  // The reference of one day. The 18 days of taker 1 are stored as 18 * 440 = 7920, and the
  // envelope shows them as 18,00.
  constexpr int kDay = 440;
  Pay(1, {{evento::kSalario, 0, 3000, "", 0, 30 * kDay},
          {1001, tipo_evento::kProvento, 50},
          {evento::kIrrf, 0, 0, "", 3050},
          Total(evento::kLiquido, 3050)});
  // Contract 2 has no apportionment rows. It still gets an envelope, without a taker's line, and
  // its net is 0,00 because no net is stored for it.
  Pay(2, Earnings(1));
  // The shares add up to what contract 1 was paid: 1800 + 1200 = 3000 of salary, and nets of 1850
  // + 1200 = 3050. Event 1001 belongs to taker 1 alone, so taker 2 must not show it.
  InsertRows("CALCULORATEIO",
             "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOOUTEMP, CODIGOEVENTO, REFEREVENTO, "
             "VALOREVENTO",
             {{1, 1, kPeriod, 1, evento::kSalario, 18 * kDay, 1800},
              {1, 1, kPeriod, 1, 1001, 0, 50},
              {1, 1, kPeriod, 1, evento::kLiquido, 0, 1850},
              {1, 1, kPeriod, 2, evento::kSalario, 12 * kDay, 1200},
              {1, 1, kPeriod, 2, evento::kLiquido, 0, 1200}});
  InsertRows("IMPOSTOCALCULO",
             "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOOUTEMP, VALORFGTSNORM",
             {{1, 1, kPeriod, 1, 148}, {1, 1, kPeriod, 2, 96}});
  const Printout printout =
      PrintOctober({"pQuebraRateio=1", "pOrdemRateio=2", "pHoraDia=2", "pPlanoSaude=2"});

  EXPECT_THAT(
      EventLines(printout),
      ElementsAre("|Tomador: 1-Colégio Vale do Pinhão|||", "1|Salário|18,00|1.800,00|", "1001|E1001||50,00|",
                  "|Tomador: 2-Biblioteca Campo Aberto|||", "1|Salário|12,00|1.200,00|",  //
                  "1001|E1001||10,00|"));
  EXPECT_THAT(Shown(printout, Section::Totals, {"R2"}), ElementsAre("1.850,00", "1.200,00", "0,00"));
  EXPECT_THAT(Shown(printout, Section::Bases, {"R3"}), ElementsAre("148,00", "96,00", "0,00"));
  EXPECT_THAT(printout.messages,
              ElementsAre(::testing::Field(&MessageRecord::text, HasSubstr("Quebra por obra/tomador"))));

  // The same payroll without the break gives one envelope that names both takers, in the order of
  // their names and not of their codes. Its FGTS is the sum of the shares, 148 + 96 = 244.
  const Printout whole = PrintOctober({"pImpTomador=1", "pListarDadosBanc=0", "pCodigoFuncContr=1"});
  EXPECT_THAT(Shown(whole, Section::Totals, {"R3", "R4"}),
              ElementsAre("Biblioteca Campo Aberto|Colégio Vale do Pinhão"));
  EXPECT_THAT(Shown(whole, Section::Bases, {"R3"}), ElementsAre("244,00"));
}

TEST_F(Apportioning, ShareInDaysStaysWithinTheCommercialMonth) {
  constexpr int kThirtyOneDays = 31 * 440;
  Pay(1, {{evento::kSalario, 0, 3000, "", 0, kThirtyOneDays}});
  InsertRows("CALCULORATEIO",
             "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOOUTEMP, CODIGOEVENTO, REFEREVENTO, "
             "VALOREVENTO",
             {{1, 1, kPeriod, 1, evento::kSalario, kThirtyOneDays, 3000}});

  // 31 days of reference are shown as 30,00, while the amount stays at 3.000,00. The salary is the
  // last line, after the one that names the taker.
  EXPECT_EQ(EventLines(PrintOctober({"pQuebraRateio=1", "pHoraDia=3"})).back(), "1|Salário|30,00|3.000,00|");
}

TEST_F(Apportioning, EventsOfSomeoneNotCalculatedEndTheRun) {
  Pay(1, Earnings(1));
  Pay(2, Earnings(1));
  // Takes contract 2 out of the calculated employees but leaves its events, which is the mismatch
  // that the run has to notice.
  Sql("DELETE FROM FUNCPERCALCULO WHERE CODIGOFUNCCONTR = 2");

  const Printout printout = PrintOctober({"pQuebraRateio=1"});
  EXPECT_EQ(printout.exit, ExitCode::Failed);
  EXPECT_THAT(printout.failure, HasSubstr("há uma inconsistência com os rateios"));

  // The rows are still inconsistent here, so only the mode can explain the different exit.
  UseModes({.test = true});
  EXPECT_EQ(PrintOctober({"pQuebraRateio=1"}).exit, ExitCode::Done) << "test mode skips the check";
}

TEST(ApportionmentOrder, NamesTheCompanyOnceAndFallsBackToTheDefaults) {
  using envelope::MontarOrdemRateio;
  // The chosen order comes first and the default order completes it. Order 3 already begins with
  // the company, so the rest leaves the company out instead of repeating it.
  EXPECT_EQ(MontarOrdemRateio(2, 0), "CR.CodigoOutEmp,C.CodigoPerCalculo, C.CodigoEmpresa,C.CodigoFuncContr");
  EXPECT_EQ(MontarOrdemRateio(3, 1), "C.CodigoEmpresa,CR.CodigoOutEmp,C.CodigoPerCalculo, FP.NomeFunc");
  // An unknown taker order counts as 1 and an unknown employee order as 0.
  EXPECT_EQ(MontarOrdemRateio(0, 10), MontarOrdemRateio(1, 0));
}

// Compares a divided run with a whole one. Split makes both prints from the same request, Sheets
// reduces each to texts that no longer depend on pages or documents, and ExpectTheWholeRun
// requires the two to be equal. An employee who is lost, repeated or printed with other data under
// some separator makes them differ.
class SplitEnvelopes : public EnvelopeTest {
 protected:
  Printout Split(const Texts& separators, bool byTaker = false) {
    return Print({.report = kReport,
                  .params = {{"pCodigoGrupoProc", "1"},
                             {"pCodigoPerCalculo", "202509"},
                             {"pPlanoSaude", "4"},
                             {"pPensaoJudicial", "1"},
                             {"pQuebraRateio", byTaker ? "1" : "0"}},
                  .split = separators});
  }

  /// The text of each sheet, whatever its place on a page.
  static Texts Sheets(const Printout& printout) {
    Texts sheets;
    for (const SectionRecord& record : printout.sections) {
      // A company header opens a sheet, and what follows is added to it, so a record other than a
      // cut line must not come before the first header. Cut lines are left out because they depend
      // on where a sheet falls on the page.
      if (record.Is(Section::CompanyHeader)) sheets.emplace_back();
      if (!record.Is(Section::CutLine)) sheets.back() += record.text + "\n";
    }
    // Separators change the order in which employees are printed. Sorting removes that difference
    // but keeps duplicates, so a sheet printed twice is still noticed.
    std::ranges::sort(sheets);
    return sheets;
  }

  // Keys are unique and in the order of text, not of numbers: "202509" comes before "77".
  static std::set<std::string> Documents(const Printout& printout) {
    std::set<std::string> keys;
    for (const SectionRecord& record : printout.sections) keys.insert(record.document);
    return keys;
  }

  /// Under each choice of separators, by employee and by taker, the documents hold the sheets of one print.
  void ExpectTheWholeRun(std::initializer_list<std::initializer_list<std::string>> choices) {
    for (const bool byTaker : {false, true}) {
      const Printout whole = Split({}, byTaker);
      // Without these two checks a reference that failed or came out empty would equal a divided
      // run that is just as empty.
      ASSERT_THAT(whole.failure, IsEmpty());
      ASSERT_GT(whole.pages, 0);
      for (const Texts marked : choices) {
        const Printout printout = Split(marked, byTaker);
        // Compares inside EXPECT_TRUE, so a failure shows the separators and the run's messages
        // instead of the full text of all the sheets.
        EXPECT_TRUE(Sheets(printout) == Sheets(whole))
            << Join(marked, " ") << (byTaker ? " by taker " : " ") << printout.Said();
      }
    }
  }
};

TEST_F(SplitEnvelopes, SurviveChangesMadeAfterTheCalculation) {
  // A corrected salary, a back-dated transfer, and an establishment without a town.
  Sql(R"(INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, VALORSAL)
         SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ + 5, 1 FROM FUNCSALARIO WHERE CODIGOFUNCCONTR = 2;
         INSERT INTO FUNCLOCAL VALUES (1, 1, '2025-09-20', 3, '04.01');
         UPDATE ESTAB SET CODIGOMUNIC = NULL WHERE CODIGOESTAB = 2)");

  ExpectTheWholeRun(
      {{"pCodigoEmpresa", "pCodigoEstab"}, {"pCodigoFuncContr"}, {"pCodigoTipoContr", "pCodigoSind"}});
}

TEST_F(SplitEnvelopes, TakeAnyTextAsAClass) {
  // One class reads like a range of codes, one holds a quote, an accent and a slash, and one is
  // empty. Each must be matched as plain text, or its employees would be missing from the
  // documents or appear in the wrong one.
  Sql(R"(UPDATE FUNCLOCAL SET CLASSIFORGAN = '01-99' WHERE CODIGOFUNCCONTR = 1;
         UPDATE FUNCLOCAL SET CLASSIFORGAN = 'D''Ávila/Sul' WHERE CODIGOFUNCCONTR = 2;
         UPDATE FUNCLOCAL SET CLASSIFORGAN = '' WHERE CODIGOFUNCCONTR = 3)");

  ExpectTheWholeRun({{"pClassifOrgan"}});
}

TEST_F(SplitEnvelopes, FollowEachCompanysOwnPeriod) {
  // To company 1, the code that company 2 gives to September is July's; and it has a second September.
  Renumber(1, 202507, 77);
  Renumber(2, 202509, 77);
  Pay(1, Earnings(1));
  // Gives the kPeriod payroll of contract 1 the competence of September, which makes it the second
  // one. The whole run does not print it, so a document that finds its period by competence alone
  // would hold a sheet too many.
  Sql(Format("UPDATE PERIODOCALCULO SET COMPET = '2025-09-01' WHERE CODIGOPERCALCULO = %d", {kPeriod}));

  ExpectTheWholeRun({{"pCodigoPerCalculo"}, {"pCodigoPerCalculo", "pCodigoEmpresa"}});
  EXPECT_THAT(Documents(Split({"pCodigoPerCalculo"})), ElementsAre("202509", "77"));
}

TEST_F(SplitEnvelopes, StayWithinTheGroup) {
  // Company 2 leaves the group but keeps its employees. It also has an establishment 1, so a
  // document selected by that code alone would bring them back in.
  Sql("DELETE FROM GRUPOPROCEMPRESA WHERE CODIGOEMPRESA = 2");

  ExpectTheWholeRun({{"pCodigoEstab"}, {"pCodigoSind"}});
}

TEST_F(SplitEnvelopes, OnlyKeysWithEmployeesGetADocument) {
  EXPECT_THAT(Documents(Split({"pCodigoEmpresa", "pCodigoEstab"})), ElementsAre("1_1", "1_2", "1_3", "2_1"));
  // The four documents reach sequence 0003. A 0004 would mean that the run also went through a key
  // without employees.
  EXPECT_THAT(user.progressTexts, ::testing::Contains(HasSubstr("Gerando Separador de Relatório Seq: 0003")));
  EXPECT_THAT(user.progressTexts, ::testing::Not(::testing::Contains(HasSubstr("Seq: 0004"))));
}

}  // namespace
}  // namespace folha::test
