/*
 * Drives payslip printing from the parameter form and the split-print events through to the
 * finished run. In a split print each separator event gets its query, and the last one also lists
 * the keys and keeps the selection in kept_ and periodOfCompany_. ImprimirInterno then filters the
 * employees by period, loads the cursors if none are held, collects the quotations and hands
 * everything to EnvelopeRun. The cursors last from one run to the next, until the selection is
 * kept again or the form is configured.
 */
#include <functional>
#include <map>
#include <optional>

#include "platform/core/number.h"
#include "platform/core/scope_exit.h"
#include "platform/payroll/codes.h"
#include "platform/report/form_input.h"
#include "plugins/common/mapping.h"
#include "plugins/common/quotation.h"
#include "plugins/frame/nrwBaseDllReg.h"
#include "plugins/pay_envelope/envelope_run.h"
#include "plugins/pay_envelope/queries.h"
#include "plugins/pay_envelope/separators.h"

namespace folha::envelope {
namespace {

/// The payrolls of collective-agreement differences have a payslip of their own.
bool TipoCalculoNaoPermitido(const Employee& employee) {
  // A complementary or grouping payroll is refused only if the employee has a union code above 0
  // for the agreement; the difference payroll is refused whatever that code is.
  const int type = employee.CalculationType();
  return type == tipo_calculo::kDiferencaDissidio ||
         ((type == tipo_calculo::kComplementar || type == tipo_calculo::kAgrupador) &&
          employee.codigoSindDissidioEmp.AsInteger() > 0);
}

/// The code that the chosen payroll has in each company.
std::map<int, int> AbrirPeriodosEmpresas(const TnBackupParametro& kept) {
  std::map<int, int> periods;
  const Cursor rows =
      ExecutarSQL(sql::kPeriodsOfCompanies, Values{kept.codigoEmpresaPerCalc, kept.codigoPerCalculo});
  for (const auto& row : *rows) {
    // emplace ignores a company that is already in the map. The query sorts by company and period,
    // so rows (2, 10) and (2, 14) leave 2 -> 10.
    periods.emplace(row["CodigoEmpresa"].AsInteger(), row["CodigoPerCalculo"].AsInteger());
  }
  return periods;
}

void RecusarSeparadorGrupo(SeparatorControl& control) {
  // The box is cleared first because the throw leaves the function, and the mark would otherwise
  // stay.
  control.checked = false;
  throw Exception("Não é possivel selecionar no parâmetro \"Grupo Processamento\" o separador!");
}

/// The payslip of each selected employee.
class TPayEnvelopeReport : public TnrwBaseDll {
 public:
  explicit TPayEnvelopeReport(TnrwReport& report);

  std::string Versao() const override { return "[versao: 1.0.27.1]"; }
  void ImprimirInterno() override;
  void DoParamChange(TnpqParamItem& param) override;
  void DoParamExit(TnpqParamItem& param) override;
  void DepoisConfigurar(TnpqPowerParam& form) override;

 private:
  void DoSQLSeparadorEvent(std::string_view column, SqlFragment& sql, int separator);
  // Call this once for each key: Generates advances the sequence number as well as answering.
  void DoListaValueParamsSeparador(bool& generate) { generate = separators_.Generates(); }

  /// Keeps the selection as it stands, and drops the cursors of an earlier one.
  void GuardarParametros();
  void FilterByPeriod(TnClientDataSet& employees) const;
  TnPylEventoEmpUtil CarregarEventosEmpresa() const;
  /// The quotation of every day on which the run converts someone's pay; none in reais. Nothing, after a
  /// message, when a day has no quotation: then no payslip is printed.
  std::optional<QuotationsByDay> Quotations(const Options& options, const Employee& employee);

  Separators separators_;
  // The whole selection, kept because the parameters hold a single key at a time during a split
  // print.
  TnBackupParametro kept_;
  std::map<int, int> periodOfCompany_;
  std::optional<Cursors> cursors_;  ///< Loaded by the first run, for all runs of a split print.
};

// The callbacks bind `this`, so the object has to outlive any event that the report may still
// raise.
TPayEnvelopeReport::TPayEnvelopeReport(TnrwReport& report) : TnrwBaseDll(report), separators_(report) {
  // The application offers no split print on one kind of database; both that this host speaks split it.
  report.events.OnSQLSeparador = std::bind_front(&TPayEnvelopeReport::DoSQLSeparadorEvent, this);
  report.events.OnListaValueParamsSeparador =
      std::bind_front(&TPayEnvelopeReport::DoListaValueParamsSeparador, this);
}

void TPayEnvelopeReport::DepoisConfigurar(TnpqPowerParam& form) {
  TnrwBaseDll::DepoisConfigurar(form);
  TnpqParamItem* group = form.ParamUnCheck("pCodigoGrupoProc");
  // Both calls may yield null, when the form lacks the parameter or it has no separator control;
  // then there is nothing to block.
  if (SeparatorControl* control = group ? group->SeparadorCriaControl() : nullptr) {
    control->checked = false;
    control->onChange = [control] { RecusarSeparadorGrupo(*control); };
  }
  cursors_.reset();
}

void TPayEnvelopeReport::DoParamChange(TnpqParamItem& param) {
  TnpqPowerParam& form = Params();
  if (param.Is("pQuebraRateio")) {
    form.EdEnabledField("pOrdemRateio", form.EdFindFieldControl(param.Name()).ItemIndex() == 0);
  } else if (param.Is("pProfessor")) {
    // An index of -1, with nothing selected, disables the field just as index 0 does.
    form.EdEnabledField("pDemonstrarRefProfessor", form.EdFindFieldControl(param.Name()).ItemIndex() > 0);
  } else if (param.Is("pCodigoGrupoProc") && !param.IsNull() && form.ParamExists("pCodigoEmpresa")) {
    form.EdFindFieldControl("pCodigoEmpresa").Clear();
  }
}

void TPayEnvelopeReport::DoParamExit(TnpqParamItem& param) {
  if (param.Is("pCodigoEmpresa") && !param.IsNull() && !IsBlank(RepParam("pCodigoGrupoProc"))) {
    throw Exception("Não poderá selecionar o grupo de processamento e a empresa no mesmo relatório.");
  }
}

void TPayEnvelopeReport::DoSQLSeparadorEvent(std::string_view column, SqlFragment& sql, int separator) {
  sql = separators_.ValuesQuery(column);
  // The index counts from 0: with three separators, calls 0 and 1 return here and call 2 goes on
  // to list the keys.
  if (separator + 1 < std::ssize(Params().GetSeparadores())) return;
  separators_.GerarListaSeparadores();
  GuardarParametros();
}

void TPayEnvelopeReport::GuardarParametros() {
  cursors_.reset();
  kept_ = {.codigoEmpresa = Trim(RepParam("pCodigoEmpresa")),
           .codigoFuncContr = Trim(RepParam("pCodigoFuncContr")),
           .codigoPerCalculo = StrToIntDef(RepParam("pCodigoPerCalculo")),
           .codigoEmpresaPerCalc = StrToIntDef(RepParam("pEmpresaAtiva"))};
  // This reads kept_, so it must follow the assignment above.
  periodOfCompany_ = AbrirPeriodosEmpresas(kept_);
}

void TPayEnvelopeReport::ImprimirInterno() {
  Report().MsgConfigurar(legenda::kMensagem);
  Report().SetZebrado(false);
  Options options = LerParametros(Params());
  options.logo = ConfigurarLogotipo(*this, options.logo);
  // Once keys are listed, DoSQLSeparadorEvent has already kept the selection. Doing it again for
  // each output would drop the shared cursors and keep the narrowed parameters instead of the full
  // ones.
  if (separators_.IsEmpty()) GuardarParametros();

  TnClientDataSet& employees = MainDataSet();
  // The mapping follows the data set's current row, which is why Quotations can move the data set
  // and read each date through it.
  const Employee& employee = ObterMapeamento<Employee>(employees);
  if (TipoCalculoNaoPermitido(employee)) {
    Report().MsgMensagem(
        MessageType::Notice,
        "O Envelope de Pagamento de Folha Complementar de Dissídio deve ser gerado exclusivamente "
        "pelo holerite localizado no menu: Relatórios > Cálculo > Envelope de Pagamento > "
        "Holerite Gráfico.");
    return;
  }
  FilterByPeriod(employees);
  if (employees.IsEmpty()) return;

  if (!cursors_) cursors_ = CarregarDadosEnvelope(Params(), kept_, options, employee);
  // References dereferences folhaHoraDia under one of the days rules, so without that field the
  // rule must be Never.
  if (!employee.folhaHoraDia) options.days = DaysRule::Never;
  if (cursors_->lessons && cursors_->lessons->IsEmpty()) options.teacher = TeacherMode::None;
  const TnPylEventoEmpUtil companyEvents = CarregarEventosEmpresa();
  // This tests whether there is a result, not whether it has entries: a run in reais has an empty
  // map and still prints.
  if (const auto quotations = Quotations(options, employee)) {
    EnvelopeRun(*this, options, employee, *cursors_, companyEvents, *quotations).Print();
  }
}

// The same payroll can have another code in each company. If code 15 was chosen and company 2 has
// it as 9, selecting company 2 filters by 9; a company without an entry falls back to 15.
void TPayEnvelopeReport::FilterByPeriod(TnClientDataSet& employees) const {
  const int company = StrToIntDef(RepParam("pCodigoEmpresa"));
  if (company == 0) return employees.ClearFilter();

  const auto own = periodOfCompany_.find(company);
  const int period = own != periodOfCompany_.end() ? own->second : StrToIntDef(RepParam("pCodigoPerCalculo"));
  employees.SetFilter({{"CodigoPerCalculo", period}});
}

TnPylEventoEmpUtil TPayEnvelopeReport::CarregarEventosEmpresa() const {
  TnPylEventoEmpUtil companyEvents;
  companyEvents.CarregaCursorEventoEmp(FilterInterval("CODIGOEMPRESA", kept_.codigoEmpresa));
  return companyEvents;
}

std::optional<QuotationsByDay> TPayEnvelopeReport::Quotations(const Options& options,
                                                              const Employee& employee) {
  QuotationsByDay quotations;
  if (options.currency == 0) return quotations;

  TnClientDataSet& employees = MainDataSet();
  // Runs on every way out, the early return included, so the data set is never left at the end or
  // on a middle row.
  const ScopeExit backToFirst([&] { employees.First(); });
  for (employees.First(); !employees.Eof(); employees.Next()) {
    const Date date = employee.QuotationDate(options.quotationDay);
    // Employees who share a day need one lookup between them.
    if (quotations.contains(date)) continue;
    const double quotation = QuotationOn(options.currency, date);
    if (quotation == 0) {
      Report().MsgMensagem(MessageType::Stop, NoQuotationMessage(date));
      // The braces make an empty optional, not an empty map, and so stop the print.
      return {};
    }
    quotations.emplace(date, quotation);
  }
  return quotations;
}

// Nothing else here names this object; it does its work in its constructor, during static
// initialisation.
const Startup<TPayEnvelopeReport> startup;

}  // namespace
}  // namespace folha::envelope
