#include "plugins/termination_term/term_checks.h"

#include <algorithm>

#include "platform/core/number.h"
#include "plugins/common/net_value.h"

namespace folha::term {
namespace {

constexpr std::string_view kTermination = "Rescisão";
constexpr std::string_view kContracts = "Contratos";
constexpr std::string_view kEstablishment = "Filial";
constexpr std::string_view kTowns = "Municípios";
constexpr std::string_view kCompanySize = "Configuração Porte Empresa e Regime Apuração Super Simples";
constexpr std::string_view kDependants = "Dependentes";
constexpr std::string_view kCause = "Causa de Demissão";
constexpr std::string_view kUnion = "Sindicato";

enum class Needed { Always, ForClassification };

struct RequiredColumn {
  std::string_view name;
  std::string_view registry;  ///< Where the user fills it in.
  Needed needed = Needed::Always;
};

constexpr RequiredColumn kRequiredColumns[] = {
    {"TIPOAFASTSEFIP", kTermination, Needed::ForClassification},
    {"NOMEESTAB", kEstablishment},
    {"INSCRFEDERAL", kEstablishment},
    {"DESCRTIPOLOGRAD_1", kEstablishment},
    {"ENDERESTAB", kEstablishment},
    {"NUMERO", kEstablishment},
    {"BAIRRO", kEstablishment},
    {"SIGLAESTADO", kEstablishment},
    {"CEP", kEstablishment},
    {"CODIGOATIVFEDERAL", kEstablishment},
    {"TIPOINSCR", kEstablishment},
    {"CODIGOSIND", kContracts},
    {"CODIGOTIPOCONTR", kContracts},
    {"NOMEFUNC", kContracts},
    {"DATANASC", kContracts},
    {"PISFUNC", kContracts},
    {"DATAADM", kContracts},
    {"NUMEROCTPS", kContracts},
    {"SERIECTPS", kContracts},
    {"SIGLAESTADOCTPS", kContracts},
    {"CATEGORIA", kContracts},
    {"CPFFUNC", kContracts},
    {"TIPOCONTRHOMOLOGNET_CODIGO", kContracts, Needed::ForClassification},
    {"TIPOCONTRHOMOLOGNET", kContracts, Needed::ForClassification},
    {"NOMEMUNIC", kTowns},
    {"PORTEEMP", kCompanySize, Needed::ForClassification},
    {"NOMEMAE", kDependants},
    {"CAUSAAFASTHOMOLOGNET_CODIGO", kCause, Needed::ForClassification},
    {"CAUSAAFASTHOMOLOGNET", kCause, Needed::ForClassification},
    {"CODIGOENTID", kUnion},
    {"NOMESIND", kUnion},
    {"INSCRFEDERALSINDICATO", kUnion},
};

/// Whole cents. The noise that a long sum leaves is dropped first, or it could cost a cent.
double Cents(double amount) {
  constexpr int kSoundDecimals = 6;
  return TruncateValor(RoundValor(amount, kSoundDecimals));
}

}  // namespace

bool TermChecks::RegistroImprimivel(const TnClientDataSet& row, const Termination& termination) {
  const bool complete = ValidarCamposObrigatorios(row, termination);
  return ValidarFeriasVencidas(termination) && complete;
}

bool TermChecks::ValidarCamposObrigatorios(const TnClientDataSet& row, const Termination& termination) {
  bool complete = true;
  for (const RequiredColumn& column : kRequiredColumns) {
    if (column.needed == Needed::ForClassification && !traits_.requiresClassification) continue;
    const TField& field = row.FieldByName(column.name);
    if (!field.IsNull()) continue;

    notices_.AddTituloMensagem("Outras Inconsistências");
    notices_.AddAviso(
        Format("Campo \"%s\" do Cadastro de %s sem valor.", {field.DisplayLabel(), column.registry}),
        termination.company, termination.contract);
    complete = false;
  }
  return complete;
}

bool TermChecks::ValidarFeriasVencidas(const Termination& termination) {
  const bool paysOverdue = std::ranges::any_of(termination.events, [](const TermEvent& event) {
    return event.structure.starts_with(estrut::kFeriasVencidasPrefix);
  });
  if (!paysOverdue || !termination.overdue.empty()) return true;

  notices_.AddTituloMensagem(
      "Existem Férias Vencidas não calculadas. Para calcular acesse Funcionários/Férias/Recibo Rescisão.");
  notices_.AddInconsistencia("", termination.company, termination.contract);
  return false;
}

void TermChecks::CheckNetValue(double printed, const Termination& termination, TermData& data) {
  if (traits_.netCheck == NetCheck::None || Cents(printed) == Cents(data.NetValue())) return;

  const bool namesEvents = traits_.netCheck == NetCheck::NamesEvents;
  notices_.AddTituloMensagem(traits_.netCheckTitle);
  if (namesEvents) {
    notices_.AddErro(kLiquidoDivergente);
  }
  notices_.AddErro("", termination.company, termination.contract);
  if (!namesEvents) return;

  ListMisfiledEvents(data, Misfiling::MissingField,
                     "Campo Evento Homolognet não informado no cadastro do Evento");
  ListMisfiledEvents(data, Misfiling::UndueField, "Campo Evento Homolognet indevido no cadastro do Evento");
}

void TermChecks::ListMisfiledEvents(TermData& data, Misfiling kind, std::string_view title) {
  for (const std::string& event : data.MisfiledEvents(kind)) {
    notices_.AddTituloMensagem(title);
    notices_.AddAviso(event);
  }
}

}  // namespace folha::term
