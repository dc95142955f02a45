#pragma once

#include <string>
#include <vector>

#include "plugins/pay_envelope/cursors.h"
#include "plugins/pay_envelope/envelope.h"
#include "plugins/pay_envelope/references.h"

namespace folha::envelope {

struct LessonType {
  int code = 0;
  std::string description;
  double hourValue = 0;
  double weeks = 0;  ///< The weeks of lessons paid a month, with the weekly rest.
};

/// The lesson types of the current employee and their lines; there are none unless a teacher mode is on.
class Teacher {
 public:
  /// Its amounts are divided by `quotation`.
  Teacher(const Options& options, const Employee& employee, const Cursors& cursors, double quotation);

  const std::vector<LessonType>& LessonTypes() const { return types_; }

  /// The rows that head a lesson type.
  Lines ImprimirCabProfessor(const LessonType& type) const;
  /// The event's `line` once for each of its calculation rows in that lesson type, with the row's figures.
  Lines ImprimirDetProfessor(const Event& event, const Line& line, const LessonType& type,
                             References& references) const;
  /// The hour value of each lesson type; in two columns it stands at the foot of the right one.
  Block ImprimirSalarioBaseProfessor() const;

 private:
  std::string DescricaoValorHoraAula(const LessonType& type, bool withDescription) const;
  std::string DescricaoIndiceSemanalDSR(const LessonType& type) const;
  /// The hour value and the indexes: on one line, or on two where a line is too short for both.
  std::vector<std::string> Captions(const LessonType& type, bool withDescription) const;
  /// Narrows the calculation rows to the event in that lesson type, while the range lives.
  ScopedRange PosicionarCalculoProf(const Event& event, const LessonType& type) const;
  std::string LessonReference(const Event& event, double minutes, const LessonType& type,
                              References& references) const;

  const Options& options_;
  const Employee& employee_;
  const Cursors& cursors_;
  double quotation_;
  std::vector<LessonType> types_;
};

/// The hour value that stands for a teacher's salary in a 13th-salary payroll.
double CalcularMediaSalarioProfessor(const Options& options, const Employee& employee);

}  // namespace folha::envelope
