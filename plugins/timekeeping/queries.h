#pragma once

#include <string_view>

namespace folha::timekeeping::sql {

/// %0:s is " where " and the company filter, or nothing.
inline constexpr std::string_view kCompanies = "Select F.CodigoEmpresa,F.NomeEmpresa from empresa F %0:s";

/// %0:s is the employee filter and %1:s the order.
inline constexpr std::string_view kEmployees = R"(
    select Distinct F.CodigoEmpresa, F.CodigoFuncContr, Fp.NomeFunc
      from FuncContrato F
      join FuncPessoa Fp on FP.codigoFuncPessoa = F.codigoFuncPessoa
      join CONTROLEPONTODET Pd on Pd.CodigoEmpresa = F.CodigoEmpresa and Pd.CodigoFuncContr = F.CodigoFuncContr
     where Pd.DataInicial >= :DataInicial and Pd.DataFinal <= :DataFinal %0:s %1:s)";
inline constexpr std::string_view kByName = " Order by 1,3,2 ";
inline constexpr std::string_view kByContract = " Order by 1,2 ";

/// %0:s is the employee filter.
inline constexpr std::string_view kAbsences = R"(
    SELECT F.codigoempresa, F.codigofunccontr, F.dataafast, F.qtdehorafalta, F.horaafast, F.codigosit,
           F.diaslicmedica, F.datatermino, F.horatermino, F.perdedsr, B.tiposit, B.pagaadtosal,
           F.exameretorno, B.avosup15dias13, B.descrsit
      FROM afastamento F
      JOIN situacao B ON B.codigosit = F.codigosit
     WHERE F.dataafast <= :DataFinal AND (F.datatermino >= :DataInicial OR F.datatermino IS NULL) %0:s
     ORDER BY 1, 2, 3)";

}  // namespace folha::timekeeping::sql
