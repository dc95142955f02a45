/*
 * Hooks the lookup filters of two form editors, so that the second follows the first.
 */
#include "platform/report/tax_control.h"

#include "platform/data/code_list.h"

namespace folha {

void TnControleImposto::CriarControleImposto() {
  if (!code_ || !variation_) throw Exception("O controle de impostos não tem seus dois campos.");
  // Reads the groups each time the handler runs, so later changes count.
  code_->OnDepoisCriarFiltro = [this](SqlFragment& filter) {
    filter += FilterTextInterval("GRUPOIMPOSTO", Join(groups_, ","));
  };
  variation_->OnDepoisCriarFiltro = [this](SqlFragment& filter) {
    code_->OnDepoisCriarFiltro(filter);
    filter += FilterInterval("CODIGOIMPOSTO", code_->GetAsString());
  };
}

}  // namespace folha
