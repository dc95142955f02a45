/*
 * Runs the printing of envelopes, one for each employee or, when split, for each employee and
 * taker. Print walks the rows and keeps the employee query in step; PrintCurrent sets the logo and
 * quotation, decides whether an envelope is due, and prints the composed result once per copy.
 * Compose turns the events into texts in a fixed order: references, taker's shares, conversion,
 * then lines, footer and observations. The parts share the employee and the quotation, so both
 * must be up to date before anything is composed.
 */
#include "plugins/pay_envelope/envelope_run.h"

#include <utility>

#include "platform/payroll/codes.h"
#include "platform/report/report_module.h"
#include "plugins/pay_envelope/observations.h"

namespace folha::envelope {
namespace {

constexpr int kEventQuery = 1;
/// The duty of the office's calendar is named as the definition, without this many leading letters.
constexpr std::size_t kNamePrefixLength = 3;

}  // namespace

// The detail lines keep a reference to quotation_, not its value, so what PrintCurrent assigns
// later reaches them. The employee query must already stand on a row here, because the
// apportionment takes its payroll dates from it.
EnvelopeRun::EnvelopeRun(TnrwBaseDll& report, const Options& options, const Employee& employee,
                         const Cursors& cursors, const TnPylEventoEmpUtil& companyEvents,
                         const QuotationsByDay& quotations)
    : report_(report),
      options_(options),
      quotations_(quotations),
      employee_(employee),
      cursors_(cursors),
      events_(report.Report().GetQueries(kEventQuery), options),
      references_(report.Params(), options, employee, *cursors.leaves),
      details_(options, employee, cursors, quotation_),
      lines_(options, employee, details_, references_, companyEvents),
      footer_(options, employee, quotation_),
      printer_(report, options, employee) {
  if (options.logo) logo_.emplace(report.Report(), *cursors.logos);
  if (options.byTaker) {
    apportionment_.emplace(report.Params(), options, employee);
    // ValidarRateios searches the employee query by these fields. The printing order is
    // unaffected, as it then comes from the apportionment's rows.
    report.MainDataSet().SetIndexFieldNames(Apportionment::kEmployeeKey);
  }
}

void EnvelopeRun::Print() {
  TnClientDataSet& employees = report_.MainDataSet();
  TnClientDataSet& rows = apportionment_ ? apportionment_->Rows() : employees;
  const int total = rows.RecordCount();
  int printed = 0;
  for (rows.First(); !rows.Eof(); rows.Next()) {
    // Must precede PrintCurrent, which reads the employee through the query that this call
    // positions.
    if (apportionment_) apportionment_->ValidarRateios(employees);
    // Progress advances only for rows that were printed, while the total counts all rows, so the
    // count may end below it. A true answer from the progress call stops the run.
    if (PrintCurrent() && report_.RepShowProgress(++printed, total)) return;
  }
}

bool EnvelopeRun::PrintCurrent() {
  const std::optional<Taker> taker = apportionment_ ? apportionment_->CurrentTaker() : std::nullopt;
  if (logo_) logo_->CarregarLogotipo(employee_.Company());
  if (!quotations_.empty()) quotation_ = quotations_.at(employee_.QuotationDate(options_.quotationDay));
  // Stands before the tests below, so the duty is noted even for an employee who gets no envelope.
  // When split by taker it is noted on each of the employee's rows.
  NoteDutyFulfilled();
  if (taker) NoticeUndetailedEvents();
  if (!IsRecipient()) return false;

  const Events events = events_.Read(employee_);
  // Judged on the employee's undivided events, before any taker's share is taken, so all takers of
  // one employee are treated alike.
  if (!options_.printZeroNet && !HasNetValue(events)) return false;

  // The totalling pass works the whole envelope out, and leaves nothing behind for the printing one.
  if (options_.totalFirst) Compose(events, taker);
  const Envelope envelope = Compose(events, taker);
  for (int copy = 0; copy < options_.copies; ++copy) printer_.Print(envelope);
  return true;
}

// The period is given as first days of months: a payroll from 21 March to 20 April is noted as 1
// March to 1 April.
void EnvelopeRun::NoteDutyFulfilled() const {
  const auto duty = TFiltroBaixaAutomatica::CreateRelatorio(
      Substring(report_.Report().Definition().name, kNamePrefixLength), employee_.Company(),
      employee_.codigoEstab.AsInteger(), 0, 0, employee_.dataPgto.AsDate(),
      employee_.dataInicialFolha.AsDate().FirstOfMonth(), employee_.dataFinalFolha.AsDate().FirstOfMonth());
  report_.GetDMPower().BaixarAutomatico(duty, false);
}

void EnvelopeRun::NoticeUndetailedEvents() {
  if (options_.plan == PlanDetail::None && !options_.alimony) return;
  // The exchange sets the flag and returns its former value, so the notice appears once in a run
  // however many takers follow.
  if (std::exchange(noticedUndetailed_, true)) return;
  report_.Report().MsgMensagem(MessageType::Notice,
                               "Quebra por obra/tomador, eventos de Plano de Saúde e Pensão Judicial não são "
                               "detalhados por operadora nem por benefíciarios");
}

// The employee's own mark wins over every option. Under AllButUnmarkedLeavers, an unmarked
// employee is refused only in a monthly calculation with the dismissal inside the payroll, both
// ends included: for 1 to 31 March, a dismissal on the 31st gets no envelope and one on 1 April
// does.
bool EnvelopeRun::IsRecipient() const {
  if (employee_.emiteEnvel.AsInteger() == 1) return true;
  if (options_.recipients == Recipients::Marked) return false;
  if (options_.recipients != Recipients::AllButUnmarkedLeavers) return true;

  const Date dismissal = employee_.dataDem.AsDate();
  return employee_.CalculationType() != tipo_calculo::kMensal ||
         dismissal < employee_.dataInicialFolha.AsDate() || dismissal > employee_.dataFinalFolha.AsDate();
}

// The events are taken by value because they are replaced and converted below; the totalling pass
// would otherwise hand altered figures to the printing one.
Envelope EnvelopeRun::Compose(Events events, const std::optional<Taker>& taker) {
  // The references start from the employee's full events, so this comes before the taker's shares
  // replace them.
  references_.Start(events);
  if (taker) {
    events = apportionment_->PularEventosIgnorados(events);
    references_.LimitToMonth(events);
  }
  // Conversion follows the split, since the split overwrites the values in reais.
  ConvertEvents(events, options_, quotation_);
  const Teacher teacher(options_, employee_, cursors_, quotation_);
  return {.takerHeading = taker ? ImprimirCabTomador(*taker, options_) : Lines(),
          .blocks = lines_.Compose(events, teacher, taker.has_value()),
          .footer = footer_.Compose(events, taker, DetalharProfessor(options_, teacher, taker.has_value())),
          .observations = ComposeObservations(options_, employee_, taker)};
}

}  // namespace folha::envelope
