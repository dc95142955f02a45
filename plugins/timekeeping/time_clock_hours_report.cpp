#include <array>
#include <optional>
#include <vector>

#include "platform/data/process_module.h"
#include "platform/data/sql.h"
#include "platform/payroll/timekeeping/employee_groups.h"
#include "plugins/common/mapping.h"
#include "plugins/frame/nrwBaseDllReg.h"
#include "plugins/timekeeping/absence_texts.h"
#include "plugins/timekeeping/queries.h"

namespace folha::timekeeping {
namespace {

enum class Section {
  EmployeeHeader = 8,
  ColumnHeader = 10,
  DayLine = 11,
  EventsHeader = 12,
  EventLine = 13,
  EndOfDays = 14,
  EndOfEmployee = 15,
};

/// `pOrdenar` orders the employees by name with this, by contract otherwise.
constexpr std::string_view kOrdemPorNome = "1";
constexpr std::string_view kHoursPattern = "%h:%mm";
/// The variables of a day line; the computed day has columns of the first six names.
constexpr std::array<std::string_view, 8> kTimes{"He1", "Hs1", "He2", "Hs2", "He3", "Hs3", "He4", "Hs4"};
constexpr std::size_t kComputedTimes = 6;

struct TnAfastamentoMapper : TnFieldMapper {
  TField& dataafast = Field("dataafast");
  TField& horaafast = Field("horaafast");
  TField& diaslicmedica = Field("diaslicmedica");
  TField& datatermino = Field("datatermino");
  TField& horatermino = Field("horatermino");
  TField& tiposit = Field("tiposit");
  TField& descrsit = Field("descrsit");
};

std::vector<Absence> AbsencesOf(TnClientDataSet& all, const Values& employee) {
  const auto& row = ObterMapeamento<TnAfastamentoMapper>(all);
  const ScopedRange ofEmployee(all, employee);
  std::vector<Absence> absences;
  for (all.First(); !all.Eof(); all.Next()) {
    absences.push_back({.start = row.dataafast.AsDate(),
                        .end = row.datatermino.AsDate(),
                        .type = row.tiposit.AsInteger(),
                        .paidDays = row.diaslicmedica.AsInteger(),
                        .startTime = row.horaafast.AsInteger(),
                        .endTime = row.horatermino.AsInteger(),
                        .description = row.descrsit.AsString()});
  }
  return absences;
}

/// A day line: the times of the computed day, or what an absence puts in their place.
struct DayLine {
  bool onLeave = false;
  std::array<std::string, kTimes.size()> texts;
};

/// `computed` shows that day's row, or none.
DayLine LineOfDay(Date day, const TnClientDataSet& computed, std::span<const Absence> absences) {
  TParametroBuscar question{.ADataBatidaPonto = day};
  for (std::size_t column = 0; column < question.punches.size(); ++column) {
    question.punches[column] = computed[kTimes[column]].AsInteger();
  }
  if (const TInfoAfastamento info = PegarDescricaoAfastamento(absences, question);
      info.ATemAfastamentoNaData) {
    const auto& [entry1, exit1, entry2, exit2] = info.texts;
    return {true, {entry1, exit1, entry2, exit2, entry1, exit1, entry1, exit1}};
  }

  DayLine line;
  for (std::size_t column = 0; column < kComputedTimes; ++column) {
    const Value& time = computed[kTimes[column]];
    if (!time.IsNull()) {
      line.texts[column] = ConverteMinutoEmHoraStrDef(time.AsInteger(), false, kHoursPattern, "00:00");
    }
  }
  return line;
}

/// Each employee's days with their entries and exits, or the absence that covers them, and the hours.
class TTimeClockHoursReport : public TnrwBaseDll {
 public:
  using TnrwBaseDll::TnrwBaseDll;

  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void ImprimirInterno() override {
    const TParams period{{"DataInicial", StrToDate(RepParam("pDataInicial"))},
                         {"DataFinal", StrToDate(RepParam("pDataFinal"))}};
    const SqlFragment companyFilter =
        FilterInterval("F.CODIGOEMPRESA", RepParam("pCodigoEmpresa"), FilterForm::Plain);
    const SqlFragment employeeFilter = FilterInterval("F.CODIGOFUNCCONTR", RepParam("pCodigoFuncContr")) +
                                       FilterInterval("F.CODIGOEMPRESA", RepParam("pCodigoEmpresa"));

    const Cursor companies =
        ExecutarSQL(FormatSql(sql::kCompanies, {companyFilter.IsEmpty() ? "" : "where " + companyFilter}));
    const auto process = CriarDM<TnDMPowerParam>("TnPylDPPontoApuracao");
    const Cursor absences = ExecutarSQL(FormatSql(sql::kAbsences, {employeeFilter}), period);
    absences->SetIndexFieldNames("codigoempresa;codigofunccontr");
    if (companies->IsEmpty()) return;

    const std::string_view order = RepParam("pOrdenar") == kOrdemPorNome ? sql::kByName : sql::kByContract;
    const Cursor employees = ExecutarSQL(FormatSql(sql::kEmployees, {employeeFilter, order}), period);
    ExpectEmployees(*process, *employees);
    for (const auto& row : *employees) {
      const Values employee = row.FieldValues("CodigoEmpresa;CodigoFuncContr");
      const std::string name = Format("%d-%s", {row["CodigoFuncContr"], row["NomeFunc"]});
      RunProcess(*process, row);
      if (!process->Component("CdsBatidaPonto").Active()) {
        Report().MsgMensagem(
            MessageType::Stop,
            Format("A apuração do ponto de %s não trouxe as batidas; a impressão parou.", {name}));
        return;
      }

      companies->Locate("CodigoEmpresa", {row["CodigoEmpresa"]});
      RepParam("pEmpresa", (*companies)["NomeEmpresa"].AsString());
      RepParam("pFuncionario", name);
      {
        // The employee's head goes with the column header and the first day.
        KeepTogether head(Report(), {.head = 3});
        RepPrintSection(Section::EmployeeHeader);
        PrintDays(*process, employee, AbsencesOf(*absences, employee));
        head.End();
      }
      KeepTogether events(Report(), {.tail = 1});
      PrintEvents(process->Component("cdsEventos"), employee);
      events.Closing();
      RepPrintSection(Section::EndOfEmployee);
      events.End();
      RepEndOfPage(true);
    }
  }

 private:
  /// The process reads the punches of many employees at a time when it knows whom it will be asked for.
  static void ExpectEmployees(TnDMPowerParam& process, TnClientDataSet& employees) {
    std::vector<EmployeeKey> inOrder;
    for (const auto& row : employees) {
      inOrder.push_back({row["CodigoEmpresa"].AsInteger(), row["CodigoFuncContr"].AsInteger()});
    }
    process.SetParam("Expected", EmployeeGroups::Written(inOrder));
  }

  void RunProcess(TnDMPowerParam& process, const TnClientDataSet& employee) const {
    process.SetParam("CodigoEmpresa", employee["CodigoEmpresa"].AsString());
    process.SetParam("CodigoFuncContr", employee["CodigoFuncContr"].AsString());
    process.SetParam("DataInicial", RepParam("pDataInicial"));
    process.SetParam("DataFinal", RepParam("pDataFinal"));
    process.SetParam("Lancar", "0");
    process.SetParam("Imprimir", false);
    process.Executar();
  }

  void PrintDays(const TnDMPowerParam& process, const Values& employee, std::span<const Absence> absences) {
    TnClientDataSet& computed = process.Component("cdsApuracao");
    computed.SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr;Data");

    // The days' totals go with the last day.
    KeepTogether days(Report(), {.tail = 1});
    RepPrintSection(Section::ColumnHeader);
    ContinueWith(Section::ColumnHeader);
    // A day has a record for each punch, and prints once. Days at work and days on leave each remember
    // the last that they printed, afresh for each employee.
    std::optional<Date> lastAtWork;
    std::optional<Date> lastOnLeave;
    for (const auto& record : process.Component("CdsBatidaPonto")) {
      const Date day = record["Data"].AsDate();
      const ScopedRange ofDay(computed, {employee[0], employee[1], day});
      const DayLine line = LineOfDay(day, computed, absences);
      if (std::exchange(line.onLeave ? lastOnLeave : lastAtWork, day) == day) continue;

      RepParam("pdia", Format("%s-%s", {day, GetDiaSemana(day)}));
      for (std::size_t column = 0; column < kTimes.size(); ++column) {
        RepParam(kTimes[column], line.texts[column]);
      }
      RepPrintSection(Section::DayLine);
    }
    days.Closing();
    RepPrintSection(Section::EndOfDays);
    days.End();
  }

  /// Heads each further page that the innermost group runs onto with the employee's header and the header
  /// of what runs on, so that the page says whose lines it holds.
  void ContinueWith(Section header) {
    Report().SetContinuation(Section::EmployeeHeader);
    Report().SetContinuation(header);
  }

  void PrintEvents(TnClientDataSet& events, const Values& employee) {
    // The events' header goes with the first event.
    KeepTogether header(Report(), {.head = 2});
    RepPrintSection(Section::EventsHeader);
    ContinueWith(Section::EventsHeader);
    events.SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr");
    const ScopedRange ofEmployee(events, employee);
    for (const auto& event : events) {
      RepParam("EV1", Format("%d-%s", {event["CodigoEvento"], event["Label"]}));
      RepParam("RF1", ConverteMinutoEmHoraStr(event["ReferEvento"].AsInteger(), false, kHoursPattern));
      RepPrintSection(Section::EventLine);
    }
    header.End();
  }
};

const Startup<TTimeClockHoursReport> startup;

}  // namespace
}  // namespace folha::timekeeping
