#include "plugins/termination_statement/statement_run.h"

#include <utility>

#include "platform/payroll/codes.h"
#include "plugins/termination_statement/averages_block.h"
#include "plugins/termination_statement/event_lines.h"
#include "plugins/termination_statement/fgts_block.h"
#include "plugins/termination_statement/form_field_lines.h"
#include "plugins/termination_statement/vacation_periods.h"

namespace folha::statement {

StatementRun::StatementRun(Context& context, Ordering ordering, HoursHeader& hoursHeader)
    : context_(context),
      ordering_(ordering),
      hoursHeader_(hoursHeader),
      teachers_(context),
      details_(context),
      differences_(context),
      overdue_(context) {
  if (ByHomologNet()) {
    CarregarEventosEmpresa();
    formFields_ = LoadFormFields();
  } else {
    context.printer.SetGroupCaption(ordering == Ordering::FormField ? "[Step_1.CampoRescisao]"
                                                                    : "[Step_1.ClassifRescisao]");
  }
}

void StatementRun::CarregarEventosEmpresa() {
  companyEvents_.CarregaCursorEventoEmp(context_.selection.Companies("CodigoEmpresa"));
}

void StatementRun::Print() {
  TnClientDataSet& main = context_.main;
  for (bool more = !main.Eof(); more;) {
    const Termination termination = ReadTermination(main);
    const Bookmark next = main.GetBookmark();
    more = !main.Eof();

    for (int copy = 0; copy < context_.options.copies; ++copy) PrintTermination(termination);
    main.GotoBookmark(next);
  }
}

void StatementRun::PrintTermination(const Termination& termination) {
  context_.currency = context_.quotations.Of(termination);
  // The page header shows the current row, so the data set stays within the termination while it prints.
  context_.main.GotoBookmark(termination.events.front().row);
  hoursHeader_.ImprimirCabecalhoFuncionario(termination, CalcularValorHora(termination, context_.currency));

  const TeacherDetail teacher = teachers_.DetailOf(termination);
  EmployeeTotals totals(context_, termination);
  if (teacher.DetalhaProfessorPorTipoAula()) {
    PrintByClassType(termination, teacher, totals);
  } else {
    PrintEvents(termination, teacher, totals, /*withDifferences=*/true);
  }
  hoursHeader_.EndEvents();
  ImprimirSalarioBaseProfessor(context_, teacher);
  FinalizarTotaisFuncionario(termination, totals);

  if (ShowsDemonstrations()) PrintDemonstrations(termination, teacher.mode, totals);
  differences_.ImprimirDetalhamentoDiferenca(termination);
}

void StatementRun::PrintEvents(const Termination& termination, const TeacherDetail& teacher,
                               EmployeeTotals& totals, bool withDifferences) {
  if (ByHomologNet()) {
    ImprimirPorHomologNet(termination, teacher, totals, withDifferences);
  } else {
    EventLines(context_, termination, teacher, totals).ImprimirPorClassificacao(ordering_, details_);
  }
}

void StatementRun::PrintByClassType(const Termination& termination, const TeacherDetail& teacher,
                                    EmployeeTotals& totals) {
  bool first = true;
  for (const TeacherDetail& share : teacher.SplitByClassType()) {
    // A summary has no lines under a class type, so a page of its own would hold its heading alone.
    if (!first && context_.traits.itemised) context_.printer.EndPage();
    context_.printer.PrintText(Section::ClassTypeHeader, share.lines.front().classType.description);
    // The differences are not split by class type, so they are listed under the first one only.
    PrintEvents(termination, share, totals, std::exchange(first, false));
  }
  // An event that no class type has lines for would be lost under them, so it follows them, set apart.
  Termination unsplit = termination;
  std::erase_if(unsplit.events, [&](const EventRow& event) {
    return event.code >= evento::kPrimeiroTotal || !teacher.LinesOf(event.code).empty();
  });
  if (!unsplit.events.empty()) {
    if (!first) context_.printer.PrintText(Section::ClassTypeHeader, "");
    PrintEvents(unsplit, TeacherDetail{}, totals, first);
  }
  // Each class type lists its share of the events, and the totals are those of the whole termination.
  const std::optional<Ordering> listing = ByHomologNet() ? std::nullopt : std::optional(ordering_);
  EventLines(context_, termination, teacher, totals).AddStoredTotals(listing);
}

void StatementRun::ImprimirPorHomologNet(const Termination& termination, const TeacherDetail& teacher,
                                         EmployeeTotals& totals, bool withDifferences) {
  const FormItems items(context_, termination, formFields_, overdue_.CarregarFeriasVencidas(termination),
                        withDifferences ? differences_.TotalsOf(termination) : std::vector<Difference>());
  std::vector<std::pair<TRubricaItem, TeacherSplit>> cells;
  for (const FormField& field : formFields_) {
    cells.emplace_back(items.MontarRubricasFuncionario(field, teacher), teacher.mode);
    cells.emplace_back(items.MontarRubricaDiferencas(field), TeacherSplit::None);
  }

  EventLines unlisted(context_, termination, teacher, totals, &items);
  // The totals follow the last cell, unless events of no field come between them.
  const TSubItem* last = nullptr;
  if (context_.traits.itemised && teacher.mode == TeacherSplit::None && !unlisted.ListsUnlisted()) {
    for (const auto& [item, mode] : cells) {
      if (item.Count() > 0) last = &item.SubItems().back();
    }
  }

  FormFieldLines lines(context_, termination, companyEvents_, totals);
  for (const auto& [item, mode] : cells) {
    for (std::size_t index = 0; index < item.Count(); ++index) {
      const TSubItem& cell = item.SubItems()[index];
      lines.ImprimirRubrica(
          cell, items.DescricaoSubItem(item, index), mode,
          &cell == last ? std::optional(CountBaseSalaryLines(context_, teacher)) : std::nullopt);
    }
  }
  unlisted.PrintUnlisted();
}

void StatementRun::FinalizarTotaisFuncionario(const Termination& termination, EmployeeTotals& totals) {
  const GrossAndNet amounts =
      ByHomologNet() ? totals.ImprimirTotaisFuncionario() : totals.ImprimirTotaisPorClassificacao();
  ImprimirBlocoFGTS(context_, termination, amounts);
}

void StatementRun::PrintDemonstrations(const Termination& termination, TeacherSplit mode,
                                       const EmployeeTotals& totals) {
  const Options& options = context_.options;
  const std::vector<AcquisitionPeriod> periods = AbrirPeriodosAquisitivos(termination);
  const bool averages = options.averages && !(ByHomologNet() && options.source.reintegration);
  if (averages && !totals.AverageEvents().empty()) {
    AverageView view(context_, termination, hoursHeader_, static_cast<int>(periods.size()));
    AveragesBlock(context_, termination, view, totals.AverageEvents(), mode).ImprimirMedias();
  }
  ImprimirPeriodosFerias(context_, termination, periods);
}

}  // namespace folha::statement
