/*
 * Opens a run's cursors and answers from them for the row on which the main data set stands. Most
 * are opened once by the constructor, over the whole selection, and each answer then narrows one
 * to a range or finds a key in it. The cursors of typed alimony and premiums wait for the first
 * question, and the union and contract type rules are fetched as periods need them. The Load
 * methods that fill lists append to them, so each expects a fresh Termination whose company,
 * contract and date are already set.
 */
#include "plugins/termination_term/term_data.h"

#include "platform/payroll/codes.h"
#include "platform/payroll/vacation/vacation_rules.h"
#include "plugins/common/form_fields.h"
#include "plugins/common/mapping.h"

namespace folha::term {
namespace {

// Events, overdue events and differences are all read through this mapper, so the three queries
// must return these column names.
struct EventMapper : TnFieldMapper {
  TField& code = Field("CodigoEvento");
  TField& description = Field("DescrEvento");
  TField& type = Field("TipoEvento");
  TField& homolognet = Field("CodigoEventoHomolognet");
  TField& structure = Field("CodigoEstrut");
  TField& referenceKind = Field("EventoRefer");
  TField& rate = Field("ValorCalculo");
  TField& base = Field("BaseEvento");
  TField& reference = Field("ReferEvento");
  TField& value = Field("ValorEvento");
};

TermEvent ReadEvent(TnClientDataSet& events) {
  const auto& row = ObterMapeamento<EventMapper>(events);
  return {.code = row.code.AsInteger(),
          .description = row.description.AsString(),
          .type = row.type.AsInteger(),
          .homolognet = row.homolognet.AsInteger(),
          .structure = row.structure.AsString(),
          .referenceKind = row.referenceKind.AsInteger(),
          .rate = row.rate.AsFloat(),
          .base = row.base.AsFloat(),
          .reference = row.reference.AsFloat(),
          .value = row.value.AsFloat()};
}

}  // namespace

// Traits and main data set are kept by reference and must outlive this object. Moving the main
// data set changes the key of later answers.
TermData::TermData(const TermTraits& traits, const TnpqPowerParam& params, const TnClientDataSet& main)
    : traits_(traits), main_(main), queries_(traits.tables, params) {
  AbrirConsultas();
}

void TermData::AbrirConsultas() {
  const Cursor fields = TermQueries::OpenFields();
  for (const auto& field : *fields) {
    // The form's field number is the HomologNet code less a fixed base. TermChecks searches these
    // numbers for the field of each event.
    fields_.push_back({.number = field["CodigoEventoHomolognet"].AsInteger() - kBaseHomolognet,
                       .caption = field["DescrEventoHomolognet"].AsString()});
  }
  // Stays unopened under any other net check, and MisfiledEvents does not test for that: its
  // caller must.
  if (traits_.netCheck == NetCheck::NamesEvents) misfiled_ = queries_.OpenMisfiledEvents();
  // Both branches fill netValues_, so NetValue need not know which query it sums. Without
  // differences, differences_ stays unopened, and LoadDifferences relies on that.
  if (traits_.differences) {
    netValues_ = queries_.OpenNetValuesWithDifferences();
    differences_ = queries_.AbrirDissidio();
  } else {
    netValues_ = queries_.OpenNetValues();
  }
  events_ = queries_.OpenEvents();
  periods_ = queries_.OpenOverduePeriods();
  overdue_ = queries_.OpenOverdueEvents();
}

void TermData::LoadEvents(Termination& termination) {
  const ScopedRange ofTermination(*events_, Key());
  for (auto& event : *events_) termination.events.push_back(ReadEvent(event));

  const int dailyMinutes = PegarCargaHoraDiaria(termination.company, termination.contract, termination.date);
  // Reads the same cursor as the loop above, so it must stay within the range's scope; outside it,
  // other terminations' events would be in view.
  termination.absences = PegarDiasFaltas(*events_, dailyMinutes);
}

void TermData::LoadArrears(Termination& termination) {
  // Narrowed by the contract's key and not by the termination's, unlike the other lists.
  const ScopedRange ofContract(*overdue_, main_.FieldValues(traits_.tables.contractKey));
  for (auto& event : *overdue_) {
    // PeriodText moves periods_ and not overdue_, so this loop keeps its place.
    termination.overdue.push_back({ReadEvent(event), PeriodText(termination, event)});
  }
}

void TermData::LoadDifferences(Termination& termination) {
  if (!differences_) return;

  const ScopedRange ofTermination(*differences_, Key());
  for (auto& difference : *differences_) {
    termination.differences.push_back({ReadEvent(difference), difference["TipoInstrumento"].AsInteger()});
  }
}

std::string TermData::PeriodText(const Termination& termination, const TnClientDataSet& overdueEvent) {
  TnClientDataSet& period = *periods_;
  // The overdue event must carry fields named like those of the period index, since its values
  // serve as the key. An event without a period gets an empty text and is still listed.
  if (!period.FindKey(overdueEvent.FieldValues(period.IndexFieldNames()))) return "";
  return AcquisitionPeriodText(period["DataInicial"].AsDate(), period["DataFinal"].AsDate(),
                               CalcularAvosPeriodoAquisitivo(termination, period));
}

double TermData::CalcularAvosPeriodoAquisitivo(const Termination& termination,
                                               const TnClientDataSet& period) {
  ServedPeriod served{.first = period["DataInicial"].AsDate(),
                      .last = period["DataFinal"].AsDate(),
                      .militaryServiceDays = period["DiasServMilit"].AsInteger()};
  // Where the union has no agreement, or it or the contract type does not say, the law's rule holds: a
  // twelfth for each month of the period with fifteen days of service.
  // Terminations of one day and union, or of one contract type, share their rules: each is read once.
  const KeepingRows keeping(rules_);
  const auto& agreement = OpenOrRefresh(union_, "Sindicato02", {termination.date, main_["CodigoSind"]});
  if (!agreement.IsEmpty()) {
    // Null leaves the default that ServedPeriod already holds, which is how a silent agreement
    // falls back to the law's rule.
    if (const Value& counting = agreement["ContrPerAquis"]; !counting.IsNull()) {
      served.counting = counting.AsInteger();
    }
    served.daysPerTwelfth = DaysThatEarnATwelfth(agreement["DiasAvoFerias"]);
  }
  const auto& contractType = OpenOrRefresh(contractType_, "TipoContrato03", {main_["CodigoTipoContr"]});
  if (!contractType.IsEmpty()) served.proportionalByDay = contractType["ProporcCalculoFeriasDia"].AsBoolean();
  return TwelfthsServed(served);
}

bool TermData::ChecarMovimentoRescisao() {
  // The first call reads the whole selection; later calls, for other terminations, only search it.
  if (!typedAlimony_) typedAlimony_ = queries_.OpenTypedAlimony();
  return typedAlimony_->FindKey(main_.FieldValues(typedAlimony_->IndexFieldNames()));
}

Premiums TermData::LoadPremiums(const Termination& termination) {
  if (!premiums_) premiums_ = queries_.OpenPremiums();
  if (!premiums_->FindKey({termination.company, termination.contract})) return {};
  return {.insalubrity = (*premiums_)["PercInsalub"].AsFloat(),
          .danger = (*premiums_)["PercPericul"].AsFloat()};
}

// Adds up all the rows of the termination's key, of which there may be several or none.
double TermData::NetValue() {
  const ScopedRange ofTermination(*netValues_, Key());
  double sum = 0;
  for (const auto& net : *netValues_) sum += net["ValorEvento"].AsFloat();
  return sum;
}

std::vector<std::string> TermData::MisfiledEvents(Misfiling kind) {
  Values key = Key();
  // The kind goes last in the key, so the cursor must be indexed by the termination's key followed
  // by the kind.
  key.emplace_back(kind);
  const ScopedRange ofKind(*misfiled_, key);

  std::vector<std::string> names;
  for (const auto& event : *misfiled_) {
    names.push_back(Format("%d - %s", {event["CodigoEvento"], event["DescrEvento"]}));
  }
  return names;
}

}  // namespace folha::term
