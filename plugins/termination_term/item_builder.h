#pragma once

#include <optional>
#include <vector>

#include "platform/payroll/termination_items.h"
#include "plugins/termination_term/item_wording.h"
#include "plugins/termination_term/term_log.h"
#include "plugins/termination_term/traits.h"

namespace folha::term {

using Items = std::vector<TRubricaItem>;

/// Sorts one termination's events into the fields of the form, and logs where each one went.
class ItemBuilder {
 public:
  ItemBuilder(const Termination& termination, const std::vector<FormField>& fields,
              const TermOptions& options, const ItemRules& rules, TermLog& log);

  const ItemWording& Wording() const { return wording_; }

  Items MontarVerbas() const;
  /// The field that makes up for a negative balance, which stands beside the gross total.
  Items MontarAjuste() const;
  Items MontarDeducoes() const;

 private:
  class Draft;

  Items MontarListaRubricas(int firstField, int lastField) const;
  /// Nothing for a field that is left out.
  std::optional<TRubricaItem> MontarRubrica(const FormField& field) const;
  TRubricaItem MontarRubricaDissidio(const FormField& field) const;

  void AddEvents(Draft& draft) const;
  void AddOverdueEvent(Draft& draft, const TermEvent& event, double amount, int sign) const;
  void AddEventsBeyondReceipts(Draft& draft) const;
  double SomarFeriasVencidas(int eventCode) const;
  bool PaidInAFieldOfItsOwn(int eventCode) const;
  bool UsarFeriasVencidas(int field) const;
  bool ManterRubricaZerada(int field) const;

  const Termination& termination_;
  const std::vector<FormField>& fields_;
  const TermOptions& options_;
  const ItemRules& rules_;
  TermLog& log_;
  ItemWording wording_;
};

}  // namespace folha::term
