#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/core/date.h"
#include "platform/payroll/codes.h"
#include "platform/payroll/termination_items.h"

// How payroll events find their numbered field of the termination form (TRCT), and the wording that the
// statement and the term forms share.

namespace folha {

/// The sign, 1 or -1, with which an event of that HomologNet code and type enters `field`; 0 when it does
/// not. A code without a field goes to "other deductions" while `deductions` is set, else to "other
/// earnings".
int CampoTRCTDoEvento(int homolognetCode, int field, int eventType, bool deductions);

/// The field that an event of that HomologNet code and type enters on the form, whose earning fields take
/// "other earnings" and whose deduction fields take "other deductions"; 0 when it enters none, as codes 1 to
/// 3 do. An event that enters no field that the form has is not on it, so it must be shown apart.
int CampoDoEvento(int homolognetCode, int eventType);

struct EventFigures {
  std::string_view structure;
  double base = 0;
  double reference = 0;
};

/// The reference that an event brings to `field`. `unit` is what PegarFolhaHoraDia answers. `twelfths`
/// starts at 0 for each field and remembers those of the 13th salary, which count only once.
double ValorReferenciaCampoTRCT(int field, const EventFigures& event, int unit, double& twelfths);

/// The name of a kind of collective instrument (`TIPOINSTRUMENTO`); empty for an unknown one.
std::string_view DescricaoTipoInstrumento(int instrument);

inline constexpr std::string_view kOn13thSalary = "S/13º Salário";

/// What sets a withholding apart inside the social-security and income-tax fields: the pay that it was
/// taken from, unless that is the month's. Empty for every other field.
std::string_view WithholdingText(int field, std::string_view structure);

/// "Per. Aquis. 01/03/2024 à 28/02/2025 12/12".
std::string AcquisitionPeriodText(Date start, Date end, double twelfths);

/// The field's number, followed by the sub-item's when there are several: "112.2".
std::string SubItemNumber(const TRubricaItem& item, std::size_t index);
/// True when the sub-item has no amount and its field then shows the bare caption of the form.
bool HasBareCaption(const TRubricaItem& item, std::size_t index);

/// The caption followed by " - " and the text, if there is one.
std::string CaptionWithText(std::string_view caption, std::string_view text);
/// "Saldo de 20/dias Salário (líquido de 2/faltas acrescidas do DSR)".
std::string SalaryBalanceCaption(std::string_view days, std::string_view absences);
/// `lead`, the sub-item's reference as hours, " horas " and its text.
std::string HoursCaption(std::string_view lead, const TSubItem& subItem, bool hundredths);
/// "13º Salário Proporcional 7/12 avos ".
std::string Proportional13thCaption(double twelfths);

}  // namespace folha
