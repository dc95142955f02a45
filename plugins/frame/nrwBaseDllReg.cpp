/*
 * Starts the registered report class on a report object handed in as a plain TObject.
 */
#include "plugins/frame/nrwBaseDllReg.h"

#include <cstdint>
#include <iomanip>
#include <sstream>

#include "platform/core/error.h"

namespace folha {

// Constant initialization keeps a class registered during another unit's start-up from being
// overwritten.
constinit const ReportClass* FClassDll = nullptr;

}  // namespace folha

void Imprimir(folha::TObject* report) {
  auto* const checked = dynamic_cast<folha::TnrwReport*>(report);
  // The cast also yields null for a null pointer, which is reported as address 00000000.
  if (!checked) {
    std::ostringstream address;
    address << std::uppercase << std::hex << std::setfill('0') << std::setw(8)
            << reinterpret_cast<std::uintptr_t>(report);
    // The application's own message, its missing accent included; keep it.
    throw folha::Exception("Erro: Endereço: " + address.str() + " nao é de relatório.");
  }
  if (!folha::FClassDll) throw folha::Exception("FClassDll está nil.");

  folha::FClassDll->Create(*checked)->ImprimirInterno();
}

const folha::ReportClass* ClassDll() { return folha::FClassDll; }
