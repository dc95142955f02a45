/*
 * Holds the statements behind the averages reports.
 */
#pragma once

#include <string_view>

namespace folha::averages::sql {

// The condition put in for %0:s belongs to the join: an event that fails it gives a null
// CODIGOEVENTO, and its union stays in the result.
inline constexpr std::string_view kUnionExceptions = R"sql(
  SELECT SM.CODIGOSIND, E.CODIGOEVENTO
    FROM SINDEXCECAOMEDIA SM
    LEFT JOIN SINDEXCECAOMEDIAEVENTO SE
      ON SE.CODIGOSIND = SM.CODIGOSIND
     AND SE.SEQEXCECAOMEDIA = SM.SEQEXCECAOMEDIA
    LEFT JOIN EVENTO E
      ON E.CODIGOEVENTO = SE.CODIGOEVENTO
     AND %0:s
   ORDER BY 1, 2)sql";

// A statement of the repository.
inline constexpr std::string_view kUnitDescription = "CalculoEvento19";

}  // namespace folha::averages::sql
