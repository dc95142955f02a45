/*
 * Keeps the parameter form of a simulated term consistent while the user edits it. ApplyFormRules
 * runs after a change: the rules for zeros and separate events are applied whatever changed, while
 * the layout, the choice of terms and the batch have rules that run only when they are the changed
 * parameter. State lives in the form's controls alone, so the rules read it back from there.
 * Writing a control can start the rules again, which OfferTerms relies on.
 */
#include "plugins/termination_term/simulated_form_rules.h"

#include <algorithm>
#include <string>

#include "plugins/common/batch_switch.h"
#include "plugins/termination_term/options.h"

namespace folha::term {
namespace {

// The check list `pRelatorios`: the values of its choices, and the positions of the two terms.
constexpr char kAutomatic = '1';
constexpr char kHomologation = '2';
constexpr char kDischarge = '3';
constexpr int kTermItems[] = {1, 2};

/// One for the employer, and three for the worker, who leaves one with the bank and one with the state.
constexpr int kOfficialCopies = 4;

constexpr std::string_view kTermParams[] = {"pRelatorios",
                                            "pCopiasHomologacao",
                                            "pCopiasQuitacao",
                                            "pListarLiquidoHomolog",
                                            "pListarLiquidoQuit",
                                            "pLocal",
                                            "pData",
                                            "pInfoCaixa"};

// A parameter missing from this list is switched off while a batch is given, so a new one that
// should stay usable has to be added here.
constexpr std::string_view kKeptWithBatch[] = {"pLote",
                                               "pPreencherNomeFunc",
                                               "pEmpresaAtiva",
                                               "oStep_1",
                                               "pOrgaoHomolog",
                                               "pSepararEv64_66_67",
                                               "pListarEmBranco",
                                               "pExibir",
                                               "pGerarLog",
                                               "pCampo27",
                                               "pRelatorios",
                                               "pInfoCaixa",
                                               "pData",
                                               "pLocal",
                                               "pCopias",
                                               "pCopiasHomologacao",
                                               "pListarLiquidoHomolog",
                                               "pCopiasQuitacao",
                                               "pListarLiquidoQuit"};

/// Only the official layout has terms attached.
void OfferTerms(TnpqPowerParam& form, bool official) {
  for (const std::string_view name : kTermParams) form.EdEnabledField(name, official);

  // Setting the choice again has its own rule narrow what was just enabled.
  TnFraControle& terms = form.EdFindFieldControl("pRelatorios");
  // In another layout the choice is cleared, and the rule this sets off leaves the terms disabled,
  // since FollowTermChoice runs only for the official one.
  terms.SetAsString(official ? terms.GetAsString() : "");
}

void FollowTermChoice(TnpqPowerParam& form) {
  TnFraControle& terms = form.EdFindFieldControl("pRelatorios");
  const auto ticked = [&](char choice) { return terms.GetAsString().find(choice) != std::string::npos; };

  // Read before the loop below unticks the two terms. With automatic on, ticked() then finds
  // neither of them, so the copy fields stay enabled at 4 while the two pListarLiquido options are
  // disabled.
  const bool automatic = ticked(kAutomatic);
  if (automatic) {
    form.EdFindFieldControl("pCopiasHomologacao").SetAsInteger(kOfficialCopies);
    form.EdFindFieldControl("pCopiasQuitacao").SetAsInteger(kOfficialCopies);
  }
  for (const int item : kTermItems) {
    if (automatic) terms.SetItemChecked(item, false);
    terms.SetItemEnabled(item, !automatic);
  }

  form.EdEnabledField("pCopiasHomologacao", automatic || ticked(kHomologation));
  form.EdEnabledField("pListarLiquidoHomolog", ticked(kHomologation));
  form.EdEnabledField("pCopiasQuitacao", automatic || ticked(kDischarge));
  form.EdEnabledField("pListarLiquidoQuit", ticked(kDischarge));
  for (const std::string_view name : {"pLocal", "pData", "pInfoCaixa"}) {
    form.EdEnabledField(name, !terms.GetAsString().empty());
  }
}

/// A batch takes the place of the other ways to select.
void FollowBatch(TnpqPowerParam& form) {
  const bool batch = !IsBlank(form.EdFindFieldControl("pLote").GetAsString());
  for (int index = 0; index < form.GetCount(); ++index) {
    const TnpqParamItem& param = form.GetParams(index);
    // Only parameters off the list are touched; they are enabled again once the batch is blank.
    if (std::ranges::none_of(kKeptWithBatch, [&](std::string_view name) { return param.Is(name); })) {
      form.EdEnabledField(param.Name(), !batch);
    }
  }
  SetBatchSwitch(form, batch);
}

}  // namespace

void ApplyFormRules(TnpqPowerParam& form, const TnpqParamItem& changed) {
  form.EdEnabledField("pListarZerados", !form.EdFindFieldControl("pListarEmBranco").GetAsBoolean());

  const bool official =
      form.EdFindFieldControl("pExibir").GetAsInteger() == static_cast<int>(FormLayout::Official);
  if (changed.Is("pExibir")) OfferTerms(form, official);

  form.EdEnabledField("pSepararEv64_66_67", !official);
  // The value is reset as well as the editor disabled, so that an earlier tick does not carry into
  // the official layout.
  if (official) form.EdFindFieldControl("pSepararEv64_66_67").SetAsInteger(0);

  // A changed term choice counts only in the official layout; when the layout itself changes,
  // OfferTerms brings the form here again through its own write.
  if (changed.Is("pRelatorios") && official) {
    FollowTermChoice(form);
  } else if (changed.Is("pLote")) {
    FollowBatch(form);
  }
}

}  // namespace folha::term
