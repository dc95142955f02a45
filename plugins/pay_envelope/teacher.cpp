/*
 * Builds the payslip rows that depend on a teacher's lesson types. The constructor reads the types
 * once into types_, and the other methods turn them into heading rows, into one line per
 * calculation row of an event, or into a closing block of hour values. Positions in the shared
 * lessons cursor last only as long as a ScopedRange lives. A separate function picks a single hour
 * value by average, lowest or highest.
 */
#include "plugins/pay_envelope/teacher.h"

#include "platform/core/money.h"
#include "platform/core/number.h"
#include "platform/payroll/codes.h"
#include "platform/payroll/hourly_wage.h"

namespace folha::envelope {
namespace {

/// The hour values of the teacher's lesson types, lowest first; else the contract's own.
Cursor AbrirValoresHoraAula(const Employee& employee) {
  const TParams teacher{{"pCodigoEmpresa", employee.Company()},
                        {"pCodigoFuncContr", employee.Contract()},
                        {"pDataBase", employee.dataPgto.AsDate()},
                        {"pGrauInstr", employee.grauInstr.AsInteger()}};
  Cursor values = ExecutarSQL("FuncAula02", teacher);
  // The second query runs only when the first finds no row. std::move is needed because a local
  // named inside a conditional expression is not moved from implicitly.
  return values->IsEmpty() ? ExecutarSQL("FuncAula03", teacher) : std::move(values);
}

}  // namespace

Teacher::Teacher(const Options& options, const Employee& employee, const Cursors& cursors, double quotation)
    : options_(options), employee_(employee), cursors_(cursors), quotation_(quotation) {
  if (options.teacher == TeacherMode::None) return;

  const ScopedRange ofEmployee(*cursors.lessonTypes, {employee.Company(), employee.Contract()});
  for (const auto& row : *cursors.lessonTypes) {
    // Only neighbouring rows are compared, so the cursor must deliver the rows of one code
    // together. The first row wins: its hour value and indexes are the ones kept.
    const int code = row["CodigoProfTipoAula"].AsInteger();
    // A type whose indexes changed during the month has two rows, but its lessons are listed once.
    if (!types_.empty() && types_.back().code == code) continue;
    types_.push_back({.code = code,
                      .description = row["DescrProfTipoAula"].AsString(),
                      .hourValue = row["ValorAula"].AsFloat(),
                      .weeks = row["IndiceSemanal"].AsFloat() + row["IndiceDSR"].AsFloat()});
  }
}

Lines Teacher::ImprimirCabProfessor(const LessonType& type) const {
  // In two columns an empty cell follows each caption, so the caption stands on the left and the
  // next row starts on the left again.
  Lines rows;
  for (const std::string& caption : Captions(type, true)) {
    rows.push_back({.description = caption});
    if (options_.twoColumns) rows.emplace_back();
  }
  return rows;
}

Lines Teacher::ImprimirDetProfessor(const Event& event, const Line& line, const LessonType& type,
                                    References& references) const {
  // The lesson types share out the event's amount as its own line would show it, so the amounts are
  // converted for all of them together and this type takes its own.
  std::vector<double> reais;
  // Marks where this type's amounts begin in the joint list. If the first type has two rows and
  // the second three, the second starts at 2 and takes amounts 2 to 4. This holds only while
  // types_ contains the given type and both passes read the rows in the same order.
  std::size_t first = 0;
  for (const LessonType& other : types_) {
    if (other.code == type.code) first = reais.size();
    const ScopedRange ofType = PosicionarCalculoProf(event, other);
    for (const auto& row : *cursors_.lessons) reais.push_back(row["ValorEvento"].AsFloat());
  }
  const std::vector<double> amounts = ConvertLinesOf(reais, event.value, event.shown, quotation_);

  Lines lines;
  const ScopedRange ofType = PosicionarCalculoProf(event, type);
  for (const auto& row : *cursors_.lessons) {
    // The copy keeps the event line's code, description and flags; just the reference and the
    // amount are the lesson's own. An event with no rows in this type gives no lines.
    Line& lesson = lines.emplace_back(line);
    lesson.reference = LessonReference(event, row["ReferEvento"].AsFloat(), type, references);
    lesson.amount = Money(amounts[first++]);
  }
  return lines;
}

ScopedRange Teacher::PosicionarCalculoProf(const Event& event, const LessonType& type) const {
  return ScopedRange(*cursors_.lessons, {employee_.Company(), employee_.Contract(), event.code, type.code});
}

std::string Teacher::LessonReference(const Event& event, double minutes, const LessonType& type,
                                     References& references) const {
  if (minutes <= 0) return {};
  // The monthly minutes become hours a week when all three conditions hold: 5400 minutes over 4.5
  // weeks are 1200 a week, or 20 hours. Otherwise the general rules for references write the text.
  const bool hoursPerWeek = options_.teacherIndexes && !references.ExibirReferenciaEmDias(event) &&
                            estrut::Contains(estrut::kSalarioEmHorasSemanais, event.structure);
  return hoursPerWeek ? Money(Dividir(minutes, type.weeks) / kMinutesPerHour)
                      : references.Text(event, minutes);
}

Block Teacher::ImprimirSalarioBaseProfessor() const {
  // The empty cell that add puts before each text moves it to the right column and keeps the body
  // in whole rows, as the sheet printer needs. The title goes in even when there are no lesson
  // types.
  Block block{.atFoot = options_.twoColumns};
  const auto add = [&](const std::string& text) {
    if (options_.twoColumns) block.body.emplace_back();
    block.body.push_back({.description = text});
  };
  add("Salário Base Professor");
  for (const LessonType& type : types_) {
    for (const std::string& caption : Captions(type, false)) add(caption);
  }
  return block;
}

std::vector<std::string> Teacher::Captions(const LessonType& type, bool withDescription) const {
  const std::string hourValue = DescricaoValorHoraAula(type, withDescription);
  const std::string indexes = DescricaoIndiceSemanalDSR(type);
  // This layout puts both texts on its single line, so it returns one caption whatever
  // teacherIndexes says.
  if (!options_.twoColumns && !options_.landscape) return {hourValue + " - " + indexes};
  if (options_.teacherIndexes) return {hourValue, indexes};
  return {hourValue};
}

std::string Teacher::DescricaoValorHoraAula(const LessonType& type, bool withDescription) const {
  // Without a positive hour value the description stands alone, or the text is empty if none was
  // asked for. An hour value of 50 at a quotation of 2 shows as 25.
  if (type.hourValue <= 0) return withDescription ? type.description : "";
  const std::string text = "Valor Hora " +
                           (options_.teacher == TeacherMode::BaseSalary ? type.description : "") + ": " +
                           FormatMoney(type.hourValue / quotation_);
  return withDescription ? type.description + " (" + text + ")" : text;
}

std::string Teacher::DescricaoIndiceSemanalDSR(const LessonType& type) const {
  return options_.teacherIndexes && type.weeks > 0 ? "Indice Semanal + DSR : " + FormatMoney(type.weeks) : "";
}

double CalcularMediaSalarioProfessor(const Options& options, const Employee& employee) {
  if (options.teacher == TeacherMode::None) return 0;

  const Cursor values = AbrirValoresHoraAula(employee);
  // The field follows the cursor, so it gives the value of whichever row is current. Lowest reads
  // the row the cursor opens on and Highest the last one, which relies on the ascending order: 20,
  // 25 and 30 give 20 and 30, and an average of 25.
  const TField& valorHora = values->FieldByName("ValorHora");
  switch (options.hourValue) {
    case HourValue::Average: {
      double sum = 0;
      for (; !values->Eof(); values->Next()) sum += valorHora.AsFloat();
      return Dividir(sum, values->RecordCount());
    }
    case HourValue::Lowest: return valorHora.AsFloat();
    case HourValue::Highest: values->Last(); return valorHora.AsFloat();
    default: return 0;
  }
}

}  // namespace folha::envelope
