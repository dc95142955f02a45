/*
 * Holds the SQL texts of the SEFIP form and report; values are bound as parameters, except the
 * company filter, which is formatted into the text.
 */
#pragma once

#include <string_view>

namespace folha::sefip::sql {

/// The FPAS codes in force at a competence; %0:s is the company filter.
inline constexpr std::string_view kFpasInUse = R"(
    select G.CODIGOFPAS
      from GPS G
     where G.DataInicial = (Select Max(G1.DataInicial) from GPS G1
                             where G1.CodigoEmpresa = G.CodigoEmpresa and G1.CodigoTabGPS = G.CodigoTabGPS
                               and G1.DataInicial <= :pDataInicial) %0:s
     Group By G.CODIGOFPAS)";

// The inner join gives no row for a period without a PERIODOCALCULOOUTINF record.
inline constexpr std::string_view kGroupingPeriod = R"(
    select POI.PERIODOINICIAL, POI.PERIODOFINAL, P.COMPET
      from PERIODOCALCULO P
     INNER JOIN PERIODOCALCULOOUTINF POI
           ON P.CODIGOEMPRESA = POI.CODIGOEMPRESA AND P.CODIGOPERCALCULO = POI.CODIGOPERCALCULO
     where P.CODIGOEMPRESA = :pCodigoEmpresa AND P.CODIGOPERCALCULO = :pCodigoPerCalc)";

}  // namespace folha::sefip::sql
