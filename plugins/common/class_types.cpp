/*
 * Reads a company's class types from PROFTIPOAULA in ascending code order and words the title
 * printed over one of them.
 */
#include "plugins/common/class_types.h"

#include "platform/data/sql.h"

namespace folha {
namespace {

constexpr std::string_view kClassTypes = R"(
    SELECT CODIGOPROFTIPOAULA, DESCRPROFTIPOAULA
      FROM PROFTIPOAULA
     WHERE CODIGOEMPRESA = :CodigoEmpresa
     ORDER BY CODIGOPROFTIPOAULA)";

}  // namespace

std::vector<ClassType> CarregarTiposAula(int company) {
  std::vector<ClassType> classTypes;
  const Cursor rows = ExecutarSQL(kClassTypes, Values{company});
  // A company without rows gets an empty vector.
  for (const TnClientDataSet& row : *rows) {
    classTypes.push_back({row["CodigoProfTipoAula"].AsInteger(), row["DescrProfTipoAula"].AsString()});
  }
  return classTypes;
}

std::string ClassTypeTitle(const ClassType& classType) {
  // Code 3 described as Noturno reads "Detalhamento Tipo Aula : 3-Noturno".
  return Format("Detalhamento Tipo Aula : %d-%s", {classType.code, classType.description});
}

}  // namespace folha
