
/*
 * Prints the termination forms and the terms attached to them, then checks the recorded sections,
 * exit code, messages, dialogs and log. The fixture gives contract 1 a dismissal whose events
 * balance. A test changes rows with Sql, replaces the events with Pay and prints through Form, or
 * through Print when the whole sample is wanted. Pay doesn't work out the net value, so a list of
 * events that should print without a notice has to bring a matching kLiquido.
 */
#include "host/database/sample/staff.h"
#include "platform/core/number.h"
#include "tests/plugins/termination_term/term_fixture.h"
#include "tests/support/program.h"

namespace folha::test {
namespace {

namespace fs = std::filesystem;
using namespace evento;
using host::ExitCode;
using ::testing::AllOf;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

using TermRun = TermTest;

const std::string kHomologation = "nPylRRTermoHomologacao";
const std::string kDischarge = "nPylRRTermoQuitacao";

/// Whose head each page starts with.
Texts Documents(const Printout& printout) {
  // A page that continues a form opens with kContinuation, not kHead, so a long form still counts
  // as one document, while each further copy adds an entry.
  Texts documents;
  for (const SectionRecord& head : printout.Of(kHead)) documents.push_back(head.report);
  return documents;
}

// The test below adds the amount columns of a line without looking at the captions, so text that
// is no number must give a default here instead of throwing.
double Amount(const std::string& text) { return StrToFloatDef(text); }

TEST_F(TermRun, InEveryExampleTheCellsAddUpToTheTotals) {
  for (const std::string& report : {kTrct, kMutual, kSimulatedProcess, kSimulated}) {
    SCOPED_TRACE(report);
    const Printout example = PrintExample(report);
    EXPECT_EQ(example.exit, ExitCode::Done) << example.Said();
    EXPECT_THAT(example.Of(kHead, report), Not(IsEmpty()));
    EXPECT_THAT(example.Of(kContinuation, report), IsEmpty());

    // `cells` gathers the amounts since the last total, and `net` what remains after the totals
    // read so far, so the sections must be taken in printed order.
    double cells = 0;
    double net = 0;
    for (const SectionRecord& section : example.sections) {
      if (section.report != report || (section.section != kLine && section.section != kTotal)) continue;
      if (section.section == kLine) {
        cells += Amount(section["C4"]) + Amount(section["C5"]) + Amount(section["C6"]);
        continue;
      }
      const bool isNet = section["C3"] == "VALOR LÍQUIDO";
      const double total = Amount(section["C6"]);
      // The row of a total also carries a cell's amount in C5, which belongs to the sum being
      // closed; the net row is compared with `net` alone. With a gross total of 2.000,00 and
      // deductions of 200,00, `net` goes from 2000 to 1800, the net row must show 1.800,00, and
      // subtracting it leaves 0 for the next copy.
      EXPECT_NEAR(total, isNet ? net : cells + Amount(section["C5"]), 0.001) << section;
      net = section["C3"] == "TOTAL BRUTO" ? total : net - total;
      cells = 0;
    }
  }
}

TEST_F(TermRun, FormAndTermOfEverySampleTerminationShowItsNetValueEvent) {
  Texts calculated;
  // The lists are compared whole, so this order must be the one in which the forms are printed.
  // The termination that the fixture adds for contract 1 is among them.
  const Cursor nets = ExecutarSQL(R"(SELECT VALOREVENTO FROM RESCISAOEVENTO WHERE CODIGOEVENTO = 5020
                                      ORDER BY CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR)");
  for (const auto& net : *nets) calculated.push_back(FormatMoney(net["ValorEvento"].AsFloat()));

  // Print is called directly because Form would restrict the run to contract 1. A single copy
  // keeps each net value from appearing twice.
  const Printout forms = Print(kTrct, {"pCopias=1", "pTermoQuitacao=1"});

  Texts printed;
  for (const SectionRecord& total : forms.Of(kTotal, kTrct)) {
    if (total["C3"] == "VALOR LÍQUIDO") printed.push_back(total["C6"]);
  }
  EXPECT_EQ(printed, calculated);
  EXPECT_EQ(forms.Lines(kLine, {"Step_1.Liquido"}, kDischarge), calculated);
}

TEST_F(TermRun, HeadNamesEmployerWithdrawalCodeAndUnion) {
  Sql(R"(UPDATE EMPRESA SET NOMEEMPRESA = 'Matriz'; UPDATE ESTAB SET NOMEESTAB = 'Loja';
         UPDATE FUNCLOCAL SET CODIGOESTAB = 2 WHERE CODIGOFUNCCONTR = 1;
         UPDATE SINDICATO SET CODIGOENTID = '005.133', INSCRFEDERAL = '60.989', NOMESIND = 'Comerciários';)");
  const auto head = [&](const Texts& params) {
    return Form(kTrct, params).Lines(kHead, {"R1", "RCodigoSaque", "RCodigoEntid", "RNomeEntid"}).at(0);
  };
  EXPECT_EQ(head({}), "0001-Matriz|01|005.133|60.989 - Comerciários");
  EXPECT_EQ(head({"pImpRazaoSocial=1", "pCampo27=1"}), "0002-Loja|SJ2|005.133|60.989 - Comerciários");

  // A code made up of nothing but the dots and blanks of its mask counts as missing, and the
  // ministry then replaces both the code and the name of the union.
  Sql("UPDATE CAUSADEMISSAO SET CODIGOSAQUE = NULL; UPDATE SINDICATO SET CODIGOENTID = '   .   .     . '");
  EXPECT_EQ(
      head({}),
      "0001-Matriz|NÃO|999.000.000.00000-3|37.115.367/0035-00 - Ministério do Trabalho e Emprego - MTE");
}

TEST_F(TermRun, AlimonyShowsItsPercentageElseThisTerminationsAmount) {
  Pay({{kSaldoSalario, 2000}, {kPensao, 300}, {kPensao13, 45.5}, {kLiquido, 1654.5}});
  const auto alimony = [&](const Texts& params = {}) {
    return Form(kTrct, params).Lines(kHead, {"RPensaoJudicial", "RPensaoJudicialFGTS"}).at(0);
  };
  // Without a row in PENSAOJUD the head adds up the alimony events of the termination: 300 + 45,50
  // = 345,50.
  EXPECT_EQ(alimony(), "345,50|0,00");
  EXPECT_EQ(alimony({"pListarEmBranco=1", "pCodigoFuncContr="}), "345,50|0,00") << "others owe alimony too";

  // Just Bia's row counts towards the head: Caio's is of kind 2, with 500 that must not be read as
  // a percentage, and Davi's ended on 30/06/2025, before the dismissal of 20/10/2025.
  Sql(R"(INSERT INTO PENSAOJUD VALUES (1, 1, 1, 'Bia', 1, 15, 10, '2024-01-01', NULL),
                                      (1, 1, 2, 'Caio', 2, 500, 0, '2024-01-01', NULL),
                                      (1, 1, 3, 'Davi', 1, 20, 20, '2024-01-01', '2025-06-30'))");
  EXPECT_EQ(alimony(), "15,00%|10,00");

  // A movement of event 520 brings the amount back in place of the 15%, while the FGTS percentage
  // stays at 10,00.
  Sql("INSERT INTO RESCISAOMOVIM (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEVENTO) VALUES (1, 1, 520)");
  EXPECT_EQ(alimony(), "345,50|10,00");
}

TEST_F(TermRun, IncompleteTerminationIsNamedAndSkipped) {
  Sql("UPDATE FUNCPESSOA SET NOMEMAE = NULL, PISFUNC = NULL WHERE CODIGOFUNCPESSOA = 1");
  // The fixture removed the vacation receipts of contract 1, so this overdue vacation has nothing
  // behind it and causes the third message. Contract 15 is complete and must still print its form
  // and discharge.
  Pay({{kFeriasVencidas, 3000}, {kLiquido, 3000}});

  const Printout forms = Form(kTrct, {"pCodigoFuncContr=1,15", "pTermoQuitacao=1"});

  EXPECT_EQ(forms.exit, ExitCode::Notices);
  EXPECT_THAT(Documents(forms), ElementsAre(kTrct, kDischarge));
  EXPECT_THAT(forms.Lines(kHead, {"Step_1.NomeFunc"}), Each(Not("Ana Lima")));
  EXPECT_THAT(forms.Said(), AllOf(HasSubstr("contrato 1): Campo \"PIS\" do Cadastro de Contratos sem valor."),
                                  HasSubstr("Campo \"Nome da Mãe\" do Cadastro de Dependentes sem valor."),
                                  HasSubstr("Existem Férias Vencidas não calculadas.")));
}

TEST_F(TermRun, NetValueCheckIgnoresNoiseButNotACent) {
  // In binary, this difference falls just short of 0,20.
  Pay({{kSaldoSalario, 90000.1}, {kAdiantamentoSalarial, 89999.9}, {kLiquido, 0.2}});
  EXPECT_EQ(Form(kTrct).Said(), "");
  Pay({{kSaldoSalario, 10000.3}, {kAdiantamentoSalarial, 10000.1}, {kLiquido, 0.2}});
  EXPECT_EQ(Form(kTrct).Said(), "");

  AddEvent(700, "Sem Campo", tipo_evento::kProvento, {});
  AddEvent(701, "Informativo", tipo_evento::kInformativo, 1);
  // The net value is one cent above what the fields make, because event 700 has no field to enter.
  // The 5,00 of the informative event enter neither the net value nor the totals, yet the event is
  // named as well.
  Pay({{kSaldoSalario, 2000}, {700, 0.01}, {701, 5}, {kLiquido, 2000.01}});
  const Printout form = Form(kTrct);

  EXPECT_EQ(form.exit, ExitCode::Notices);
  EXPECT_THAT(Totals(form), ElementsAre("2.000,00", "0,00", "2.000,00"));
  // The order matters: title, disagreement, contract, then each reason followed by the events that
  // it concerns.
  Texts said;
  for (const MessageRecord& message : form.messages) said.push_back(message.text);
  EXPECT_THAT(
      said, ElementsAre("ATENÇÃO: Inconsistência no relatório!", HasSubstr("O valor líquido da rescisão"),
                        HasSubstr("empresa 1, contrato 1"), HasSubstr("não informado"),
                        HasSubstr("700 - Sem Campo"), HasSubstr("indevido"), HasSubstr("701 - Informativo")));
}

TEST_F(TermRun, NetValueCheckNamesTheEventsThatNoFieldTakes) {
  // The codes 1 to 3 are of no field of the form.
  AddEvent(702, "Comissão Avulsa", tipo_evento::kProvento, 1);
  AddEvent(703, "Desconto Avulso", tipo_evento::kDesconto, 3);
  // The stored net value is 2000 + 300 - 50 = 2250, while the form reaches 2.000,00 because
  // neither 702 nor 703 finds a field. Both stand under the same reason, although one is an
  // earning and the other a deduction.
  Pay({{kSaldoSalario, 2000}, {702, 300}, {703, 50}, {kLiquido, 2250}});
  const Printout form = Form(kTrct);

  EXPECT_THAT(Totals(form), ElementsAre("2.000,00", "0,00", "2.000,00"));
  Texts said;
  for (const MessageRecord& message : form.messages) said.push_back(message.text);
  EXPECT_THAT(said,
              ElementsAre("ATENÇÃO: Inconsistência no relatório!", HasSubstr("O valor líquido da rescisão"),
                          HasSubstr("empresa 1, contrato 1"), HasSubstr("indevido"),
                          HasSubstr("702 - Comissão Avulsa"), HasSubstr("703 - Desconto Avulso")));
}

TEST_F(TermRun, CopiesAndTermsFollowTheForm) {
  // Eleven months and ten days of service; the notice of 36 days completes the year.
  Sql("UPDATE FUNCCONTRATO SET DATAADM = '2024-11-10' WHERE CODIGOFUNCCONTR = 1");
  // From 10/11/2024, a dismissal on 20/10/2025 with 36 days of notice runs to 25/11/2025, past the
  // year, so the automatic choice attaches the homologation; with 0 days it attaches the
  // discharge. A term asked for by name is printed besides the automatic one. Zero copies still
  // print one form, and a blank number prints two.
  const struct {
    int noticeDays;
    Texts params;
    Texts documents;
  } kCases[] = {
      {36, {"pCopias=0"}, {kTrct}},
      {36, {"pCopias=", "pAnexarTermoAutomaticamente=1"}, {kTrct, kTrct, kHomologation}},
      {0, {"pAnexarTermoAutomaticamente=1", "pCopiasQuitacao=2"}, {kTrct, kDischarge, kDischarge}},
      {0, {"pAnexarTermoAutomaticamente=1", "pTermoHomologacao=1"}, {kTrct, kHomologation, kDischarge}},
      {36, {"pTermoQuitacao=1"}, {kTrct, kDischarge}},
  };
  for (const auto& [noticeDays, params, documents] : kCases) {
    // The notice is rewritten for each case, since the cases share one database and would
    // otherwise inherit the days of the one before.
    ExecutarSQLDireto("UPDATE RESCISAO SET DIASAVINDEN = :days WHERE CODIGOFUNCCONTR = 1",
                      Values{noticeDays});
    const Printout printout = Form(kTrct, params);
    EXPECT_EQ(Documents(printout), documents) << Join(params, " ");
    EXPECT_EQ(printout.pages, std::ssize(documents)) << Join(params, " ");
  }

  // The days that an employee who resigns owes are deducted, and the contract does not run on through them.
  Sql(Format("UPDATE RESCISAO SET CODIGOCAUSA = %d, DIASAVINDEN = 30 WHERE CODIGOFUNCCONTR = 1",
             {host::sample::kResignation}));
  // Were the 30 days counted, the contract would run to 19/11/2025 and complete the year, and the
  // homologation would come out instead.
  EXPECT_EQ(Documents(Form(kTrct, {"pAnexarTermoAutomaticamente=1", "pCopiasQuitacao=1"})),
            (Texts{kTrct, kDischarge}));
}

TEST_F(TermRun, TermsShowWhatTheFormHandsOn) {
  const Printout printout =
      Form(kTrct, {"pTermoHomologacao=1", "pTermoQuitacao=1", "pLocal=Santos", "pData=27/10/2025",
                   "pRessalva=Faltam horas extras", "pOrgaoHomolog=Sindicato X", "pInfoCaixa=Chave 123",
                   "pListarLiquidoQuit=0"});

  const auto common = AllOf(HasSubstr("Santos"), HasSubstr("27/10/2025"), HasSubstr("Sindicato X"),
                            HasSubstr("Chave 123"), HasSubstr("Ana Lima"));
  EXPECT_THAT(printout.Of(kLine, kHomologation).at(0).text,
              AllOf(common, HasSubstr("Faltam horas extras"), HasSubstr("2.000,00")));
  // The net value is hidden by the discharge's own switch, so the homologation printed in the same
  // run still shows it.
  EXPECT_THAT(printout.Of(kLine, kDischarge).at(0).text, AllOf(common, Not(HasSubstr("2.000,00"))));

  const Printout unnamed = Form(kTrct, {"pExibir=3", "pTermoQuitacao=1", "pPreencherNomeFunc=0"});
  EXPECT_THAT(unnamed.Of(kSignatures).at(0).text, Not(HasSubstr("Ana Lima")));
  EXPECT_THAT(unnamed.Of(kLine, kDischarge).at(0).text, Not(HasSubstr("Ana Lima")));
}

TEST_F(TermRun, TermThatCannotBePreparedIsToldAndLeftOut) {
  // Puts a factory that throws under the term's name, so that the term fails while it is being
  // created, before it can print a section.
  const ModuleRegistration broken(kHomologation,
                                  []() -> std::unique_ptr<TnDM> { throw Exception("Sem termo"); });

  const Printout printout = Form(kTrct, {"pTermoHomologacao=1", "pTermoQuitacao=1"});

  EXPECT_THAT(printout.dialogs, ElementsAre("Sem termo"));
  EXPECT_THAT(Documents(printout), ElementsAre(kTrct, kDischarge));
}

TEST_F(TermRun, CancellingStopsAfterTheCopyInHand) {
  user.cancelAt = 0;
  const Printout printout = Form(kTrct, {"pCodigoFuncContr=1,15", "pCopias=2"});

  EXPECT_EQ(printout.exit, ExitCode::Failed);
  // Three totals are one copy: gross, deductions and net. The full run would have been two
  // contracts of two copies, twelve totals.
  EXPECT_EQ(Totals(printout).size(), 3u);
}

TEST_F(TermRun, FailureStillListsTheNotices) {
  // Only the second termination has an overdue vacation to look up, and that fails.
  Sql(R"(UPDATE FUNCPESSOA SET NOMEMAE = NULL WHERE CODIGOFUNCPESSOA = 1;
         ALTER TABLE SINDCONVENCAO RENAME COLUMN DIASAVOFERIAS TO GONE;)");

  const Printout printout = Form(kTrct, {"pCodigoFuncContr=1,16"});

  EXPECT_EQ(printout.exit, ExitCode::Failed);
  // The notice about contract 1 was gathered before contract 16 failed, and must not be lost with
  // the exception.
  EXPECT_THAT(printout.Said(), HasSubstr("Nome da Mãe"));
}

/// Runs in a folder of its own, since that is where the log goes.
class TermLogFile : public TermTest {
 protected:
  // The destructor goes back to the old folder before the base classes are torn down, so the
  // process isn't left standing in the test's folder.
  TermLogFile() { fs::current_path(folder.Path()); }
  ~TermLogFile() override { fs::current_path(previous_); }

 private:
  // This initializer runs before the constructor's body changes the folder; assigned after the
  // change, it would hold the wrong one.
  fs::path previous_ = fs::current_path();
};

TEST_F(TermLogFile, ListsTheEventsBehindEachField) {
  Sql("UPDATE ESTAB SET NOMEESTAB = 'Loja'");
  // The code 10002 places this deduction in field 50 beside the salary, so the log shows it as
  // negative: 2000 - 50 = 1.950,00 in total [1]. Its name is cut after 35 characters, accented
  // letters counting as one, which keeps the amounts aligned.
  AddEvent(700, "Atrasos e saídas antecipadas não justificadas", tipo_evento::kDesconto, 10002);
  Pay({{kSaldoSalario, 2000}, {700, 50}, {kInss13, 190}, {kLiquido, 1760}});

  Form(kTrct, {"pGerarLog=1"});

  // An assertion that ends the test, because the next line indexes the list.
  ASSERT_THAT(user.opened, ElementsAre("TermoRescisaoTRCT_Log.txt"));
  EXPECT_EQ(ReadFile(user.opened[0]), R"(Empresa .....: 1
Filial ......: Loja
Contrato .: 1 - Ana Lima
___________________________________________________________

Campo 50: Saldo de Salário
[1]   200-Saldo de Salário                      2.000,00
[1]   700-Atrasos e saídas antecipadas não ju     -50,00

Campo 112: Previdência Social
[2]   902-INSS sobre 13º Salário                  190,00
[1] Total                                       1.950,00
[2] Total                                         190,00
___________________________________________________________
)");
}

TEST_F(TermLogFile, InTheCloudOnlyTheRealFormKeepsItForTheHost) {
  UseModes({.cloud = true});

  Form(kTrct, {"pGerarLog=1"});
  const fs::path kept = PegarDirTemp() / "TermoRescisaoTRCT_Log.txt";
  EXPECT_THAT(ReadFile(kept), HasSubstr("Ana Lima"));
  EXPECT_THAT(user.opened, IsEmpty());
  fs::remove(kept);

  // The mutual form reads its own tables, so the termination has to be moved first. The list of
  // opened files was empty until here, so the one entry below comes from this form.
  MakeMutual();
  Form(kMutual, {"pGerarLog=1"});
  EXPECT_THAT(user.opened, ElementsAre("TermoResilicaoTRCT_Log.txt"));
}

}  // namespace
}  // namespace folha::test
