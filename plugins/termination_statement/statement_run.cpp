#include "plugins/termination_statement/statement_run.h"

#include <optional>
#include <utility>

#include "platform/payroll/codes.h"
#include "plugins/termination_statement/averages_block.h"
#include "plugins/termination_statement/event_lines.h"
#include "plugins/termination_statement/form_field_lines.h"

namespace folha::statement {

StatementRun::StatementRun(Context& context, Ordering ordering, HoursHeader& hoursHeader)
    : context_(context),
      ordering_(ordering),
      hoursHeader_(hoursHeader),
      teachers_(context),
      details_(context),
      differences_(context),
      overdue_(context),
      fgts_(context),
      periods_(context),
      averagePayments_(context) {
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
  context_.currency.ConvertEvents(termination.events);
  // The page header shows the current row, so the data set stays within the termination while it prints.
  context_.main.GotoBookmark(termination.events.front().row);
  hoursHeader_.ImprimirCabecalhoFuncionario(termination, CalcularValorHora(termination, context_.currency));

  const TeacherDetail teacher = teachers_.DetailOf(termination);
  EmployeeTotals totals(context_, termination);
  GrossAndNet amounts;
  {
    // The totals, and the teacher's rates before them, go with the last line of the listing.
    KeepTogether listing = context_.printer.Keep({.tail = 1});
    if (teacher.DetalhaProfessorPorTipoAula()) {
      PrintByClassType(termination, teacher, totals);
    } else {
      PrintEvents(termination, teacher, totals, /*withDifferences=*/true);
    }
    listing.Closing();
    ImprimirSalarioBaseProfessor(context_, teacher);
    amounts = FinalizarTotaisFuncionario(totals);
    listing.End();
  }
  hoursHeader_.EndEvents();
  fgts_.ImprimirBlocoFGTS(termination, amounts);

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
    // The class type's header goes with its first line, and heads again a page that its lines run onto.
    KeepTogether withFirstLines = context_.printer.Keep({.head = 2});
    const std::string& classType = share.lines.front().classType.description;
    context_.printer.PrintText(Section::ClassTypeHeader, classType);
    context_.printer.ContinueWith(Section::ClassTypeHeader, {Continued(classType)});
    // The differences are not split by class type, so they are listed under the first one only.
    PrintEvents(termination, share, totals, std::exchange(first, false));
    withFirstLines.End();
  }
  // An event that no class type has lines for would be lost under them, so it follows them, set apart.
  Termination unsplit = termination;
  std::erase_if(unsplit.events, [&](const EventRow& event) {
    return event.code >= evento::kPrimeiroTotal || !teacher.LinesOf(event.code).empty();
  });
  if (!unsplit.events.empty()) {
    KeepTogether withFirstLines = context_.printer.Keep({.head = 2});
    if (!first) context_.printer.PrintText(Section::ClassTypeHeader, "");
    PrintEvents(unsplit, TeacherDetail{}, totals, first);
    withFirstLines.End();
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

  FormFieldLines lines(context_, termination, companyEvents_, totals);
  for (const auto& [item, mode] : cells) {
    for (std::size_t index = 0; index < item.Count(); ++index) {
      lines.ImprimirRubrica(item.SubItems()[index], items.DescricaoSubItem(item, index), mode);
    }
  }
  EventLines unlisted(context_, termination, teacher, totals, &items);
  unlisted.PrintUnlisted();
}

GrossAndNet StatementRun::FinalizarTotaisFuncionario(EmployeeTotals& totals) {
  return ByHomologNet() ? totals.ImprimirTotaisFuncionario() : totals.ImprimirTotaisPorClassificacao();
}

void StatementRun::PrintDemonstrations(const Termination& termination, TeacherSplit mode,
                                       const EmployeeTotals& totals) {
  const Options& options = context_.options;
  const std::vector<AcquisitionPeriod> periods = periods_.AbrirPeriodosAquisitivos(termination);
  const bool averages = options.averages && !(ByHomologNet() && options.source.reintegration);
  if (averages && !totals.AverageEvents().empty()) {
    AverageView view(context_, termination, averagePayments_, hoursHeader_, static_cast<int>(periods.size()));
    AveragesBlock(context_, termination, view, totals.AverageEvents(), mode).ImprimirMedias();
  }
  ImprimirPeriodosFerias(context_, termination, periods);
}

}  // namespace folha::statement
