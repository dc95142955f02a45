#include "plugins/termination_term/term_report.h"

#include <optional>

#include "platform/core/environment.h"
#include "platform/core/scope_exit.h"
#include "platform/data/transaction.h"
#include "platform/payroll/codes.h"
#include "plugins/common/batch_switch.h"
#include "plugins/common/section_printer.h"
#include "plugins/termination_term/sections.h"
#include "plugins/termination_term/term_checks.h"
#include "plugins/termination_term/term_grid.h"
#include "plugins/termination_term/term_head.h"

namespace folha::term {
namespace {

/// The days of the salary balance; where the balance column holds no number, the days worked.
double BalanceDays(const TnClientDataSet& row) {
  if (const auto days = row["DiasSaldoSalario"].TryAsFloat()) return *days;
  return row["DiasTrab"].AsFloat();
}

}  // namespace

struct TermReport::Run {
  TermOptions options;
  TermData data;
  TermChecks checks;
  TermLog log;
};

TermReport::TermReport(TnrwReport& report, const TermTraits& traits) : TnrwBaseDll(report), traits_(traits) {
  HideBatchSwitch(Params());
}

void TermReport::ImprimirInterno() {
  std::optional<Transaction> transaction;
  if (traits_.commits && nDMConexao()) {
    nDMConexao()->CommitAll();
    transaction.emplace();
  }
  Report().MsgConfigurar(legenda::kMensagem);

  TnAviso notices;
  // The form commits what its log and terms wrote also when it fails part-way, as the application does.
  Finally([&] { PrintSelection(notices); },
          [&] {
            notices.Listar(Report());
            if (transaction) transaction->Commit();
          });
}

TermOptions TermReport::ReadOptions() const { return ReadTermOptions(Params(), traits_.defaultCopies); }

void TermReport::PrintSelection(TnAviso& notices) {
  const TermOptions options = ReadOptions();
  CriarRelatoriosAnexos();
  Run run{options, TermData(traits_, Params(), MainDataSet()), TermChecks(traits_, notices),
          TermLog(options.log)};
  RepObjProperty("EtiCabecalho", "Alignment", options.HasFullGrid() ? "npqaLeftJustify" : "npqaCenter");

  PrintForms(run);
  if (options.log) DeliverLog(run.log, traits_.logName);
}

void TermReport::PrintForms(Run& run) {
  int done = 0;
  for (const auto& row : MainDataSet()) {
    const Termination termination = PrepararRegistro(run);
    const bool printable = run.options.blank || run.checks.RegistroImprimivel(row, termination);
    for (int left = run.options.copies; left > 0; --left) {
      const bool last = left == 1;
      if (printable) PrintCopy(run, termination, last);
      if (last) ++done;
      if (!ProximoRegistroCopia(done)) return;
    }
  }
}

Termination TermReport::PrepararRegistro(Run& run) {
  const TnClientDataSet& row = MainDataSet();
  Termination termination{.company = row["CodigoEmpresa"].AsInteger(),
                          .contract = row["CodigoFuncContr"].AsInteger(),
                          .date = row[traits_.tables.date].AsDate(),
                          .vacationTwelfths = row["AvosFeriasProp"].AsString()};
  ReadSettlement(termination, run.data);
  // A blank form shows no amounts, but its head still tells the alimony that was withheld.
  run.data.LoadEvents(termination);
  if (!run.options.blank) run.data.LoadArrears(termination);
  // A blank form lists the agreement's difference items too, for their amounts to be filled in by hand.
  run.data.LoadDifferences(termination);

  FillUnion(*this);
  InformarPensaoJudicial(*this, termination, run.data.ChecarMovimentoRescisao());
  return termination;
}

void TermReport::ReadSettlement(Termination& termination, TermData& data) {
  const TnClientDataSet& row = MainDataSet();
  termination.unit = PegarFolhaHoraDia(row["FolhaHoraDia"].AsInteger(), row["TipoSalario"].AsInteger());
  termination.balanceDays = BalanceDays(row);
  termination.noticeDays = row["DiasAvInden"].AsFloat();
  termination.premiums = data.LoadPremiums(termination);
  termination.overdueFromReceipts = row["TipoRescisao"].AsInteger() == tipo_rescisao::kNormal;
  FillWithdrawalCode(*this);
}

void TermReport::PrintCopy(Run& run, const Termination& termination, bool last) {
  ImprimirCabecalho();
  run.log.BeginForm(MainDataSet());

  // Every further page of the form opens with its title, the parties and, in a simulation, its mark: also
  // a page that holds only the signatures.
  KeepTogether form(Report(), {});
  Report().SetContinuation(Section::Continuation);
  const ItemBuilder builder(termination, run.data.Fields(), run.options, traits_.items, run.log);
  const double net = TermGrid(*this, builder, run.options, run.log).Print();
  if (run.options.HasSignatures()) ImprimirAssinatura();
  form.End();
  if (last) ImprimirTermosAnexos();
  // A blank form is filled in by hand: it shows no net value to compare with the termination's.
  if (!run.options.blank) run.checks.CheckNetValue(net, termination, run.data);
}

void TermReport::ImprimirCabecalho() {
  FillEmployer(*this);
  RepPrintSection(Section::Head);
}

void TermReport::ImprimirAssinatura() {
  SectionPrinter(*this).Enable("EtqAssinaturaFunc", RepParam("pPreencherNomeFunc") == sim_nao::kSim);
  RepPrintSection(Section::Signatures);
}

bool TermReport::ProximoRegistroCopia(int done) {
  const bool cancelled = RepShowProgress(done, MainDataSet().RecordCount());
  RepEndOfPage(true);
  return !cancelled;
}

void TermReport::DeliverLog(const TermLog& log, const std::filesystem::path& name) {
  log.Save(name);
  User().OpenFile(name);
}

}  // namespace folha::term
