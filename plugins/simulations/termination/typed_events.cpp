/*
 * Takes the events that the user typed in numbered pairs of code and amount, and adds them to a
 * simulated termination. The event's procedure and reference kind decide whether an amount is a
 * reference or a value. Leaving a field and posting both go through `ReadTypedAmount`, so a change
 * to the rule reaches the form's check and the stored record alike. `PostFor` needs a termination
 * whose key fields are filled, because each event row copies them.
 */
#include "plugins/simulations/termination/typed_events.h"

#include <algorithm>
#include <array>

#include "platform/core/number.h"
#include "platform/data/sql.h"
#include "platform/payroll/codes.h"
#include "plugins/simulations/simulated_calculation.h"

namespace folha::simulations {
namespace {

// Slots run from 1 to 20, and the number joins a pair: `pCodigoEvento7` belongs with
// `pValorEvento7`.
constexpr int kEventSlots = 20;
constexpr std::string_view kCodeParam = "pCodigoEvento";
constexpr std::string_view kAmountParam = "pValorEvento";

constexpr std::string_view kEventSql = R"(
  SELECT CODIGOPROCED, REFEREVENTO FROM EVENTO WHERE CODIGOEVENTO = :CodigoEvento)";

/// The procedures (`CODIGOPROCED`) that price a reference of any kind, and those that price days.
constexpr std::array kPricingProcedures{0, 3, 16, 20, 23, 24, 93, 97, 98};
constexpr std::array kDayPricingProcedures{1, 4, 36};

}  // namespace

// Hours are a reference under any procedure, and procedure 3 makes one of any kind. Procedure 4
// does so for days, but with a kind that is neither days nor hours the amount is a value.
bool IsTypedAsReference(int procedure, int referenceKind) {
  return std::ranges::count(kPricingProcedures, procedure) > 0 || referenceKind == tipo_referencia::kHoras ||
         (referenceKind == tipo_referencia::kDias &&
          std::ranges::count(kDayPricingProcedures, procedure) > 0);
}

TypedAmount ReadTypedAmount(int procedure, int referenceKind, std::string_view typed) {
  if (!IsTypedAsReference(procedure, referenceKind)) return {.value = StrToFloat(typed)};
  if (referenceKind == tipo_referencia::kHoras) {
    return {.isReference = true, .reference = MontarTipoData(TipoData::Hours, typed)};
  }
  // The result is dropped on purpose: the call is there to throw on text that is not a number
  // before a reference is built from it.
  StrToFloat(typed);
  return {.isReference = true, .reference = MontarTipoData(TipoData::Plain, typed)};
}

void CheckTypedAmount(TnpqPowerParam& form, const TnpqParamItem& left) {
  const std::string_view name = left.Name();
  const auto startsWith = [name](std::string_view prefix) {
    // The name has to be longer than the prefix, so a parameter without a slot number does not
    // match.
    return name.size() > prefix.size() && SameText(name.substr(0, prefix.size()), prefix);
  };
  const bool isCode = startsWith(kCodeParam);
  if (!isCode && !startsWith(kAmountParam)) return;
  // Leaving either half of a pair leads to the same slot, so the pair is checked whichever half
  // was filled in last.
  const std::string slot(name.substr(isCode ? kCodeParam.size() : kAmountParam.size()));
  const TnFraControle& code = form.EdFindFieldControl(std::string(kCodeParam) + slot);
  const TnFraControle& amount = form.EdFindFieldControl(std::string(kAmountParam) + slot);
  if (IsBlank(code.GetAsString()) || IsBlank(amount.GetAsString())) return;

  const Cursor event = ExecutarSQL(kEventSql, {code.GetAsInteger()});
  if (event->IsEmpty()) return;  // The code's own lookup refuses it.
  try {
    ReadTypedAmount((*event)["CodigoProced"].AsInteger(), (*event)["ReferEvento"].AsInteger(),
                    amount.GetAsString());
  } catch (const EConvertError& refusal) {
    // Reported against the amount even when the code was the field left, since the amount is what
    // could not be read.
    throw EParamRefused(amount.Item().Name(), refusal.what());
  }
}

void TypedEvents::PostFor(const TnClientDataSet& termination) {
  for (int slot = 1; slot <= kEventSlots; ++slot) {
    const TnpqParamItem& code = form_.Param("pCodigoEvento" + std::to_string(slot));
    const TnpqParamItem& amount = form_.Param("pValorEvento" + std::to_string(slot));
    // A pair with either half blank is skipped, and gaps between filled slots do no harm.
    if (!code.IsNull() && !amount.IsNull()) Post(termination, code.GetAsInteger(), amount.GetAsString());
  }
}

void TypedEvents::Post(const TnClientDataSet& termination, int event, const std::string& amount) {
  // Created with the first event, so a form without events never opens the module; later events
  // and employees reuse it.
  if (!module_) {
    module_ = CriarDM<TnDMClientDataSet>("TnPylDMRescisaoMovim", kSimulationInstance);
    module_->Open();
  }

  TnClientDataSet& record = module_->DataSet();
  record.Append();
  for (const char* key : {"CodigoEmpresa", "CodigoFuncContr", "Complementar"}) {
    record.Set(key, termination[key]);
  }
  // Set before the lookups below, which go through this field to find the event's procedure and
  // reference kind.
  record.Set("CodigoEvento", event);

  const TypedAmount typed =
      ReadTypedAmount(module_->EdFindValueDataSetLookup("CodigoEvento", "CodigoProced").AsInteger(),
                      module_->EdFindValueDataSetLookup("CodigoEvento", "ReferEvento").AsInteger(), amount);
  // Just one of the two fields is filled, and the other keeps what the module gave it.
  if (typed.isReference) {
    record.Set("ReferEvento", typed.reference);
  } else {
    record.Set("ValorEvento", typed.value);
  }

  record.Post();
  // A simulation that went on without the event would show a wrong net value.
  if (module_->ApplyUpdates() > 0) throw Exception(module_->ErrorText());
}

}  // namespace folha::simulations
