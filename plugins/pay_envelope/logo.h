#pragma once

#include "platform/report/base_dll.h"

namespace folha::envelope {

/// Switches the layout's logo on or off. False when it is not wanted, or the layout has no place for it.
bool ConfigurarLogotipo(TnrwBaseDll& report, bool wanted);

/// Keeps the layout's image showing the logo of the company being printed.
class Logo {
 public:
  Logo(TnrwReport& report, TnClientDataSet& logos) : report_(report), logos_(logos) {}

  /// A missing or unreadable logo empties the image and posts a notice.
  void CarregarLogotipo(int company);

 private:
  /// Whether the company has a logo, on which the cursor then stands.
  bool PosicionarLogotipo(int company) { return logos_.FindKey({company}); }
  void AvisarLogotipo(std::string_view opening, std::string_view problem);

  TnrwReport& report_;
  TnClientDataSet& logos_;
  int company_ = 0;
  int lastNoticed_ = 0;
};

}  // namespace folha::envelope
