/*
 * Prints one card per employee of the main data set: names, schedule, a line for each day and a
 * foot. The period is read once, from the first row and the parameters, and the calculation is
 * told of all employees before it is asked for each in turn. Its result is a table by day and by
 * stretch within the day, from which the day lines are chosen. Texts reach the sections through
 * report parameters, so these have to be set before each section is printed.
 */
#include "platform/core/number.h"
#include "platform/data/sql.h"
#include "platform/payroll/codes.h"
#include "platform/payroll/timekeeping/day_texts.h"
#include "platform/payroll/timekeeping/employee_groups.h"
#include "platform/payroll/timekeeping/query_calculation.h"
#include "plugins/common/mapping.h"
#include "plugins/frame/nrwBaseDllReg.h"

namespace folha::timekeeping {
namespace {

enum class Section {
  EmployeeHeader = 8,
  ScheduleLine = 9,
  DaysHeader = 10,
  DayLine = 11,
  EndOfEmployee = 12,
  DayLineWithText = 13,
};

/// `TipoRel`.
enum class Span { Month = 0, Period = 1 };
/// `pOpHorario`.
enum class ScheduleText { Full = 1, Short = 2, Blank = 3 };
/// `pImpRepouso`.
enum class RestDays { Named = 1, Ignored = 2 };

// Counts both ends of a period, and also bounds the day indexes that a month's card asks for.
constexpr int kMaxDays = 32;
constexpr int kLongestMonth = 31;
constexpr int kStretchesPerDay = 4;
constexpr std::string_view kBlankSchedule =
    "______________________________________________________________________________________________";

// The members refer to the data set's fields, so one mapping obtained before the loop shows the
// current employee after each Next.
struct TnMapQuery : TnFieldMapper {
  TField& CODIGOEMPRESA = Field("CODIGOEMPRESA");
  TField& CODIGOFUNCCONTR = Field("CODIGOFUNCCONTR");
  TField& NOMEFUNC = Field("NOMEFUNC");
  TField& NOMESOCIAL = Field("NOMESOCIAL");
  TField& NOMEEMPRESA = Field("NOMEEMPRESA");
  TField& CODIGOESCALA = Field("CODIGOESCALA");
  TField& TipoRel = Field("TipoRel");
};

struct Period {
  Date first;
  Date last;

  int DaysApart() const { return TimeStampDiff(TimeUnit::Days, first, last); }
};

// Relies on the order of the enumerators: whatever stands from Off to HolidayOnRest is a rest day,
// so a new day type must be placed with care.
bool IsRestDay(DayType type) { return type >= DayType::Off && type <= DayType::HolidayOnRest; }

/// A card for each employee, with a line a day on which the times are written by hand.
class TTimeCardReport : public TnrwBaseDll {
 public:
  using TnrwBaseDll::TnrwBaseDll;

  std::string Versao() const override { return "[versao: 1.1.4.0]"; }

  void ImprimirInterno() override {
    TnClientDataSet& employees = MainDataSet();
    if (employees.Eof()) return;

    const Cursor schedules = ExecutarSQL(PegarSQL("Escala02"));
    // PrintSchedule looks schedules up with FindKey, which searches by this index.
    schedules->SetIndexFieldNames("CODIGOESCALA");
    const auto& row = ObterMapeamento<TnMapQuery>(employees);
    employees.First();
    const Period period = ReadPeriod(static_cast<Span>(row.TipoRel.AsInteger()));

    TCalculoConsulta calculation;
    // InPrintOrder walks the whole data set and goes back to its first row, so the loop below
    // starts with the first employee.
    calculation.Expect(InPrintOrder(employees, row), {period.first, period.last});
    for (int done = 1; !employees.Eof(); employees.Next(), ++done) {
      SetNames(row);
      const TpylOPreCalculo& days = calculation.Executar(
          {row.CODIGOEMPRESA.AsInteger(), row.CODIGOFUNCCONTR.AsInteger(), period.first, period.last});
      {
        // The card's head goes with its schedule, the days' header with the first day, and the foot with
        // the last.
        KeepTogether card(Report(), {.head = 2, .tail = 1});
        RepPrintSection(Section::EmployeeHeader);
        PrintSchedule(*schedules, row.CODIGOESCALA.AsInteger());
        KeepTogether daysHeader(Report(), {.head = 2});
        RepPrintSection(Section::DaysHeader);
        if (static_cast<Span>(row.TipoRel.AsInteger()) == Span::Month) {
          PrintMonthDays(days);
        } else {
          PrintPeriodDays(days, period);
        }
        // The groups are nested, so the inner one ends before the card's foot is announced and
        // printed.
        daysHeader.End();
        card.Closing();
        RepPrintSection(Section::EndOfEmployee);
        card.End();
      }
      Report().SetCSLIsPageEnd(true);
      RepShowProgress(done, employees.RecordCount());
    }
  }

 private:
  /// The calculation reads many employees at a time when it knows whom it will be asked for.
  static EmployeeGroups InPrintOrder(TnClientDataSet& employees, const TnMapQuery& row) {
    // Holds the keys in the order in which the loop will later ask for them.
    std::vector<EmployeeKey> inOrder;
    for (employees.First(); !employees.Eof(); employees.Next()) {
      inOrder.push_back({row.CODIGOEMPRESA.AsInteger(), row.CODIGOFUNCCONTR.AsInteger()});
    }
    employees.First();
    return EmployeeGroups(inOrder);
  }

  template <typename T = int>
  T Option(std::string_view name) const {
    // The cast is unchecked, so an option may hold a value that its enum does not name; the
    // comparisons decide where such a value goes.
    return static_cast<T>(StrToIntDef(RepParam(name)));
  }

  Period ReadPeriod(Span span) {
    // Any value other than Period is taken as a month, from the first to the last day of
    // `pCompet`.
    if (span != Span::Period) {
      const Date competence = StrToDateDef(RepParam("pCompet"));
      return {competence.FirstOfMonth(), competence.LastOfMonth()};
    }
    const Period period{StrToDateDef(RepParam("pDataInicial")), StrToDateDef(RepParam("pDataFinal"))};
    // From 1 January to 1 February is 31 days apart, so 32 days with both ends, and passes; to 2
    // February it is 32 apart and stops.
    if (period.DaysApart() >= kMaxDays) {
      Report().MsgMensagem(MessageType::Stop, "O período é maior que 32 dias.");
      // Leaves before any card is printed; the user has already had the message.
      throw EAbort();
    }
    return period;
  }

  void SetNames(const TnMapQuery& row) {
    const auto named = [&](const TField& code, const TField& name) {
      // With the option at 1, code 12 and the name Ana give "12 Ana"; otherwise the name stands
      // alone.
      return Option("pCodigos") == 1 ? code.AsString() + " " + name.AsString() : name.AsString();
    };
    RepParam("pEmpresa", named(row.CODIGOEMPRESA, row.NOMEEMPRESA));
    // The social name comes before the registered one wherever it is filled in.
    RepParam("pFuncionario",
             named(row.CODIGOFUNCCONTR, row.NOMESOCIAL.AsString().empty() ? row.NOMEFUNC : row.NOMESOCIAL));
  }

  void PrintSchedule(TnClientDataSet& schedules, int schedule) {
    const auto print = [this](std::string_view caption, std::string_view text) {
      RepParam("pHorario0", caption);
      RepParam("pDescrHorario", text);
      RepPrintSection(Section::ScheduleLine);
    };
    const TnHorarioResumido summary;
    const auto wanted = Option<ScheduleText>("pOpHorario");
    // `Total` is read only once the key is found. A schedule that is missing counts as not
    // covering the week, and so gets the text for working days.
    const bool fullWeek = schedules.FindKey({schedule}) && schedules["Total"].AsInteger() == kDaysInWeek;

    // Tested first, so a blank line is printed whether or not the schedule covers the full week.
    if (wanted == ScheduleText::Blank) {
      print("Horário: ", kBlankSchedule);
    } else if (!fullWeek) {
      print("Horário Dias Uteis: ", summary.DiasUteis(schedule, false));
    } else if (wanted == ScheduleText::Full || wanted == ScheduleText::Short) {
      print("Horário: ", summary.Escalas(schedule, kStretchesPerDay, wanted == ScheduleText::Short));
    }
  }

  void PrintMonthDays(const TpylOPreCalculo& days) {
    const auto restDays = Option<RestDays>("pImpRepouso");
    // An upper bound, not the month's length: PrintDay prints nothing for an index without a dated
    // entry.
    const int count = restDays == RestDays::Ignored ? kLongestMonth : kMaxDays;
    for (int index = 1; index <= count; ++index) PrintDay(days, index, restDays == RestDays::Named);
  }

  void PrintPeriodDays(const TpylOPreCalculo& days, const Period& period) {
    if (Option<RestDays>("pImpRepouso") != RestDays::Ignored) {
      // Indexes start at 1 and both ends count: the 1st to the 10th is 9 days apart and gives 10
      // indexes.
      for (int index = 1; index <= period.DaysApart() + 1; ++index) PrintDay(days, index, true);
      return;
    }
    // Goes by the calendar and not by the calculation, so rest days and days of absence get the
    // same plain line as the others.
    for (Date day = period.first; day <= period.last; ++day) {
      RepParam("pDia", FormatDateTime("dd", day));
      RepPrintSection(Section::DayLine);
    }
  }

  void PrintDay(const TpylOPreCalculo& days, int index, bool withRestDays) {
    const TDadosPreCalc* first = days.GetDados(index, 0);
    // An index beyond the calculated days has no entry or a zero date; both end here.
    if (!first || first->date <= Date()) return;

    // Set by the first stretch at work, after which other situations of the day print nothing.
    // Work followed by leave gives one line; leave followed by work on an ordinary day gives two.
    bool working = false;
    for (int k = 0; k <= days.GetHighPeriodo(index); ++k) {
      // Dereferenced unchecked, so each stretch up to GetHighPeriodo must have an entry.
      const TDadosPreCalc& data = *days.GetDados(index, k);
      if (data.situation == tipo_situacao::kTrabalhando) {
        // Also set on a rest day that prints no line, so a later leave on that day stays out as
        // well.
        working = true;
        if (!IsRestDay(data.dayType)) {
          PrintLine(Section::DayLine, data.date, "");
        } else if (withRestDays) {
          PrintLine(Section::DayLineWithText, data.date, DayTypeText(data.dayType));
        }
      } else if (!working) {
        // Situations outside this range use the plain section, though their text is passed on all
        // the same.
        const bool known =
            data.situation >= tipo_situacao::kTrabalhando && data.situation <= tipo_situacao::kFaltas;
        PrintLine(known ? Section::DayLineWithText : Section::DayLine, data.date,
                  PegarDescTipoSit(data.situation));
      }
    }
  }

  void PrintLine(Section section, Date day, std::string_view text) {
    std::string dayText = FormatDateTime("dd", day);
    if (Option("pImpDiaSemana") == 1) dayText += Format("-%s", {ShortWeekdayName(day.DayOfWeek())});
    RepParam("pDia", dayText);
    // Set for every line, even to an empty text, because the parameter still holds the schedule's
    // caption or the previous day's text.
    RepParam("pHorario0", text);
    RepPrintSection(section);
  }
};

const Startup<TTimeCardReport> startup;

}  // namespace
}  // namespace folha::timekeeping
