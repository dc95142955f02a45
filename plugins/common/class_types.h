#pragma once

#include <string>
#include <vector>

namespace folha {

/// How a teacher's events and averages are split by class type (`pDetalharEventosProfessores`).
enum class TeacherSplit { None = 0, ByEvent = 1, ByClassType = 2 };

/// A kind of lesson, which a teacher is paid for at a rate of its own.
struct ClassType {
  int code = 0;
  std::string description;
};

/// All that the company has, by code.
std::vector<ClassType> CarregarTiposAula(int company);

/// The title over the averages of one class type.
std::string ClassTypeTitle(const ClassType& classType);

}  // namespace folha
