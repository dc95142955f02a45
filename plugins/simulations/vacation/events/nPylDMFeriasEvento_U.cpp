/*
 * Lists the events of a vacation receipt in a read-only grid, splits their values into earnings
 * and deductions, and keeps five totals in step. Refresh, a scroll of the master and the web
 * request all lead to LoadValues, which hands the rows to AcumularTotalizadores. With a master,
 * the form hooks its AfterScroll, which must be given back before the form or the module goes. The
 * web request reads the rows by a query of its own, under a key that is stored first. The rows of
 * teachers_ can take the events' place in the form.
 */
#include "plugins/simulations/vacation/events/nPylDMFeriasEvento_U.h"

#include <utility>

#include "platform/core/number.h"
#include "platform/data/sql.h"
#include "platform/payroll/codes.h"
#include "platform/payroll/event_lookups.h"
#include "plugins/simulations/vacation/receipt/nPylDMReciboFeriasBase_U.h"

namespace folha::vacation {
namespace {

constexpr int kTeacherDetailImage = 267;

// Has no condition on code or value, because the totals are read from the total events that the
// grid leaves out. Its parameters follow the order of the stored key.
constexpr std::string_view kEventsOfReceipt = R"(
    SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS,
           CODIGOEVENTO, BASEEVENTO, REFEREVENTO, VALOREVENTO, ORIGEMDADO
      FROM FERIASEVENTO
     WHERE CODIGOEMPRESA = :Company AND CODIGOFUNCCONTR = :Contract AND DATAINICIAL = :PeriodStart
       AND DATAINICIALFERIAS = :VacationStart AND SEQRECIBOFERIAS = :Sequence
     ORDER BY CODIGOEVENTO)";

// Hides the total events, coded from kPrimeiroTotal up, and the items without a positive value.
// PrepararSQL states the same two conditions in SQL, and the two must agree.
const Filter kItemsWithValue{{"CodigoEvento", evento::kPrimeiroTotal, Relation::Less},
                             {"ValorEvento", 0, Relation::Greater}};

CloudLayout WebLayout() {
  CloudLayout layout{
      .widgets = {{.title = "Férias", .fields = "CODIGOEVENTO;BASEEVENTO;REFEREVENTO;Proventos;Descontos"}},
      .rows = {{0}, {}}};
  for (const std::string_view caption : kTotalCaptions) {
    // The size before the push is the index that the new widget is about to take: the grid is 0,
    // so the second row holds 1 to 5.
    layout.rows.back().push_back(static_cast<int>(layout.widgets.size()));
    layout.widgets.push_back({.title = std::string(caption), .value = "0,00"});
  }
  return layout;
}

}  // namespace

TableDef TnPylDMFeriasEvento::EventsTable(const TnPylDMFeriasEvento& module) {
  using enum ValueType;
  return {
      .table = "FERIASEVENTO",
      .caption = "Eventos",
      .fields = {
          CompanyField(),
          ContractField(),
          {.name = "DATAINICIAL", .type = Date, .required = true},
          {.name = "DATAINICIALFERIAS", .type = Date, .required = true},
          {.name = "SEQRECIBOFERIAS", .type = Integer, .required = true},
          {.name = "CODIGOEVENTO", .type = Integer, .required = true, .lookup = {"EVENTO", "CODIGOEVENTO"}},
          {.name = "BASEEVENTO", .type = Real, .required = true, .label = "Base Evento"},
          {.name = "REFEREVENTO", .type = Real, .required = true, .label = "Referência Evento"},
          {.name = "VALOREVENTO", .type = Real, .required = true, .label = "Valor Evento"},
          {.name = "ORIGEMDADO", .type = Integer, .required = true, .label = "Origem do Dado"},
          {.name = "Proventos",
           .type = Real,
           .calculation = [&module] { return module.AmountOn(Side::Earning); }},
          {.name = "Descontos",
           .type = Real,
           .calculation = [&module] { return module.AmountOn(Side::Deduction); }},
      }};
}

// EventsTable gets *this before the base is built, so it may keep the reference for its
// calculations but must not use the module yet.
TnPylDMFeriasEvento::TnPylDMFeriasEvento() : TnDMClientDataSetRescisao(EventsTable(*this)) {
  Info() = {.form = FormKind::Grid,
            .consultModule = "nPylDCFeriasEvento",
            .keyChangeable = false,
            .readOnly = true,
            .cloudLayout = WebLayout()};
  DescribeFields();
}

TnPylDMFeriasEvento::~TnPylDMFeriasEvento() {
  // The hook calls into this object, so it must be off the master before the object goes.
  RestoreMasterScroll();
  DestruirDMDefinitivo(teachers_);
}

void TnPylDMFeriasEvento::DescribeFields() {
  for (const std::string& column : Split(kReceiptKey, ';')) View(column).visible = false;
  View("DATAINICIAL").dictionary = "PERIODOAQUIS_DATAINICIAL";
  View("SEQRECIBOFERIAS").dictionary = "SEQ";
  View("BASEEVENTO").format = "#0.000000000";
  View("REFEREVENTO").format = kTwoDecimalsMask;
  View("VALOREVENTO") = {.format = std::string(kTwoDecimalsMask), .visible = false};
  View("ORIGEMDADO") = {.choices = {{"1", "Calculado"}, {"2", "Digitado"}, {"3", "Importado"}},
                        .visible = false};
  View("Proventos").format = View("Descontos").format = kMoneyMask;
}

std::string TnPylDMFeriasEvento::ChavePrimaria() const { return std::string(kReceiptKey) + ";CODIGOEVENTO"; }

void TnPylDMFeriasEvento::GerarPrincAction(TnActionList& actions, const SuiteModules& modules,
                                           const std::function<void()>& onExecute) {
  if (!modules.contains(SuiteModule::Payroll)) return;
  TnAction& action = actions.Add(MainAction(onExecute));
  action.category = kVacationMenu;
  action.caption = "Eventos";
}

SqlFragment TnPylDMFeriasEvento::PrepararSQL(const TParams& selection) const {
  const SqlFragment sql = TnDMClientDataSetRescisao::PrepararSQL(selection);
  // The web grid applies no filter of its own.
  if (!EhCloud()) return sql;
  // Appended with AND, so the base's statement must end within its conditions. The total events
  // are thus absent from the web grid's rows, and GetValoresTotalizadoresCloudAjax has to query
  // them itself.
  return sql + Format(" AND CodigoEvento < %d and ValorEvento > 0", {evento::kPrimeiroTotal});
}

void TnPylDMFeriasEvento::Refresh() {
  TnDMClientDataSetRescisao::Refresh();
  // LoadValues walks the rows, which would move away from one that is being inserted or edited.
  if (DataSet().State() == DataSetState::Browse) LoadValues(DataSet());
}

void TnPylDMFeriasEvento::BeforeOpen() {
  TnDMClientDataSetRescisao::BeforeOpen();
  EdVisibleField("ORIGEMDADO", false);
}

void TnPylDMFeriasEvento::AfterInsert() {
  TnDMClientDataSetRescisao::AfterInsert();
  // Events come from the calculation or from an import, never from typing.
  if (!Flags().importing) throw EAbort();
}

void TnPylDMFeriasEvento::ConfigurarAutoValor(TField* sender) {
  TnDMClientDataSetRescisao::ConfigurarAutoValor(sender);
  DataSet().Set("ORIGEMDADO", origem_dado::kDigitado);
}

void TnPylDMFeriasEvento::ValidarDado() {
  TnDMClientDataSetRescisao::ValidarDado();
  const TnClientDataSet& event = DataSet();
  const int company = event["CODIGOEMPRESA"].AsInteger();
  const int code = event["CODIGOEVENTO"].AsInteger();
  const int origin = event["ORIGEMDADO"].AsInteger();
  if (company <= 0) throw Exception("Código da Empresa inválido!");
  if (code <= 0) throw Exception("Código do Evento Inválido!");
  if (event["CODIGOFUNCCONTR"].AsInteger() <= 0) throw Exception("Código de Contrato Inválido!");
  if (event["DATAINICIAL"].AsDate().IsZero()) throw Exception("Data Inicial não pode ser vazia!");
  if (event["DATAINICIALFERIAS"].AsDate().IsZero()) {
    throw Exception("Data Inicial das Férias não pode ser vazia!");
  }
  if (origin < origem_dado::kCalculado || origin > origem_dado::kImportado) {
    throw Exception("Origem do Dado Inválida!");
  }
  // Comes last, since it looks the event up by a company and a code that the checks above have
  // accepted.
  if (EhEventoInativo(company, code)) {
    throw Exception(
        "Este evento não pode ser utilizado. O mesmo está com Status Inativo, favor verificar em "
        "Cadastros\\Específicos Empresa\\Eventos por Empresa.");
  }
}

// Puts an event's value in one column and null in the other: a deduction of 150 shows 150 under
// Descontos and nothing under Proventos. Informative types have a side as well. Total events,
// types listed on neither side and rows being imported show in neither.
Value TnPylDMFeriasEvento::AmountOn(Side side) const {
  if (Flags().importing || DataSet()["CODIGOEVENTO"].AsInteger() >= evento::kPrimeiroTotal) return {};
  using namespace tipo_evento;
  const int type = EdFindValueDataSetLookup("CODIGOEVENTO", "TipoEvento").AsInteger();
  const bool onThatSide = side == Side::Deduction ? type == kDesconto || type == kDescontoInformativo
                                                  : type == kProvento || type == kVantagem ||
                                                        type == kInformativo || type == kProventoInformativo;
  return onThatSide ? DataSet()["VALOREVENTO"] : Value();
}

void TnPylDMFeriasEvento::DepoisConfigurar(RecordForm& form) {
  // Must come before the hook is set again: otherwise masterScroll_ would save this module's own
  // handler, and DataSetScroll would call itself without end.
  RestoreMasterScroll();
  TnDMClientDataSetRescisao::DepoisConfigurar(form);
  using namespace form_action;
  for (const std::string_view action : {kInsert, kDelete, kPost, kEdit}) {
    HabilitaDesabilitaActions(action, false);
  }
  CreateTotalsPanel(form);
  if (Master()) {
    masterScroll_ = std::exchange(Master()->DataSet().AfterScroll, [this] { DataSetScroll(); });
    // Fills the totals at once for the receipt on which the master already stands; the panel must
    // exist by then.
    DataSetScroll();
  }
  form.CreateToolButton({.name = "DetalharProfessores",
                         .caption = "Detalhar Professores",
                         .hint = "Detalhar Professores por Tipo de Aula",
                         .shortcuts = {"Ctrl+ALT+D"},
                         .image = kTeacherDetailImage,
                         .onExecute = [this] { AlternarDetalheProfessores(); }});
  if (EhCloud()) Info().consultModule.clear();
  HabilitaDesabilitaActions(kDuplicate, false);
}

void TnPylDMFeriasEvento::DoFormDestroy() {
  TnDMClientDataSetRescisao::DoFormDestroy();
  RestoreMasterScroll();
  showingTeachers_ = false;
}

// An engaged masterScroll_ means that the hook is in place, even if the handler it saved is empty.
// The reset makes a further call do nothing, so the destructor can follow DoFormDestroy.
void TnPylDMFeriasEvento::RestoreMasterScroll() {
  if (masterScroll_ && Master()) Master()->DataSet().AfterScroll = *masterScroll_;
  masterScroll_.reset();
}

void TnPylDMFeriasEvento::DataSetScroll() {
  // The hook took the place of the master's earlier handler, so that one is run from here, ahead
  // of this module's own work.
  if (masterScroll_ && *masterScroll_) (*masterScroll_)();
  if (showingTeachers_) teachers_->FollowMaster();
  LoadValues(DataSet());
}

// Swaps the form's rows between the events and those of teachers_. That module is created on first
// use and kept for later swaps. Its link to the master is set again at each showing, as
// DataSetScroll does not make it follow while it is hidden.
void TnPylDMFeriasEvento::AlternarDetalheProfessores() {
  if (!teachers_) teachers_ = CriarDM<FormModule>("TnPylDMFeriasEventoProf", Name());
  showingTeachers_ = !showingTeachers_;
  if (showingTeachers_ && Master()) teachers_->SetMaster(*Master(), MasterFields());
  if (!teachers_->DataSet().Active()) teachers_->Open();
  Form()->Body().rows = showingTeachers_ ? &teachers_->DataSet() : &DataSet();
  Refresh();
  teachers_->Refresh();
}

EventTotals TnPylDMFeriasEvento::LoadValues(TnClientDataSet& events) {
  // The filter that the grid needs holds again when the walk ends, however it ends.
  events.SetFilter(kItemsWithValue);
  // The bookmark is taken while the grid's filter holds, so it marks a row that the filter shows;
  // only then is the filter lifted. On leaving they are undone in reverse: the filter returns
  // first, then the position.
  const ScopedBookmark firstItem(events);
  const ScopedFilter allEvents(events, {});

  const auto structureCode = [&] {
    // The module's own lookup serves only its own rows on the desktop; rows from another query,
    // and all rows in cloud mode, go through eventLookup_.
    const bool own = &events == &DataSet() && !EhCloud();
    return (own ? EdFindValueDataSetLookup("CodigoEvento", "CodigoEstrut")
                : EdFindValueDataSetLookupCloud(events, "CodigoEvento", "CodigoEstrut"))
        .AsString();
  };
  const EventTotals totals = AcumularTotalizadores(
      events, structureCode, [&] { return CalcularDeducoesIRRF(events, ChaveRecibo(events)); });
  // Only an interactive desktop form is written to; other callers use the returned totals.
  if (Form() && Flags().interactive && !EhCloud()) ExibirTotalizadores(*Form(), totals);
  return totals;
}

Values TnPylDMFeriasEvento::ChaveRecibo(const TnClientDataSet& events) const {
  if (EhCloud() && cloudKey_) return *cloudKey_;
  return events.FieldValues(kReceiptKey);
}

std::string TnPylDMFeriasEvento::GetValoresTotalizadoresCloudAjax(int company, int contract, Date periodStart,
                                                                  Date start, int sequence) {
  // Goes first: the query takes its parameters from the stored key and, in cloud mode, so do the
  // deductions, through ChaveRecibo.
  GuardarChaveCloud({company, contract, periodStart, start, sequence});
  const Cursor events = ExecutarSQL(kEventsOfReceipt, *cloudKey_);
  // The texts keep the order of kTotalCaptions, so the caller gets the income-tax base first and
  // the net amount last.
  const auto texts = LoadValues(*events).Formatted();
  return Join({texts.begin(), texts.end()}, ";");
}

// The three names are the same for a given field on each call, and eventLookup_ keeps its module,
// so it is not created again for every row. A failure is shown as a warning and gives null, which
// lets the walk in LoadValues go on.
Value TnPylDMFeriasEvento::EdFindValueDataSetLookupCloud(TnClientDataSet& events,
                                                         std::string_view lookupField,
                                                         std::string_view column) {
  try {
    eventLookup_.keyFields = events.FieldByName(lookupField).FieldName();
    eventLookup_.lookupKeyFields = "CodigoEvento";
    eventLookup_.dataSetName = "nPylDCEvento";
    return eventLookup_.Find(events, column);
  } catch (const Exception& failure) {
    nMessageDlg(DialogType::Warning,
                Format("Há problema de configuração no módulo: Cadastro: %s\r\n"
                       "Não é recomendável utilizar o módulo, consulte o suporte.\r\n"
                       "TnDMClientDataSet.EdFindValueDataSetLookup(%s, %s)Msg Original: %s",
                       {Table().caption, lookupField, column, failure.what()}));
    return {};
  }
}

}  // namespace folha::vacation
