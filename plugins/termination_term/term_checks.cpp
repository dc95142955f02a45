/*
 * Decides before printing whether a termination can go on the form, and afterwards whether the
 * printed net value agrees with the stored one. RegistroImprimivel gives the verdict that its
 * caller acts on, while CheckNetValue returns nothing and speaks through the notices alone. Both
 * need the termination's events loaded, and the first its overdue vacations too, since they read
 * these lists and do not fill them. The traits decide which columns are asked for and how far a
 * net value that differs is explained.
 */
#include "plugins/termination_term/term_checks.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/number.h"
#include "platform/payroll/codes.h"
#include "plugins/common/form_fields.h"
#include "plugins/common/net_value.h"

namespace folha::term {
namespace {

// The registries as the user knows them. A notice puts them after "Cadastro de", so a null
// NOMEFUNC whose field has no label of its own reads: Campo "Nome" do Cadastro de Contratos sem
// valor.
constexpr std::string_view kTermination = "Rescisão";
constexpr std::string_view kContracts = "Contratos";
constexpr std::string_view kEstablishment = "Filial";
constexpr std::string_view kTowns = "Municípios";
constexpr std::string_view kCompanySize = "Configuração Porte Empresa e Regime Apuração Super Simples";
constexpr std::string_view kDependants = "Dependentes";
constexpr std::string_view kCause = "Causa de Demissão";
constexpr std::string_view kUnion = "Sindicato";

// ForClassification columns are looked at only when the traits require classification; the others
// are asked of every form.
enum class Needed { Always, ForClassification };

struct RequiredColumn {
  std::string_view name;
  std::string_view label;     ///< The field as the registry shows it to the user.
  std::string_view registry;  ///< Where the user fills it in.
  Needed needed = Needed::Always;
};

// The notices come out in the order of this table. A new required column needs just a line here,
// as long as the main data set brings it under that name.
constexpr RequiredColumn kRequiredColumns[] = {
    {"TIPOAFASTSEFIP", "Tipo de Afastamento SEFIP", kTermination, Needed::ForClassification},
    {"NOMEESTAB", "Nome", kEstablishment},
    {"INSCRFEDERAL", "Inscrição Federal", kEstablishment},
    {"DESCRTIPOLOGRAD_1", "Tipo de Logradouro", kEstablishment},
    {"ENDERESTAB", "Endereço", kEstablishment},
    {"NUMERO", "Número", kEstablishment},
    {"BAIRRO", "Bairro", kEstablishment},
    {"SIGLAESTADO", "Estado", kEstablishment},
    {"CEP", "CEP", kEstablishment},
    {"CODIGOATIVFEDERAL", "Atividade Federal", kEstablishment},
    {"TIPOINSCR", "Tipo de Inscrição", kEstablishment},
    {"CODIGOSIND", "Sindicato", kContracts},
    {"CODIGOTIPOCONTR", "Tipo de Contrato", kContracts},
    {"NOMEFUNC", "Nome", kContracts},
    {"DATANASC", "Data de Nascimento", kContracts},
    {"PISFUNC", "PIS", kContracts},
    {"DATAADM", "Data de Admissão", kContracts},
    {"NUMEROCTPS", "Número da CTPS", kContracts},
    {"SERIECTPS", "Série da CTPS", kContracts},
    {"SIGLAESTADOCTPS", "Estado da CTPS", kContracts},
    {"CATEGORIA", "Categoria", kContracts},
    {"CPFFUNC", "CPF", kContracts},
    {"TIPOCONTRHOMOLOGNET_CODIGO", "Código HomologNet do Tipo de Contrato", kContracts,
     Needed::ForClassification},
    {"TIPOCONTRHOMOLOGNET", "Tipo de Contrato HomologNet", kContracts, Needed::ForClassification},
    {"NOMEMUNIC", "Nome do Município", kTowns},
    {"PORTEEMP", "Porte da Empresa", kCompanySize, Needed::ForClassification},
    {"NOMEMAE", "Nome da Mãe", kDependants},
    {"CAUSAAFASTHOMOLOGNET_CODIGO", "Código HomologNet da Causa", kCause, Needed::ForClassification},
    {"CAUSAAFASTHOMOLOGNET", "Causa HomologNet", kCause, Needed::ForClassification},
    {"CODIGOENTID", "Código da Entidade Sindical", kUnion},
    {"NOMESIND", "Nome", kUnion},
    {"INSCRFEDERALSINDICATO", "Inscrição Federal", kUnion},
};

/// The data set's own label for the column, where it has one; else the registry's.
std::string_view LabelOf(const TField& field, const RequiredColumn& column) {
  return field.Definition().label.empty() ? column.label : std::string_view(field.DisplayLabel());
}

/// Whole cents. The noise that a long sum leaves is dropped first, or it could cost a cent.
double Cents(double amount) {
  constexpr int kSoundDecimals = 6;
  // A sum of 1234.5599999999 would truncate to 1234.55; rounded to six decimals first, it stays
  // 1234.56.
  return TruncateValor(RoundValor(amount, kSoundDecimals));
}

/// The earnings and deductions whose HomologNet code takes them to no field that the form has: the form
/// leaves them out, and so its net value is not the termination's.
std::vector<std::string> EventsOffTheForm(const Termination& termination,
                                          const std::vector<FormField>& fields) {
  std::vector<std::string> events;
  for (const TermEvent& event : termination.events) {
    const bool paid = tipo_evento::IsEarning(event.type) || event.type == tipo_evento::kDesconto;
    // A value that rounds to zero cannot move the net, so its event is not worth naming, whatever
    // its field. Codes from kPrimeiroTotal up are left out as well.
    if (!paid || event.code >= evento::kPrimeiroTotal || RoundValor(event.value) == 0) continue;
    // The event's type takes part in the lookup along with its HomologNet code. The result is
    // compared with FormField::number, which TermData derives from the same codes.
    const int field = CampoDoEvento(event.homolognet, event.type);
    if (std::ranges::none_of(fields, [&](const FormField& form) { return form.number == field; })) {
      events.push_back(Format("%d - %s", {event.code, event.description}));
    }
  }
  return events;
}

}  // namespace

bool TermChecks::RegistroImprimivel(const TnClientDataSet& row, const Termination& termination) {
  const bool complete = ValidarCamposObrigatorios(row, termination);
  // The vacation check stands on the left of && so that it runs even when a column is missing. The
  // other way round, the user would learn of the vacations only after filling in the columns.
  return ValidarFeriasVencidas(termination) && complete;
}

bool TermChecks::ValidarCamposObrigatorios(const TnClientDataSet& row, const Termination& termination) {
  bool complete = true;
  for (const RequiredColumn& column : kRequiredColumns) {
    // Tested before the lookup, so a form without classification never asks its row for these
    // columns.
    if (column.needed == Needed::ForClassification && !traits_.requiresClassification) continue;
    const TField& field = row.FieldByName(column.name);
    // Only null counts as missing: a text that is empty but not null passes.
    if (!field.IsNull()) continue;

    notices_.AddTituloMensagem("Outras Inconsistências");
    notices_.AddAviso(
        Format("Campo \"%s\" do Cadastro de %s sem valor.", {LabelOf(field, column), column.registry}),
        termination.company, termination.contract);
    // The loop goes on after a finding, so one pass tells the user of all the missing columns.
    complete = false;
  }
  return complete;
}

bool TermChecks::ValidarFeriasVencidas(const Termination& termination) {
  const bool paysOverdue = std::ranges::any_of(termination.events, [](const TermEvent& event) {
    return event.structure.starts_with(estrut::kFeriasVencidasPrefix);
  });
  // Holds back a termination that pays overdue vacations while no overdue event was loaded for it.
  // One loaded event is enough: neither amounts nor periods are compared here.
  if (!paysOverdue || !termination.overdue.empty()) return true;

  notices_.AddTituloMensagem(
      "Existem Férias Vencidas não calculadas. Para calcular acesse Funcionários/Férias/Recibo Rescisão.");
  // The text is empty because the title already says it all; the notice adds just the company and
  // contract.
  notices_.AddInconsistencia("", termination.company, termination.contract);
  return false;
}

void TermChecks::CheckNetValue(double printed, const Termination& termination, TermData& data) {
  // Compared in whole cents, so noise such as 1500.0000001 against 1500 passes, while a difference
  // of one cent is reported. Where no net value is stored, NetValue gives 0, and any other printed
  // amount is reported. It reads the main data set's current row, which must still be that of the
  // termination printed.
  if (Cents(printed) == Cents(data.NetValue())) return;

  const bool namesEvents = traits_.netCheck == NetCheck::NamesEvents;
  notices_.AddTituloMensagem(traits_.netCheckTitle);
  if (namesEvents) {
    notices_.AddErro(kLiquidoDivergente);
  }
  notices_.AddErro("", termination.company, termination.contract);
  // Must come before MisfiledEvents: TermData opens that cursor only for NetCheck::NamesEvents.
  if (!namesEvents) return;

  ListEvents(data.MisfiledEvents(Misfiling::MissingField),
             "Campo Evento Homolognet não informado no cadastro do Evento");
  // Two sources share this title: the events that the query marks as undue, and those whose field
  // is not on this form.
  std::vector<std::string> undue = data.MisfiledEvents(Misfiling::UndueField);
  std::ranges::move(EventsOffTheForm(termination, data.Fields()), std::back_inserter(undue));
  ListEvents(undue, "Campo Evento Homolognet indevido no cadastro do Evento");
}

void TermChecks::ListEvents(const std::vector<std::string>& events, std::string_view title) {
  // The title goes with each event, inside the loop, so an empty list leaves no title without
  // events.
  for (const std::string& event : events) {
    notices_.AddTituloMensagem(title);
    notices_.AddAviso(event);
  }
}

}  // namespace folha::term
