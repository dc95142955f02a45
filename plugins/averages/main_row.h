#pragma once

#include "platform/data/field_mapper.h"

namespace folha::averages {

/// The columns of the main data set that both reports read.
struct MainRow : TnFieldMapper {
  TField& company = Field("CodigoEmpresa");
  TField& companyName = Field("NomeEmpresa");
  TField& establishment = Field("CodigoEstab");
  TField& establishmentName = Field("NomeEstab");
  TField& unit = Field("ClassifOrgan");
  TField& contract = Field("CodigoFuncContr");
  TField& calculationForm = Field("FormaCalculo");
  TField& tradeUnion = Field("CodigoSind");
  TField& workload = Field("CargaHorMensal");
  TField& salaryType = Field("TipoSalario");
  TField& salary = Field("ValorSal");
};

}  // namespace folha::averages
