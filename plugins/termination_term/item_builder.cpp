/*
 * Builds the form's items for three ranges of fields: earnings, the balance adjustment and
 * deductions. MontarListaRubricas walks the fields in the form's order, and MontarRubrica fills a
 * Draft for each from the receipts, the events or a blank reference. Draft::Store both adds a line
 * to the item and logs it, so amounts taken from events should go through it. The builder keeps
 * references to the termination, fields, options, rules and log, which must outlive it.
 */
#include "plugins/termination_term/item_builder.h"

#include <algorithm>
#include <utility>

#include "platform/core/number.h"
#include "platform/payroll/codes.h"
#include "plugins/common/form_fields.h"

namespace folha::term {
namespace {

constexpr int kEmployerEndedEarly = 61;
// Also the upper end of the first range that ManterRubricaZerada keeps.
constexpr int kVacationOnNotice = 71;
constexpr int kEmployeeEndedEarly = 104;
// Also the upper end of the second range that ManterRubricaZerada keeps.
constexpr int kPayrollLoan = 105;

bool IsRare(int field) {
  return field == kEmployerEndedEarly || field == kEmployeeEndedEarly || field == kPayrollLoan;
}

// Differences of other types are left out by MontarRubricaDissidio.
bool IsPaid(int eventType) {
  return tipo_evento::IsEarning(eventType) || eventType == tipo_evento::kDesconto;
}

/// The form always shows the withholdings of the month and those of the 13th salary, in this order.
void PrepararRubrica13(TRubricaItem& item) {
  if (item.Campo() != campo_trct::kPrevidencia && item.Campo() != campo_trct::kIrrf) return;
  item.Armazenar("", 0, 0);
  item.Armazenar(kOn13thSalary, 0, 0);
}

}  // namespace

/// An item while it is being filled.
class ItemBuilder::Draft {
 public:
  Draft(const ItemBuilder& builder, const FormField& field)
      : item(field.number), builder_(builder), field_(field) {
    item.caption = field.caption;
    // Comes before any event is stored, so that the two fixed lines keep their order.
    PrepararRubrica13(item);
    builder_.log_.BeginItem();
  }

  /// Stores `amount`, which is the event's value times `sign` or a share of that.
  void Store(const TermEvent& event, double amount, int sign, std::string_view period = {}) {
    const double reference = ValorReferenciaCampoTRCT(
        field_.number, {.structure = event.structure, .base = event.base, .reference = event.reference},
        builder_.termination_.unit, twelfths_);
    const std::string text = builder_.wording_.MontarReferenciaRubrica(field_.number, event, period);
    builder_.log_.GravarLogEvento(field_, item.Armazenar(text, amount, reference), event, sign);
  }

  TRubricaItem item;

 private:
  const ItemBuilder& builder_;
  const FormField& field_;
  // Belongs to the draft, so it starts from zero for each field.
  double twelfths_ = 0;
};

ItemBuilder::ItemBuilder(const Termination& termination, const std::vector<FormField>& fields,
                         const TermOptions& options, const ItemRules& rules, TermLog& log)
    : termination_(termination),
      fields_(fields),
      options_(options),
      rules_(rules),
      log_(log),
      wording_(termination, options) {}

Items ItemBuilder::MontarVerbas() const {
  // Stops one short of the adjustment, which MontarAjuste returns by itself; otherwise it would
  // appear in both lists.
  return MontarListaRubricas(campo_trct::kPrimeiraVerba, campo_trct::kAjusteSaldoDevedor - 1);
}

Items ItemBuilder::MontarAjuste() const {
  return MontarListaRubricas(campo_trct::kAjusteSaldoDevedor, campo_trct::kAjusteSaldoDevedor);
}

Items ItemBuilder::MontarDeducoes() const {
  return MontarListaRubricas(campo_trct::kPrimeiraDeducao, campo_trct::kUltimaDeducao);
}

Items ItemBuilder::MontarListaRubricas(int firstField, int lastField) const {
  Items items;
  for (const FormField& field : fields_) {
    if (field.number < firstField || field.number > lastField) continue;

    if (auto item = MontarRubrica(field)) items.push_back(std::move(*item));
    // The differences get an item of their own after the field's, even when MontarRubrica left
    // that field out.
    if (campo_trct::IsOther(field.number) && !termination_.differences.empty()) {
      items.push_back(MontarRubricaDissidio(field));
    }
  }
  return items;
}

std::optional<TRubricaItem> ItemBuilder::MontarRubrica(const FormField& field) const {
  Draft draft(*this, field);
  TRubricaItem& item = draft.item;
  item.separateOvertime = field.number == campo_trct::kHorasExtras && options_.separateOvertime;

  if (options_.blank) {
    item.Armazenar(wording_.BlankReference(field.number), 0, 0);
  } else if (UsarFeriasVencidas(field.number)) {
    // Receipt amounts go in as they stand, under their own periods; what the termination pays
    // above them follows.
    for (const OverdueEvent& event : termination_.overdue) draft.Store(event, event.value, 1, event.period);
    AddEventsBeyondReceipts(draft);
  } else {
    AddEvents(draft);
  }

  if (item.Count() == 0) {
    // An empty field stays, with a zero line, if the layout keeps it and it is not a rare one that
    // the rules drop.
    if (!ManterRubricaZerada(field.number) || (rules_.dropsRareFields && IsRare(field.number))) return {};
    item.Armazenar("", 0, 0);
  }
  // The name refers to a member of the draft, so without the move the item would be copied.
  return std::move(item);
}

void ItemBuilder::AddEvents(Draft& draft) const {
  const int field = draft.item.Campo();
  const bool deductions = rules_.collectsOtherDeductions && field >= campo_trct::kPrimeiraDeducao;
  for (const TermEvent& event : termination_.events) {
    // Zero means that the event does not belong to this field; otherwise the sign is applied to
    // its value, so 150 with -1 becomes -150.
    const int sign = CampoTRCTDoEvento(event.homolognet, field, event.type, deductions);
    if (sign == 0) continue;
    const double amount = rules_.roundsAmounts ? RoundValor(event.value * sign) : event.value * sign;
    // Tested after the rounding, so an amount that rounds to zero is skipped as well, save in
    // fields that are kept at zero.
    if (amount == 0 && !ManterRubricaZerada(field)) continue;

    if (event.homolognet == kBaseHomolognet + campo_trct::kAdicionalNoturno &&
        event.structure == estrut::kAdicionalNoturno) {
      draft.item.referenceKind = event.referenceKind;
    }
    // Reached when the overdue vacations do not come from receipts, since MontarRubrica takes the
    // other branch for those.
    if (field == campo_trct::kFeriasVencidas) {
      AddOverdueEvent(draft, event, amount, sign);
    } else {
      draft.Store(event, amount, sign);
    }
  }
}

// A complement pays on vacations that were settled before: it is shared among their periods as the receipts
// were, and the latest period takes what the rounding leaves.
void ItemBuilder::AddOverdueEvent(Draft& draft, const TermEvent& event, double amount, int sign) const {
  double rest = amount;
  // With nothing settled under this code there is no proportion to share by, and the division is
  // avoided: the whole amount goes to the last period, or to a blank one if there are none.
  if (const double settled = SomarFeriasVencidas(event.code); settled > 0) {
    for (const OverdueEvent& overdue : termination_.overdue) {
      if (overdue.code != event.code) continue;
      // If receipts of 200 and 100 were settled, a complement of 60 is split into 40 and 20.
      const double part = RoundValor(Dividir(overdue.value, settled) * amount);
      draft.Store(event, part, sign, overdue.period);
      rest -= part;
    }
  }
  // Three equal receipts sharing 100 take 33.33 each when rounded to cents, and the 0.01 left over
  // is stored here.
  draft.Store(event, rest, sign, termination_.overdue.empty() ? "" : termination_.overdue.back().period);
}

// The receipts show the overdue vacations, but the termination may pay on them an event that no receipt
// holds, or more of one than the receipts hold: that part joins the latest period, so that each amount is
// counted once.
void ItemBuilder::AddEventsBeyondReceipts(Draft& draft) const {
  const int field = draft.item.Campo();
  // The conditional yields a temporary string, which this const reference keeps alive until the
  // method ends.
  const std::string& period =
      termination_.overdue.empty() ? std::string() : termination_.overdue.back().period;
  for (const TermEvent& event : termination_.events) {
    const int sign = CampoTRCTDoEvento(event.homolognet, field, event.type, false);
    if (sign == 0) continue;
    const double paid = event.value * sign;
    // An event paid at 500 with 300 on the receipts leaves 200 to store.
    double beyond = paid - SomarFeriasVencidas(event.code);
    if (rules_.roundsAmounts) beyond = RoundValor(beyond);
    // With 200 paid and 300 on the receipts, the -100 has the opposite sign, and nothing is
    // stored.
    if (RoundValor(beyond) != 0 && (beyond > 0) == (paid > 0)) draft.Store(event, beyond, sign, period);
  }
}

// Adds the stored values without sign or rounding, over all periods; a code that no receipt holds
// gives zero.
double ItemBuilder::SomarFeriasVencidas(int eventCode) const {
  double sum = 0;
  for (const OverdueEvent& overdue : termination_.overdue) {
    if (overdue.code == eventCode) sum += overdue.value;
  }
  return sum;
}

TRubricaItem ItemBuilder::MontarRubricaDissidio(const FormField& field) const {
  Draft draft(*this, field);
  for (const Difference& difference : termination_.differences) {
    draft.item.caption = DescricaoTipoInstrumento(difference.instrument);
    // The code is made up from the field itself, so the type of the difference is what settles its
    // sign here.
    const int sign = CampoTRCTDoEvento(kBaseHomolognet + field.number, field.number, difference.type,
                                       field.number >= campo_trct::kPrimeiraDeducao);
    const double amount = RoundValor(difference.value * sign);
    if (amount != 0 && IsPaid(difference.type) && !PaidInAFieldOfItsOwn(difference.code)) {
      draft.Store(difference, amount, sign);
    }
  }
  return std::move(draft.item);
}

// A complement may book a difference under its own event where that has a field, as the IRRF has: the field
// shows it, and the differences leave it out.
bool ItemBuilder::PaidInAFieldOfItsOwn(int eventCode) const {
  // The event must have the same code, an amount that does not round to zero, and a field present
  // on this form. If one of these fails, the difference stays among the differences.
  return std::ranges::any_of(termination_.events, [&](const TermEvent& event) {
    const int field = CampoDoEvento(event.homolognet, event.type);
    return event.code == eventCode && RoundValor(event.value) != 0 &&
           std::ranges::any_of(fields_, [&](const FormField& form) { return form.number == field; });
  });
}

bool ItemBuilder::UsarFeriasVencidas(int field) const {
  return field == campo_trct::kFeriasVencidas && termination_.overdueFromReceipts;
}

// Used twice: AddEvents asks whether to store a zero amount, and MontarRubrica whether to keep a
// field that received nothing.
bool ItemBuilder::ManterRubricaZerada(int field) const {
  if (options_.layout == FormLayout::Compact) {
    return field == campo_trct::kSaldoSalario || field == campo_trct::kAjusteSaldoDevedor;
  }
  // Outside the compact layout two ranges are kept, both ends included, with kFeriasEmDobro taken
  // out of the first.
  return (field >= campo_trct::kSaldoSalario && field <= kVacationOnNotice &&
          field != campo_trct::kFeriasEmDobro) ||
         (field >= campo_trct::kAjusteSaldoDevedor && field <= kPayrollLoan);
}

}  // namespace folha::term
