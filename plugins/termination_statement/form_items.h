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

/// Places one termination's events in the fields of the form, and words the cells. Amounts stay as stored,
/// but for a teacher's class lines.
class FormItems {
 public:
  FormItems(const Context& context, const Termination& termination, std::vector<OverdueEvent> overdue,
            std::vector<Difference> differences);

  TRubricaItem MontarRubricasFuncionario(const FormField& field, const TeacherDetail& teacher) const;
  /// Only the two "other" fields take differences.
  TRubricaItem MontarRubricaDiferencas(const FormField& field) const;

  std::string DescricaoSubItem(const TRubricaItem& item, std::size_t index) const;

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

  const Context& context_;
  const Termination& termination_;
  std::vector<OverdueEvent> overdue_;
  std::vector<Difference> differences_;
};

}  // namespace folha::statement
