#pragma once

#include <string>
#include <string_view>

#include "platform/report/base_dll.h"
#include "plugins/averages/traits.h"

namespace folha::averages {

/// Shows, payment by payment, how each average of variable pay comes from the monthly payrolls.
class AveragesReport : public TnrwBaseDll {
 public:
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }
  /// Lets no failure out: it goes to the message area, after the marker of the step in which it happened.
  void ImprimirInterno() override;

 protected:
  AveragesReport(TnrwReport& report, const AveragesTraits& traits) : TnrwBaseDll(report), traits_(traits) {}

 private:
  void Run();

  const AveragesTraits& traits_;
  std::string_view step_;
};

}  // namespace folha::averages
