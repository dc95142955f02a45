
/*
 * Checks where the mutual, simulated and simulated process forms part from the ordinary one:
 * wording, totals, notices, the summaries that follow them, transactions and the rules of the
 * parameter form. Most tests build a termination through the fixture, then move it with MakeMutual
 * or copy it with Simulate before printing. Turns and SummaryTurns split the recorded sections
 * into the stretches that one report printed without interruption. The last group prints nothing:
 * it types into the parameters of an opened form and reads which of them stay enabled.
 */
#include "platform/data/transaction.h"
#include "tests/plugins/termination_term/term_fixture.h"

namespace folha::test {
namespace {

using namespace evento;
using host::ExitCode;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsSupersetOf;
using ::testing::Not;
using ::testing::StartsWith;

/// The plug-ins that printed, one entry for each turn that they took.
Texts Turns(const Printout& printout) {
  // Neighbouring sections of one report collapse into one entry, and a report that comes back gets
  // another: form, form, summary, form gives form, summary, form. Two copies printed in a row
  // therefore look like one turn.
  Texts turns;
  for (const SectionRecord& section : printout.sections) {
    if (turns.empty() || turns.back() != section.report) turns.push_back(section.report);
  }
  return turns;
}

using MutualTerm = TermTest;

TEST_F(MutualTerm, HasItsOwnWordingAndOneSignedLayout) {
  Sql("UPDATE CFGEMPRESAPYL SET PORTEEMP = NULL");
  AddOverdueVacation(2024, kFeriasVencidas, 3000);
  // The earnings add up to the net value, 1900 + 300 + 2500 + 3000 + 1800 = 9500, so the form can
  // end without a notice.
  Pay({{kSaldoSalario, 1900},
       {kInsalubridade, 300},
       {k13Proporcional, 2500, 10},
       {kFeriasVencidas, 3000},
       {kAvisoIndenizado, 1800},
       {kLiquido, 9500}});
  MakeMutual();

  // A blank number of copies gives one form here, as the single signature section shows, where the
  // ordinary form prints two.
  const Printout form = Form(kMutual, {"pCopias="});

  EXPECT_EQ(form.exit, ExitCode::Done) << form.Said();
  EXPECT_THAT(
      Cells(form, kMutual),
      IsSupersetOf({"50 Saldo de 19/dias Salário (líquido de 0/faltas acrescidas do DSR)=1.900,00",
                    "53 Adicional de Insalubridade=300,00", "61 Multa Art. 479/CLT=0,00",
                    "63 13º Salário Proporcional 10/12 avos=2.500,00",
                    "66 Férias Vencidas - Férias Vencidas Per. Aquis. 10/01/2024 à 09/01/2025 12/12=3.000,00",
                    "69 Aviso-Prévio Indenizado=1.800,00"}));
  EXPECT_EQ(form.Of(kLine).size(), 7u + 4u) << "21 earnings and 10 deductions, without fillers";
  EXPECT_EQ(form.Of(kSignatures).size(), 1u);
}

TEST_F(MutualTerm, DeductionWithoutAFieldIsLeftOutAndNoticed) {
  AddEvent(700, "Farmácia", tipo_evento::kDesconto, 40);
  Pay({{kSaldoSalario, 2000}, {700, 80}, {kLiquido, 1920}});
  // The ordinary form takes the same deduction into field 115. This has to be printed before
  // MakeMutual, which empties the tables that it reads.
  EXPECT_THAT(Cells(Form(kTrct)), Contains("115 Outros Descontos - Farmácia=80,00"));
  MakeMutual();

  const Printout form = Form(kMutual);

  EXPECT_THAT(Totals(form, kMutual), ElementsAre("2.000,00", "0,00", "2.000,00"));
  // The notice is just the headline and the contract; unlike the ordinary form's, it names no
  // event, though the fields make 2.000,00 and the stored net value is 1.920,00.
  ASSERT_EQ(form.messages.size(), 2u) << form.Said();
  EXPECT_THAT(form.messages[0].text, StartsWith("ATENÇÃO: O valor líquido da rescisão não está igual"));
  EXPECT_THAT(form.messages[1].text, HasSubstr("empresa 1, contrato 1"));
}

TEST_F(MutualTerm, HasNoReferencesInFields95And115NorSeparatesOvertime) {
  // The code 30095 leads to field 95. The event has a reference, and so does its payment, so a
  // caption that listed references would differ from the plain one expected below.
  AddEvent(701, "Bônus", tipo_evento::kProvento, 30095);
  Sql("UPDATE EVENTO SET REFEREVENTO = '4' WHERE CODIGOEVENTO = 701");
  Pay({{kSaldoSalario, 2000}, {kHorasExtras50, 300, 600}, {701, 50, 5}, {kLiquido, 2350}});
  MakeMutual();
  // Even where a caller hands it those choices, the form takes none of them.
  ReportDefinition definition = application.Installed().Report(kMutual);
  definition.params.push_back({.name = "pSepararEvHorasExtras", .defaultText = "1"});
  definition.params.push_back({.name = "pListarReferenciaEventos95And115", .defaultText = "1"});
  // The module is opened from the altered copy of the definition, because Form prints from the
  // installed one, which lacks the two parameters.
  const auto module =
      application.OpenReport(definition, {{"pCodigoEmpresa", "1"}, {"pCodigoFuncContr", "1"}});
  Printout handed;
  application.Outputs().Assign({&handed});
  module->Print();
  Texts captions;
  for (const std::string& cell : Cells(handed, kMutual)) captions.push_back(cell.substr(0, cell.find('=')));

  EXPECT_THAT(captions, Contains("95 Outras Verbas - Bônus"));
  Texts plain;
  for (const std::string& cell : Cells(Form(kMutual), kMutual))
    plain.push_back(cell.substr(0, cell.find('=')));
  // Captions alone are compared: the same ones in the same order as in an ordinary run mean that
  // neither choice had an effect.
  EXPECT_EQ(captions, plain);
}

using SimulatedTerms = TermTest;

TEST_F(SimulatedTerms, ProcessCountsEachReceiptAndEachSimulationOnce) {
  AddOverdueVacation(2024, kFeriasVencidas, 3000);
  // A second receipt for the same acquisition period, without events of its own. A query that
  // joined events to receipts by period alone would count the 3.000,00 twice.
  Sql(R"(INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS,
                                   SEQRECIBOFERIAS, DATAFINALFERIAS, TIPORECIBO)
         VALUES (1, 1, '2024-01-10', '2025-10-20', 2, '2025-10-20', 3))");
  Pay({{kFeriasVencidas, 3000}, {k13Proporcional, 2250, 9}, {kLiquido, 5250}});
  Simulate({2025, 10, 20});
  // Replaces the termination's events but leaves the first simulation as it was copied, so the
  // process holds two: 3000 + 2250 = 5250 and 3000 + 2750 = 5750.
  Pay({{kFeriasVencidas, 3000}, {k13Proporcional, 2750, 11}, {kLiquido, 5750}});
  Simulate({2025, 11, 20});

  const Printout forms = Form(kSimulatedProcess, {"pCopias=2"});

  // The word is spelled as this form's own title has it; spelled like the title of the other
  // simulated form, it could never be found and the check would prove nothing.
  EXPECT_THAT(forms.Said(), Not(HasSubstr("Inconcistência")));
  EXPECT_THAT(Cells(forms, kSimulatedProcess),
              IsSupersetOf({"63 13º Salário Proporcional 9/12 avos=2.250,00",
                            "63 13º Salário Proporcional 11/12 avos=2.750,00",
                            "66 Férias Vencidas - Per. Aquis. 10/01/2024 à 09/01/2025 12/12=3.000,00"}));
  const std::string summary = "SimulatedTerminationSummaryReport";
  EXPECT_THAT(Turns(forms), ElementsAre(kSimulatedProcess, summary, kSimulatedProcess, summary));
  // Each repetition of the summary shows the rows that the first one read.
  std::vector<Texts> summaries;
  for (std::size_t at = 0; at < forms.sections.size(); ++at) {
    const SectionRecord& section = forms.sections[at];
    if (section.report != summary) continue;
    // A summary starts where the section before it belongs to another report. The test for 0 comes
    // first because `at` is unsigned and `at - 1` would wrap around.
    if (at == 0 || forms.sections[at - 1].report != summary) summaries.emplace_back();
    summaries.back().push_back(section.text);
  }
  ASSERT_EQ(summaries.size(), 2u);
  EXPECT_EQ(summaries[0], summaries[1]);
  EXPECT_THAT(summaries[0], Contains(HasSubstr("1 - Ana Lima")));
}

TEST_F(SimulatedTerms, SummaryThatCannotBeCreatedEndsTheRun) {
  // Unlike a term of the real form, which is told and left out.
  const ModuleRegistration broken("npylRRSimulatedTerminationSummaryReport",
                                  []() -> std::unique_ptr<TnDM> { throw Exception("Sem resumo"); });
  Simulate({2025, 10, 20});

  const Printout forms = Form(kSimulatedProcess);

  EXPECT_EQ(forms.exit, ExitCode::Failed);
  EXPECT_EQ(forms.failure, "Sem resumo");
  // The summary is created before the form prints its first section, so the failure leaves no
  // pages behind, and no open transaction either.
  EXPECT_THAT(forms.sections, ::testing::IsEmpty());
  EXPECT_FALSE(SharedConnection().InTransaction());
}

TEST_F(SimulatedTerms, EveryFormTellsANetValueThatItsLinesCannotMake) {
  // The form prints 2.005,00 - 0,00, while the simulation stored 2.010,00: the 10,00 of an earning without a
  // field enter no line, and the 5,00 of an informative event under the field of the balance enter one.
  AddEvent(700, "Sem Campo", tipo_evento::kProvento, {});
  AddEvent(701, "Informativo", tipo_evento::kInformativo, 30050);
  // The stored 2010 is 2000 + 10. The lines make 2000 + 5 instead, so the two differences don't
  // cancel out and both events are named.
  Pay({{kSaldoSalario, 2000}, {700, 10}, {701, 5}, {kLiquido, 2010}, {kTotalProventos, 2010}});
  Simulate({2025, 10, 20});

  const struct {
    std::string report;
    std::string title;
  } kForms[] = {{kSimulatedProcess, "ATENÇÃO: Inconcistência no relatório!"},
                {kSimulated, "ATENÇÃO: Inconsistência no relatório!"}};
  for (const auto& [report, title] : kForms) {
    const Printout form = Form(report);
    EXPECT_EQ(form.exit, ExitCode::Notices) << report;
    EXPECT_THAT(Totals(form, report), ElementsAre("2.005,00", "0,00", "2.005,00")) << report;
    EXPECT_THAT(form.Said(), AllOf(HasSubstr(title), HasSubstr("O valor líquido da rescisão"),
                                   HasSubstr("700 - Sem Campo"), HasSubstr("701 - Informativo")))
        << report;
  }
  EXPECT_THAT(Form(kSimulatedProcess, {"pCodigoFuncContr=21"}).Said(), "");
  // There is no new Simulate here: this form reads the termination's own tables, so paying
  // balanced events is enough to silence it.
  Pay({{kSaldoSalario, 2000}, {kLiquido, 2000}});
  EXPECT_THAT(Form(kSimulated).Said(), "");
}

TEST_F(SimulatedTerms, SummaryCoversTheTerminationJustPrinted) {
  const Printout forms = Form(kSimulated, {"pCodigoEmpresa=1,2", "pCodigoFuncContr=15,30"});

  const std::string summary = "TerminationSummaryReport";
  EXPECT_THAT(Turns(forms), ElementsAre(kSimulated, summary, kSimulated, summary));
  Texts contracts = forms.Lines(kPageHeaderSection, {"Step_1.CodigoFuncContr"}, summary);
  // The contract is read from each page's header, so a summary of several pages repeats it. Just
  // neighbouring repeats are dropped, so a contract that returned later would still show.
  contracts.erase(std::unique(contracts.begin(), contracts.end()), contracts.end());
  EXPECT_THAT(contracts, ElementsAre("15", "30"));
}

/// What each turn of the simulated form's summary printed: whose it is and the hours that head it, as
/// "contract: salary|hour|workload"; or, with `everything`, each section but the page header.
std::vector<Texts> SummaryTurns(const Printout& printout, bool everything = false) {
  const std::string summary = "TerminationSummaryReport";
  constexpr int kHours = 12;
  std::vector<Texts> turns;
  std::string previous;
  for (const SectionRecord& printed : printout.sections) {
    // A turn begins where the summary follows another report. `previous` is updated before the
    // sections of other reports are skipped, or two summaries with a form between them would run
    // together.
    if (printed.report == summary && previous != summary) turns.emplace_back();
    previous = printed.report;
    if (printed.report != summary) continue;
    if (printed.section == kPageHeaderSection) {
      if (!everything) turns.back().push_back(printed["Step_1.CodigoFuncContr"] + ":");
    } else if (everything) {
      turns.back().push_back(std::to_string(printed.section) + ": " + printed.text);
    } else if (printed.section == kHours) {
      // Completes the entry that the page header opened, so a header must have come before the
      // hours in the same turn.
      turns.back().back() += " " + printed["C1"] + "|" + printed["C2"] + "|" + printed["C3"];
    }
  }
  return turns;
}

TEST_F(SimulatedTerms, EachSummaryOfARunShowsItsOwnTerminationAndNoOther) {
  // Three terminations of company 1, each of a final salary of its own, of 220 hours a month. The averages of
  // 15 and 16 are headed again, on a page of their own, by the salaries in force: 2.440,00 and 5.240,00.
  Sql(R"(UPDATE RESCISAO SET SALFINAL = 2200 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 15;
         UPDATE RESCISAO SET SALFINAL = 3300 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 16;
         UPDATE RESCISAO SET SALFINAL = 1100 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 17;)");

  const Printout run = Form(kSimulated, {"pCodigoFuncContr=15-17"});
  // The hour is the salary divided by the workload: 2200 / 220 = 10,00, and 5240 / 220 = 23,818,
  // shown as 23,82. Contract 17 has no second page of averages, hence its single entry.
  EXPECT_THAT(SummaryTurns(run),
              ElementsAre(ElementsAre("15: 2.200,00|10,00|220:00 hs", "15: 2.440,00|11,09|220:00 hs"),
                          ElementsAre("16: 3.300,00|15,00|220:00 hs", "16: 5.240,00|23,82|220:00 hs"),
                          ElementsAre("17: 1.100,00|5,00|220:00 hs")));

  // Their vacation periods and absences too are those that each one's summary shows when printed alone.
  const std::vector<Texts> together = SummaryTurns(run, /*everything=*/true);
  ASSERT_EQ(together.size(), 3);
  // The contracts are listed in the order in which the joint run printed them, since `turn`
  // advances with each one; the assertion above keeps the index in range.
  for (std::size_t turn = 0;
       const char* alone : {"pCodigoFuncContr=15", "pCodigoFuncContr=16", "pCodigoFuncContr=17"}) {
    EXPECT_THAT(SummaryTurns(Form(kSimulated, {alone}), true), ElementsAre(together[turn++])) << alone;
  }
  // A termination between those of the run, that the run does not select, shows in no summary.
  EXPECT_THAT(SummaryTurns(Form(kSimulated, {"pCodigoFuncContr=15,17"}), true),
              ElementsAre(together[0], together[2]));
}

TEST_F(SimulatedTerms, BothSummariesSayThatTheyAreASimulation) {
  // The process form needs this copy, while the other form reads the termination directly.
  Simulate({2025, 10, 20});
  const std::pair<std::string, std::string> kForms[] = {
      {kSimulated, "TerminationSummaryReport"}, {kSimulatedProcess, "SimulatedTerminationSummaryReport"}};
  for (const auto& [form, summary] : kForms) {
    const Texts titles = Form(form).Lines(kPageHeaderSection, {"etqTitulo2"}, summary);
    // Each accepts an empty list, so a summary that printed no page header would otherwise pass.
    ASSERT_THAT(titles, Not(::testing::IsEmpty())) << form;
    EXPECT_THAT(titles,
                ::testing::Each(StartsWith("Simulação do Resumo Analítico dos Eventos da Rescisão em ")))
        << form;
  }
}

TEST_F(SimulatedTerms, OnlyTheSimulationsFormLeavesPendingWorkUncommitted) {
  const struct {
    std::string report;
    bool commits;
  } kCases[] = {{kSimulated, false}, {kTrct, true}, {kMutual, true}, {kSimulatedProcess, true}};
  for (const auto& [report, commits] : kCases) {
    Printout pages;
    const auto module = OpenForm(report, {"pCodigoEmpresa=1"});
    {
      // The transaction is never committed here, so the new name outlives the block only if
      // printing commits it. The block must close before the query, or the query would see the
      // pending change in either case.
      const Transaction pending;
      ExecutarSQLDireto("UPDATE EMPRESA SET NOMEEMPRESA = :name", Values{report});
      module->Print();
    }
    // Each case writes its own report's name, so a name that an earlier case committed can't pass
    // for this one's.
    EXPECT_EQ(QueryValue("SELECT MAX(NOMEEMPRESA) FROM EMPRESA") == report, commits) << report;
    EXPECT_FALSE(SharedConnection().InTransaction()) << report;
  }
}

// Needs no termination, so it builds on the host fixture directly. The parameters keep their state
// from one Type to the next within a test.
class SimulatedForm : public HostTest {
 protected:
  void Type(std::string_view name, std::string_view text) { TypeParam(form_, name, text); }
  /// Which of these can be typed into.
  Texts Enabled(Texts names) {
    // Works on its own copy and keeps the order, so the expectations list the names in the order
    // in which they were asked for.
    std::erase_if(names, [&](const std::string& name) { return !form_.Param(name).Enabled(); });
    return names;
  }
  Texts EnabledForTerms() {
    return Enabled({"pRelatorios", "pCopiasHomologacao", "pListarLiquidoHomolog", "pCopiasQuitacao",
                    "pListarLiquidoQuit", "pLocal", "pSepararEv64_66_67"});
  }

  std::unique_ptr<TnDMReport> module_ = OpenForm(kSimulatedProcess);
  // Refers into the module, so it must be declared after module_, which is initialized first and
  // destroyed last.
  TnpqPowerParam& form_ = module_->GetParams();
};

TEST_F(SimulatedForm, OnlyTheOfficialLayoutOffersTerms) {
  Type("pRelatorios", "2");
  EXPECT_THAT(EnabledForTerms(),
              ElementsAre("pRelatorios", "pCopiasHomologacao", "pListarLiquidoHomolog", "pLocal"));

  // Leaving the layout that offers terms clears the choice already made as well as disabling it;
  // otherwise a hidden choice would still be handed on when printing.
  Type("pExibir", "3");
  EXPECT_THAT(EnabledForTerms(), ElementsAre("pSepararEv64_66_67"));
  EXPECT_EQ(form_.GetValues("pRelatorios"), "");

  Type("pSepararEv64_66_67", "1");
  // The same holds the other way round: the separation of the fields falls back to 0 once its
  // layout is left.
  Type("pExibir", "4");
  EXPECT_THAT(EnabledForTerms(), ElementsAre("pRelatorios"));
  EXPECT_EQ(form_.GetValues("pSepararEv64_66_67"), "0");
}

TEST_F(SimulatedForm, AutomaticChoiceReplacesTheOtherTwo) {
  Type("pRelatorios", "1;3");

  EXPECT_EQ(form_.GetValues("pRelatorios"), "1");
  // The two texts are joined, not added.
  EXPECT_EQ(form_.GetValues("pCopiasHomologacao") + form_.GetValues("pCopiasQuitacao"), "44");
  EXPECT_THAT(EnabledForTerms(),
              ElementsAre("pRelatorios", "pCopiasHomologacao", "pCopiasQuitacao", "pLocal"));
  // While the automatic choice stands, typing another one is refused with an exception rather than
  // ignored.
  EXPECT_THROW(Type("pRelatorios", "2"), EParamRefused);
}

TEST_F(SimulatedForm, BatchAndBlankFormDisableWhatTheyReplace) {
  const Texts watched{"pCodigoFuncContr", "pListarZerados", "pCopias"};
  // A batch decides which contracts are printed, so their field is disabled, and pComLote follows
  // by itself. Emptying the batch must undo both.
  Type("pLote", "2");
  EXPECT_THAT(Enabled(watched), ElementsAre("pCopias"));
  EXPECT_EQ(form_.GetValues("pComLote"), "1");

  Type("pLote", "");
  EXPECT_EQ(Enabled(watched), watched);
  EXPECT_EQ(form_.GetValues("pComLote"), "0");

  Type("pListarEmBranco", "1");
  // The blank form takes away just the choice about zeroed values; the contract can still be
  // typed.
  EXPECT_THAT(Enabled(watched), ElementsAre("pCodigoFuncContr", "pCopias"));
}

}  // namespace
}  // namespace folha::test
