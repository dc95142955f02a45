#pragma once

#include <string>
#include <vector>

#include "platform/payroll/termination_items.h"
#include "plugins/termination_statement/context.h"
#include "plugins/termination_statement/differences.h"
#include "plugins/termination_statement/overdue_vacations.h"
#include "plugins/termination_statement/teachers.h"

namespace folha::statement {

/// A row of EVENTOHOMOLOGNET.
struct FormField {
  int number = 0;
  std::string caption;
};

/// The earning and then the deduction fields of the termination form.
std::vector<FormField> LoadFormFields();

/// Places one termination's events in the fields of the form, and words the cells. Amounts are in the run's
/// currency, as everywhere else on the page.
class FormItems {
 public:
  FormItems(const Context& context, const Termination& termination, const std::vector<FormField>& fields,
            std::vector<OverdueEvent> overdue, std::vector<Difference> differences);

  TRubricaItem MontarRubricasFuncionario(const FormField& field, const TeacherDetail& teacher) const;
  /// Only the two "other" fields take differences.
  TRubricaItem MontarRubricaDiferencas(const FormField& field) const;

  std::string DescricaoSubItem(const TRubricaItem& item, std::size_t index) const;

  /// Whether an event is listed apart, after the fields: it has no place on the form, and is not the
  /// termination's payment of the agreement differences that the two "other" fields show.
  bool NaoListado(const EventRow& event) const;

 private:
  /// An amount on its way into a field.
  struct Entry {
    TEventoUtilizado event;  ///< With the value to be stored.
    double share = 1;        ///< Of the whole event, where that is spread over acquisition periods.
    double premium = 0;
    std::string period;
  };

  bool UsaRecibosFeriasVencidas(int field) const;
  std::vector<Entry> EntriesOf(int field) const;
  std::vector<Entry> EntriesOfReceipts() const;
  void SplitOverPeriods(Entry whole, std::vector<Entry>& entries) const;
  std::string DescricaoItemRubrica(int field, const Entry& entry) const;
  std::string Wording(const TRubricaItem& item, const TSubItem& subItem) const;
  double DaysAbsent() const;
  bool HasField(const EventRow& event) const;
  /// Whether the termination's events of no field on that side are what the differences there come to.
  bool BooksDifferences(bool deductions) const;
  bool PaidInAFieldOfItsOwn(const Difference& difference) const;

  const Context& context_;
  const Termination& termination_;
  const std::vector<FormField>& fields_;
  std::vector<OverdueEvent> overdue_;
  std::vector<Difference> differences_;
};

}  // namespace folha::statement
