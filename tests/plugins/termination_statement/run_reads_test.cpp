#include <string>
#include <vector>

#include "host/cli/params_file.h"
#include "platform/report/report.h"
#include "tests/support/counting.h"
#include "tests/support/host_fixture.h"

// A run reads what its terminations need for all of them at once: the rules for averaging, the acquisition
// periods, a simulation's FGTS and the stored payments of the averaged events. Each termination must still
// get its own rows, so a company's document is the documents of its employees one after another.

namespace folha::test {
namespace {

constexpr const char* kReports[] = {"TerminationStatementReport", "TerminationSummaryReport",
                                    "SimulatedTerminationSummaryReport"};

struct Source {
  Texts params;
  const char* table;
};

/// Averages with their discarded options, absences, teachers by class type and, of a simulation, its FGTS.
const Source kSources[] = {
    {{"pSimulado=0"}, "RESCISAO"},
    {{"pSimulado=1", "pTipoEvento=4"}, "RESCISAOSIMUL"},
};

Texts Params(const Source& source, const Texts& more = {}) {
  Texts params{"pCodigoEmpresa=1",       "pDemonstMed=1",         "pDetalharFaltas=1",
               "pMediasNaoUtilizadas=3", "pOrdenarFuncionario=0", "pDetalharEventosProfessores=2"};
  params.insert(params.end(), source.params.begin(), source.params.end());
  params.insert(params.end(), more.begin(), more.end());
  return params;
}

/// What the pages show, without the page headers, which number the pages.
std::vector<SectionRecord> Body(const Printout& printout) {
  std::vector<SectionRecord> body;
  for (SectionRecord record : printout.sections) {
    if (record.section == kPageHeaderSection) continue;
    record.page = 0;
    body.push_back(std::move(record));
  }
  return body;
}

class RunReads : public HostTest {};

TEST_F(RunReads, ACompanysDocumentIsThatOfEachEmployeeInTurn) {
  for (const Source& source : kSources) {
    const Texts contracts = QueryLines(std::string("SELECT DISTINCT CODIGOFUNCCONTR FROM ") + source.table +
                                       " WHERE CODIGOEMPRESA = 1 ORDER BY 1");
    ASSERT_GE(contracts.size(), 2u) << source.table;
    for (const char* report : kReports) {
      const Printout whole = Print(report, Params(source));
      ASSERT_EQ(whole.failure, "") << report << " " << source.table;
      std::vector<SectionRecord> inTurn;
      for (const std::string& contract : contracts) {
        const Printout alone = Print(report, Params(source, {"pCodigoFuncContr=" + contract}));
        const std::vector<SectionRecord> body = Body(alone);
        inTurn.insert(inTurn.end(), body.begin(), body.end());
      }
      EXPECT_EQ(Body(whole), inTurn) << report << " " << source.table;
    }
  }
}

TEST_F(RunReads, WhatEveryTerminationNeedsIsReadOnceARun) {
  CountingConnection counted(database.Get());
  host::Application countedHost(application.Installed(), counted);
  const struct {
    const char* what;
    const char* part;
  } kOnce[] = {
      {"the rules for averaging", "AS EVENTORECEBE"},
      {"the acquisition periods", "FROM PERIODOAQUIS P"},
      {"the stored payments of the averaged events", "RE.CODIGOEVENTO, RE.VALOREVENTO"},
      {"the same by class type", "JOIN CALCULOPROF CP ON CP.CODIGOEMPRESA = T.CODIGOEMPRESA"},
  };
  for (const Source& source : kSources) {
    for (const char* report : kReports) {
      counted.Forget();
      host::PrintRequest request{.report = report, .params = host::ParseAssignments(Params(source))};
      const Printout printout = RecordPrint(countedHost, request, environment, user);
      ASSERT_EQ(printout.failure, "") << report;
      ASSERT_GT(printout.Of(kPageHeaderSection).size(), 1u) << report;
      for (const auto& [what, part] : kOnce) {
        EXPECT_EQ(counted.RunsOf(part), 1) << what << ", " << report << " " << source.table;
      }
      const bool simulated = source.table == std::string_view("RESCISAOSIMUL");
      EXPECT_EQ(counted.RunsOf("'FGTS' AS CLASSIFRESCISAO"), simulated ? 1 : 0) << report;
    }
  }
}

}  // namespace
}  // namespace folha::test
