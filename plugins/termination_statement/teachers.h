#pragma once

#include <string>
#include <vector>

#include "platform/data/sql.h"
#include "plugins/common/class_types.h"
#include "plugins/termination_statement/context.h"

namespace folha::statement {

/// One class type's share of a teacher's event, in the run's currency.
struct ClassLine {
  int event = 0;
  ClassType classType;  ///< With the lesson's rate in its description, when that was asked for.
  double base = 0;
  double reference = 0;
  double value = 0;
};

/// How the events of one termination are split by class type.
struct TeacherDetail {
  bool DetalhaProfessorPorEvento() const { return mode == TeacherSplit::ByEvent; }
  bool DetalhaProfessorPorTipoAula() const { return mode == TeacherSplit::ByClassType; }

  /// The lines of one event, by class type.
  std::vector<ClassLine> LinesOf(int event) const;
  /// For each class type that has lines, the detail of that one alone.
  std::vector<TeacherDetail> SplitByClassType() const;

  TeacherSplit mode = TeacherSplit::None;  ///< None for whoever is not a teacher.
  std::vector<ClassLine> lines;            ///< By class type and event.
};

/// The teachers among the run's terminations.
class Teachers {
 public:
  explicit Teachers(const Context& context);

  TeacherDetail DetailOf(const Termination& termination);

 private:
  void CarregarCalculoProf();
  /// Converts the class types' lines read in reais.
  void ConvertShares(const Termination& termination, std::vector<ClassLine>& lines) const;
  std::string DescricaoTipoAula(const TnClientDataSet& line) const;

  const Context& context_;
  Cursor lines_;
  Cursor teachers_;
};

/// "1 - Ensino Médio".
std::string NumberedCaption(const ClassType& classType);

/// Lists a teacher's class types with their rates, when those were asked for and no other detail was.
void ImprimirSalarioBaseProfessor(Context& context, const TeacherDetail& teacher);
/// How many class types that list shows: none when it is not printed.
int CountBaseSalaryLines(const Context& context, const TeacherDetail& teacher);

}  // namespace folha::statement
