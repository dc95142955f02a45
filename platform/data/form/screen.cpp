/*
 * Holds the shared screen state and opens process and detail forms.
 */
#include "platform/data/form/screen.h"

#include "platform/data/form/form_module.h"

namespace folha {

TScreen& Screen() {
  static TScreen screen;
  return screen;
}

void ShowForm(std::string_view processClass) {
  const auto process = CriarDM<TnDMPowerParam>(processClass, "Modal");
  process->CriarForm();
  Screen().mainFormInFront = false;
  if (Screen().onProcessForm && Screen().onProcessForm(*process)) process->Executar();
}

std::unique_ptr<RecordForm> ShowDetalhe(std::string_view className, std::string_view linkFields,
                                        FormModule& master, std::string_view instance) {
  auto detail = CriarDM<FormModule>(className, instance);
  // The master is set first, so the detail's rows are loaded before its form is built; the form
  // then takes over the module's handle.
  detail->SetMaster(master, linkFields);
  return std::make_unique<RecordForm>(std::move(detail));
}

}  // namespace folha
