/*
 * Checks how an envelope is laid out on paper: how it continues on further sheets, how many sheets
 * share a page, where the back side goes and what the headers show. The tests use few events or a
 * small pMaxEvent to control the number of sheets, then read the page or the variables of each
 * recorded section. Two of them open the module themselves, because they need the report's
 * variables during or after the print.
 */
#include "tests/plugins/pay_envelope/envelope_fixture.h"

namespace folha::test {
namespace {

using EnvelopeSheets = EnvelopeTest;

constexpr char kBackSide[] = "npylRREnvelPgtoEnvelopadoVerso";

// Gives one page number for each printed section, so a number that appears twice means two sheets
// on that page.
std::vector<int> PagesOf(const Printout& printout, Section section) {
  std::vector<int> pages;
  for (const SectionRecord& record : printout.Of(section, kReport)) pages.push_back(record.page);
  return pages;
}

TEST_F(EnvelopeSheets, LongEnvelopeContinuesAndShowsItsTotalsOnlyAtTheEnd) {
  std::vector<Item> items = Earnings(20);
  // With this event in the payroll the label of the base names the simplified deduction, on the
  // continued sheet as well as on the last one.
  items.push_back({evento::kDeducaoSimplificada, 0, 600});
  items.push_back(Total(evento::kTotalProventos, 200));
  Pay(1, items);
  const Printout printout = PrintOctober({"pListarDadosBanc=0", "pExibirFelicitacao=0"});

  EXPECT_THAT(Shown(printout, Section::CompanyHeader, {"R0"}), ElementsAre("01", "02"));
  EXPECT_THAT(Shown(printout, Section::Totals, {"R0", "R4"}), ElementsAre("|Continua...", "200,00|"));
  EXPECT_THAT(Shown(printout, Section::Bases, {"R0", "LABELBASEIRRF"}),
              ElementsAre("|Base IRRF C/Ded Simp", "3.000,00|Base IRRF C/Ded Simp"));
  // Two sheets of 15 rows have room for 30 lines, and 20 events leave 10 of them blank.
  EXPECT_EQ(PagesOf(printout, Section::BlankLine).size(), 10u);
}

TEST_F(EnvelopeSheets, ContinuedSheetHoldsNothingOfThePreviousEmployee) {
  std::vector<Item> items = Earnings(2);
  items.push_back(Total(evento::kLiquido, 20));
  Pay(1, items);
  Pay(ContractOf(Role::Transferred), items);
  // Contract 1 is given a bank account and an establishment with a CNPJ, and the other contract
  // neither. Whatever the report fails to clear between the two therefore shows up in the second
  // one's sheets.
  Sql(R"(UPDATE FUNCCONTRATO SET MODOPGTO = CASE WHEN CODIGOFUNCCONTR = 1 THEN 3 ELSE 1 END;
         UPDATE FUNCLOCAL SET CODIGOESTAB = 1 WHERE CODIGOFUNCCONTR = 1;
         UPDATE ESTAB SET TIPOINSCR = 4 WHERE CODIGOESTAB = 2)");

  const auto module =
      OpenForm(kReport, {"pCodigoEmpresa=1", Format("pCodigoPerCalculo=%d", {kPeriod}), "pMaxEvent=1"});
  const TnpqPowerParam& variables = module->GetParams();
  Texts sheets;
  // The variables are read as soon as the bases are printed, since the next sheet overwrites them.
  // The handler has to be in place before Print.
  module->Report().events.OnAfterSection = [&](int section) {
    if (section != static_cast<int>(Section::Bases)) return;
    sheets.push_back(Join(
        {variables.GetValues("R25"), variables.GetValues("R104").substr(0, 5), variables.GetValues("R16")},
        "|"));
  };
  module->Print();

  // With one event to a sheet each contract takes two. The net appears on the last sheet only, and
  // the first sheet of the second contract is where an old account or net would show.
  EXPECT_THAT(sheets, ElementsAre("CNPJ |Banco|", "CNPJ |Banco|20,00", "||", "||20,00"));
}

TEST_F(EnvelopeSheets, LayoutWithANetVariableGetsTheNetThere) {
  Pay(1, {Total(evento::kLiquido, 20)});
  ReportDefinition definition = application.Installed().Report(kReport);
  // Added to a local definition, which is then opened in place of the installed report.
  definition.params.push_back({.name = "RLiq"});

  const auto module = application.OpenReport(definition, {{"pCodigoPerCalculo", std::to_string(kPeriod)}});
  module->Print();
  EXPECT_EQ(module->GetParams().GetValues("RLiq"), "20,00");
}

TEST_F(EnvelopeSheets, PageHoldsTwoWholeSheetsWhereTheyFit) {
  for (const int contract : {1, 2, 3}) Pay(contract, Earnings(1));

  // Three contracts give one sheet each. Two share a page with few rows, even in two columns, but
  // 25 rows fill a page alone, and in landscape even two rows do.
  const std::pair<Texts, std::vector<int>> cases[] = {
      {{}, {1, 1, 2}},
      {{"pSepProvDesc=1", "pSepararObs=1"}, {1, 1, 2}},
      {{"pMaxEvent=2"}, {1, 1, 2}},
      {{"pMaxEvent=25"}, {1, 2, 3}},
      {{"pPaisagem=1", "pMaxEvent=2"}, {1, 2, 3}},
  };
  for (const auto& [params, pages] : cases) {
    SCOPED_TRACE(Join(params, " "));
    const Printout printout = PrintOctober(params);
    EXPECT_EQ(PagesOf(printout, Section::CompanyHeader), pages);
    // The bases close a sheet. Finding them on the same page as the header shows that no sheet is
    // divided between pages.
    EXPECT_EQ(PagesOf(printout, Section::Bases), pages);
    EXPECT_EQ(printout.pages, pages.back());
  }
  EXPECT_THAT(PagesOf(PrintOctober(), Section::CutLine), ElementsAre(1, 2));
}

TEST_F(EnvelopeSheets, HeaderNamesEmployerAndEmployee) {
  Pay(1, {});
  Sql("UPDATE FUNCPESSOA SET NOMESOCIAL = 'Dani', NUMEROINSCRINSS = '123'; UPDATE TIPOCONTRATO SET TIPOCONTR "
      "= '04'");
  const Printout printout = PrintOctober();

  EXPECT_THAT(Shown(printout, Section::CompanyHeader, {"R0", "R21", "R23", "R25"}),
              ElementsAre("01|Araucária Livros e Cursos Ltda.|Curitiba|CNPJ"));
  EXPECT_THAT(Shown(printout, Section::EmployeeHeader, {"pNomeFunc", "pNumeroInscrInss"}),
              ElementsAre("Dani|Nº Inscrição INSS: 123"));
  // The emptied header is still printed as a section, only with blank fields.
  EXPECT_THAT(Shown(PrintOctober({"pListarCab=2"}), Section::CompanyHeader, {"R21", "R26"}),
              ElementsAre("|"));
}

TEST_F(EnvelopeSheets, BackSideGoesWithEachSheetAndKeepsTheAccountInside) {
  Pay(1, Earnings(2));
  Sql("UPDATE FUNCCONTRATO SET MODOPGTO = 3; UPDATE FUNCPESSOA SET NOMEFUNC = 'Daniel', NOMESOCIAL = 'Dani'");

  // Two events at one to a sheet make two sheets, and four pages with their backs. With 0 the back
  // comes first, so the fronts are pages 2 and 4; with 1 they are pages 1 and 3.
  const Printout before = PrintOctober({"pImprFrenteVerso=0", "pMaxEvent=1"});
  EXPECT_THAT(PagesOf(before, Section::CompanyHeader), ElementsAre(2, 4));

  const Printout after =
      PrintOctober({"pImprFrenteVerso=1", "pMaxEvent=1", "pMensagem=Olá", "pExibirFelicitacao=0"});
  EXPECT_THAT(PagesOf(after, Section::CompanyHeader), ElementsAre(1, 3));
  // Both backs are alike and carry the registered name Daniel, although the social name Dani is
  // set too.
  EXPECT_EQ(after.Lines(8, {"R2", "R3", "R4", "R6"}, kBackSide), Texts(2, "1|Daniel|10/2025|Olá\r\n"));

  Pay(2, {});
  EXPECT_THAT(PrintOctober({"pImprFrenteVerso=0"}).Lines(8, {"R2"}, kBackSide), ElementsAre("1", "2"))
      << "an envelope without lines has a back too";
}

TEST_F(EnvelopeSheets, FailingBackSideIsReportedAndTheFrontStillPrints) {
  Pay(1, Earnings(1));
  // Puts a module that cannot be created under the back side's name. The error must reach the user
  // as a dialog without stopping the front.
  const ModuleRegistration broken(kBackSide, []() -> std::unique_ptr<TnDM> { throw Exception("sem verso"); });
  const Printout printout = PrintOctober({"pImprFrenteVerso=0"});

  EXPECT_THAT(Contracts(printout), ElementsAre("1"));
  EXPECT_THAT(printout.dialogs, ElementsAre(HasSubstr("sem verso")));
}

TEST_F(EnvelopeSheets, CompanyWithoutAReadableLogoGetsNoneAndOneNotice) {
  const std::pair<std::string, std::string> cases[] = {
      {"NULL", "O logotipo da empresa 2 -  não foi informado."},
      {"'GIF89a'",
       "O formato do logotipo da empresa 2 -  não é valido, devera ser ajustado para o formato JPEG."},
  };
  for (const auto& [logo, notice] : cases) {
    // The value is inserted as SQL text, so NULL stands bare and the GIF signature brings its own
    // quotes.
    Sql("UPDATE EMPRESA SET LOGOTIPOEMPRESA = " + logo + " WHERE CODIGOEMPRESA = 2");
    const Printout printout =
        Print(kReport, {"pCodigoPerCalculo=202508", "pCodigoFuncContr=1,10,20", "pImprimirLogo=1"});

    std::vector<bool> pictures;
    for (const SectionRecord& header : printout.Of(8)) pictures.push_back(header.hasPicture);
    // Two of the three envelopes lack a picture, yet there is a single notice, because it is given
    // once for the company and not for each employee.
    EXPECT_THAT(pictures, ElementsAre(true, false, false));
    EXPECT_THAT(printout.messages, ElementsAre(MessageRecord{"Mensagem", notice}));
  }
}

}  // namespace
}  // namespace folha::test
