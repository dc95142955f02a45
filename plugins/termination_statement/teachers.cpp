/*
 * Works out how a teacher's events are shared among class types. The constructor runs two queries
 * over the whole selection; DetailOf then cuts one termination's lines out of the first cursor and
 * looks its contract up in the second. Amounts are converted with the context's currency, which
 * must already be that of the termination. SplitByClassType, the list of base salaries and its
 * line count all depend on the lines staying in class type order.
 */
#include "plugins/termination_statement/teachers.h"

#include <algorithm>
#include <iterator>

#include "platform/core/number.h"
#include "plugins/termination_statement/queries.h"

namespace folha::statement {
namespace {

constexpr std::size_t kRateIndent = 15;

}  // namespace

std::vector<ClassLine> TeacherDetail::LinesOf(int event) const {
  std::vector<ClassLine> ofEvent;
  std::ranges::copy_if(lines, std::back_inserter(ofEvent),
                       [&](const ClassLine& line) { return line.event == event; });
  return ofEvent;
}

// Joins only neighbouring lines, so it needs them sorted by class type: codes 1, 1, 2 give two
// parts, but 1, 2, 1 would give three. No part is ever empty, so callers may take its first line.
std::vector<TeacherDetail> TeacherDetail::SplitByClassType() const {
  std::vector<TeacherDetail> parts;
  for (const ClassLine& line : lines) {
    if (parts.empty() || parts.back().lines.back().classType.code != line.classType.code) {
      parts.push_back({.mode = mode});
    }
    parts.back().lines.push_back(line);
  }
  return parts;
}

Teachers::Teachers(const Context& context) : context_(context) { CarregarCalculoProf(); }

void Teachers::CarregarCalculoProf() {
  const Selection& selection = context_.selection;
  const SqlFragment filters = selection.Employees("FC") + selection.In("FL.CodigoEstab", "pCodigoEstab") +
                              selection.In("FS.CodigoSind", "pCodigoSind") +
                              selection.In("TC.CodigoTipoContr", "pCodigoTipoContr");
  const Source source = context_.options.source;
  const std::string_view suffix = source.TableSuffix();
  const std::string terminations = Format(sql::kTerminatedEmployees, {suffix});
  const Values months{context_.months.first, context_.months.last};

  const bool rates = context_.traits.itemised;
  // Simulated sources add one more filter to the class lines alone; the teachers query goes
  // without it.
  const SqlFragment lineFilters = filters + (source.ReadsSimulations() ? sql::kSameSimulation : "");
  lines_ =
      selection.Read(FormatSql(sql::kClassLines, {rates ? sql::kLessonRateColumn : "", terminations, suffix,
                                                  rates ? sql::kLessonRateJoin : "", lineFilters}),
                     months);
  // The first five fields are the key that DetailOf ranges on; the last two leave the lines within
  // it by class type and then event.
  lines_->SetIndexFieldNames(
      "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPLEMENTAR;DATARESC;DATAPGTORESC;CODIGOPROFTIPOAULA;CODIGOEVENTO");

  teachers_ = selection.Read(FormatSql(sql::kTeachers, {terminations, filters}), months);
  teachers_->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR");
}

TeacherDetail Teachers::DetailOf(const Termination& termination) {
  TeacherDetail detail;
  // A contract that is not found keeps the mode None, though its lines are still read below.
  if (teachers_->FindKey({termination.company, termination.contract})) {
    detail.mode = context_.options.teachers;
  }

  const ScopedRange ofTermination(*lines_, {termination.company, termination.contract, termination.complement,
                                            termination.date, termination.payment});
  for (const TnClientDataSet& line : *lines_) {
    detail.lines.push_back({.event = line["CODIGOEVENTO"].AsInteger(),
                            .classType = {line["CODIGOPROFTIPOAULA"].AsInteger(), DescricaoTipoAula(line)},
                            .base = context_.currency.ConverterMoeda(line["BASEEVENTO"].AsFloat()),
                            .reference = line["REFEREVENTO"].AsFloat(),
                            .value = line["VALOREVENTO"].AsFloat()});
  }
  // Values stay unconverted until every line is loaded, because the shares of an event are
  // converted together.
  ConvertShares(termination, detail.lines);
  return detail;
}

void Teachers::ConvertShares(const Termination& termination, std::vector<ClassLine>& lines) const {
  // The class types of an event share out its amount as its own line shows it.
  for (const EventRow& event : termination.events) {
    // These point into lines, which must not change size while they are in use. Both lists are
    // filled in step, so one index pairs a share with its converted value.
    std::vector<ClassLine*> shares;
    std::vector<double> reais;
    for (ClassLine& line : lines) {
      if (line.event != event.code) continue;
      shares.push_back(&line);
      reais.push_back(line.value);
    }
    const std::vector<double> converted = context_.currency.SharesOf(event, reais);
    for (std::size_t index = 0; index < shares.size(); ++index) shares[index]->value = converted[index];
  }
  // A line whose event the termination lacks is the share of no amount that is shown.
  for (ClassLine& line : lines) {
    const bool ofEvent = std::ranges::any_of(termination.events,
                                             [&](const EventRow& event) { return event.code == line.event; });
    // With a quotation of 1 the value stays as read, without even being rounded.
    if (!ofEvent && context_.currency.Quotation() != 1) {
      line.value = RoundValor(context_.currency.ConverterMoeda(line.value));
    }
  }
}

std::string Teachers::DescricaoTipoAula(const TnClientDataSet& line) const {
  std::string description = line["DESCRPROFTIPOAULA"].AsString();
  if (context_.options.lessonRates) {
    description +=
        "  (Valor Hora : " + FormatMoney(context_.currency.ConverterMoeda(line["ValorAula"].AsFloat())) + ")";
  }
  return description;
}

std::string NumberedCaption(const ClassType& classType) {
  return Format("%d - %s", {classType.code, classType.description});
}

int CountBaseSalaryLines(const Context& context, const TeacherDetail& teacher) {
  const Options& options = context.options;
  // Tests the run's option and not the teacher's own mode. Lines of class types 1, 1 and 2 count
  // as 2, the heading not included.
  if (teacher.lines.empty() || !options.lessonRates || options.teachers != TeacherSplit::None) return 0;
  return static_cast<int>(teacher.SplitByClassType().size());
}

void ImprimirSalarioBaseProfessor(Context& context, const TeacherDetail& teacher) {
  // A count of zero suppresses the heading too.
  if (CountBaseSalaryLines(context, teacher) == 0) return;

  context.printer.PrintText(Section::ClassTypeHeader, "Salário Base Professor");
  for (const TeacherDetail& part : teacher.SplitByClassType()) {
    context.printer.PrintText(Section::Note,
                              std::string(kRateIndent, ' ') + part.lines.front().classType.description);
  }
}

}  // namespace folha::statement
