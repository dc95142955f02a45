#pragma once

#include <vector>

#include "platform/payroll/averages/averages_query.h"
#include "plugins/termination_statement/average_view.h"

namespace folha::statement {

/// Decides which options behind one termination's averages are shown, and in what order.
class AveragesBlock {
 public:
  /// Runs the averages query. `events` are the listed events that receive averages.
  AveragesBlock(Context& context, const Termination& termination, AverageView& view,
                const std::vector<int>& events, TeacherSplit mode);

  void ImprimirMedias();

 private:
  /// What one walk over the events shows.
  struct Pass {
    ClassType classType;  ///< Code 0 for all.
    bool used = false;
    /// The month counts whose discarded options are shown.
    std::vector<int> discarded;
  };

  std::vector<int> CarregarExcecoesMedia() const;
  bool ExisteMediaTipoAula(int classType) const;
  bool WorksOutDiscarded() const;

  void ImprimirMediasTipoAula(const ClassType& classType);
  void ImprimirBlocoMedias(const Pass& pass);
  void ImprimirMediasEvento(const Averages& options, const Pass& pass);
  void ImprimirMediasDescartadas(const Averages& options, const Pass& pass, int months);
  void ImprimirCabecalhoDescartadas(const Pass& pass, const TnMediaCalculo& option);
  void PrintUsedTitles(const TnMediaCalculo& option, const Pass& pass);
  /// The used options of that class type that have months to show.
  std::vector<const TnMediaCalculo*> UsedAverages(const Averages& options, int classType) const;
  void PrintUsed(const Averages& options, int classType, const std::vector<const TnMediaCalculo*>& used);
  void PrintEventHeaderOnce(const TnMediaCalculo& option);
  void PrintPeriodIfNew(const TnMediaCalculo& option, const TnMediaCalculo* previous);
  void PrintFooter(const Averages& options, const TnMediaCalculo& last, int classType);

  /// The titles that are printed once, each within its own stretch of the walk.
  struct Printed {
    bool discardedTitle = false;     ///< Per pass.
    bool classTypeTitle = false;     ///< Per class type.
    bool eventTitle = false;         ///< Per event.
    bool eventHeader = false;        ///< Per event and class type.
    bool discardedSubtitle = false;  ///< Per event and class type.
  };

  Context& context_;
  const Termination& termination_;
  AverageView& view_;
  std::vector<Averages> events_;  ///< The options of each event that has any.
  TeacherSplit mode_;
  std::vector<ClassType> classTypes_;  ///< The company's, when the averages go by them.
  Printed printed_;
};

}  // namespace folha::statement
