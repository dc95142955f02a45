#include "platform/payroll/termination_rights.h"

#include "platform/data/sql.h"
#include "platform/payroll/codes.h"
#include "platform/payroll/labour_law.h"

namespace folha {
namespace {

constexpr std::string_view kCauseSql = R"(
  SELECT INICIATIVA, MOTIVOESOCIAL FROM CAUSADEMISSAO WHERE CODIGOCAUSA = :CodigoCausa)";

// The employer's notice grows with the years (CLT art. 487, Lei 12.506/2011) and counts as service (§ 1);
// the fine on the FGTS balance falls on a dismissal without cause (Lei 8.036/1990, art. 18 § 1).
constexpr TerminationRights kWithoutCause{.notice = NoticeKind::Indenizado, .fgtsFineShare = 1};
// The employee who resigns owes the notice (art. 487 § 2) and keeps the proportional 13th salary and vacation
// (Súmulas 157 and 261 TST).
constexpr TerminationRights kResignation{.notice = NoticeKind::Reavido};
// Half the indemnified notice and half the fine; the rest whole (CLT art. 484-A).
constexpr TerminationRights kAgreement{.notice = NoticeKind::Indenizado,
                                       .noticeShare = kMutualAgreementShare,
                                       .fgtsFineShare = kMutualAgreementShare};
// Only the salary and the vacation already acquired, with its third (CLT art. 146; Súmula 171 TST): no
// proportional 13th salary (Lei 4.090/1962, Decreto 57.155/1965 art. 7), no notice, no fine.
constexpr TerminationRights kJustCause{.proportionalShare = 0};
// A contract that ends on its term, or by the employee's death, has no notice and no fine, and pays the
// proportional 13th salary and vacation (CLT art. 147).
constexpr TerminationRights kNoNotice{};
// A fixed term ended early by the employer owes the indemnity of CLT art. 479 in place of the notice, and the
// fine as a dismissal does; ended by the employee, neither (art. 480).
constexpr TerminationRights kEarlyByEmployer{.fgtsFineShare = 1};
// Both at fault: half the notice, the proportional 13th salary and vacation (Súmula 14 TST), and a fine of
// 20% (Lei 8.036/1990, art. 18 § 2).
constexpr TerminationRights kBothAtFault{
    .notice = NoticeKind::Indenizado, .noticeShare = 0.5, .proportionalShare = 0.5, .fgtsFineShare = 0.5};

std::optional<TerminationRights> ByMotive(int motive) {
  using namespace motivo_esocial;
  switch (motive) {
    case kJustaCausa: return kJustCause;
    case kSemJustaCausa:
    case kRescisaoIndireta: return kWithoutCause;  // The employer's fault ends it as a dismissal (art. 483).
    case kAntecipadaPeloEmpregador: return kEarlyByEmployer;
    case kAntecipadaPeloEmpregado:
    case kTerminoDoContratoATermo:
    case kFalecimentoDoEmpregado: return kNoNotice;
    case kCulpaReciproca: return kBothAtFault;
    case kPedidoDeDemissao: return kResignation;
    case kAcordo: return kAgreement;
    default: return std::nullopt;
  }
}

TerminationRights ByInitiative(int initiative) {
  switch (initiative) {
    case iniciativa::kEmpregador: return kWithoutCause;
    case iniciativa::kEmpregado: return kResignation;
    case iniciativa::kAcordo: return kAgreement;
    case iniciativa::kJustaCausa: return kJustCause;
    default: return kNoNotice;
  }
}

}  // namespace

TerminationRights RightsOf(int motive, int initiative) {
  return ByMotive(motive).value_or(ByInitiative(initiative));
}

TerminationRights RightsOfCause(int cause) {
  const Cursor row = ExecutarSQL(kCauseSql, {cause});
  if (row->IsEmpty()) return kWithoutCause;
  return RightsOf((*row)["MotivoESocial"].AsInteger(), (*row)["Iniciativa"].AsInteger());
}

}  // namespace folha
