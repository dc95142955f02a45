/*
 * Loads the logo of each new company into the layout's image and posts a notice when that fails,
 * remembering the last company in both steps so that consecutive envelopes neither reload nor warn
 * again.
 */
#include "plugins/pay_envelope/logo.h"

#include <utility>

#include "plugins/common/section_printer.h"

namespace folha::envelope {
namespace {

constexpr std::string_view kImage = "LogotipoEmp";

}  // namespace

bool ConfigurarLogotipo(TnrwBaseDll& report, bool wanted) {
  if (report.Report().GetObjectNameIndex(kImage) < 0) return false;
  SectionPrinter(report).Enable(kImage, wanted);
  return wanted;
}

void Logo::CarregarLogotipo(int company) {
  if (std::exchange(company_, company) == company) return;

  ReportImage& image = *report_.ImageByName(kImage);
  // Emptied first, so that a failure below does not leave the previous company's logo in place.
  image.Clear();
  if (!PosicionarLogotipo(company)) return AvisarLogotipo("O logotipo da empresa ", " não foi informado.");
  try {
    image.LoadJpeg(logos_["LogotipoEmpresa"].View());
  } catch (const Exception&) {
    // The application's own warning, its missing accents included; keep it.
    AvisarLogotipo("O formato do logotipo da empresa ",
                   " não é valido, devera ser ajustado para o formato JPEG.");
  }
}

void Logo::AvisarLogotipo(std::string_view opening, std::string_view problem) {
  // If only company 1 lacks a logo, the sequence 1, 2, 1 gives one notice, because `lastNoticed_`
  // still holds 1 on the return.
  if (std::exchange(lastNoticed_, company_) == company_) return;
  report_.MsgMensagem(MessageType::Notice, Format("%s%d - %s", {opening, company_, problem}));
}

}  // namespace folha::envelope
