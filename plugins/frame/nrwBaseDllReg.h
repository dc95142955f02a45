#pragma once

#include <memory>

#include "platform/report/base_dll.h"

namespace folha {

/// This deliverable's report class; null until the library's start-up has stored it.
extern const ReportClass* FClassDll;

template <typename T>
inline constexpr ReportClass kReportClass{
    [](TnrwReport& report) -> std::unique_ptr<TnrwBaseDll> { return std::make_unique<T>(report); }};

/// The library's start-up. Each deliverable defines one such object, after anything else that it
/// registers at load: `const Startup<TTimeCardReport> startup;`
template <typename T>
struct Startup {
  Startup() { FClassDll = &kReportClass<T>; }
};

}  // namespace folha

extern "C" {

/// Prints with the host's report object. Whatever the report class throws travels on to the host.
void Imprimir(folha::TObject* report);

const folha::ReportClass* ClassDll();
}
