/*
 * Moves terminations by mutual agreement, with their events, from the RESCISAO tables to the
 * RESILICAO tables. Copying the main rows comes first, because the later statements find their
 * contracts by looking them up in RESILICAO.
 */
#include "host/database/sample/topics.h"
#include "platform/data/sql.h"

namespace folha::host::sample {
namespace {

// Selects nothing until kCopyTerminations has filled RESILICAO.
constexpr std::string_view kOfMutualTerminations = R"(
    COMPLEMENTAR IS NOT NULL
    AND (CODIGOEMPRESA, CODIGOFUNCCONTR) IN (SELECT CODIGOEMPRESA, CODIGOFUNCCONTR FROM RESILICAO))";

constexpr std::string_view kCopyTerminations = R"(
    INSERT INTO RESILICAO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATARESILICAO, DATAPGTO, CODIGOCAUSA, DIASTRAB,
                           AVOSFERIASPROP, REMUNMESANTERIOR)
    SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, DATARESC, DATAPGTORESC, CODIGOCAUSA, DIASTRAB,
           AVOSFERIASPROP, REMUNMESANTERIOR
      FROM RESCISAO
     WHERE CODIGOCAUSA = :cause)";

// 0 the tables' common ending, 1 their columns besides the key, 2 the condition.
constexpr std::string_view kCopyEvents = R"(
    INSERT INTO RESILICAO%0:s (CODIGOEMPRESA, CODIGOFUNCCONTR, %1:s)
    SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, %1:s FROM RESCISAO%0:s WHERE %2:s)";

}  // namespace

void MoveMutualTerminations() {
  ExecutarSQLDireto(kCopyTerminations, Values{kMutualAgreement});
  // "MOVIM" completes both table names, so the rows go from RESCISAOMOVIM to RESILICAOMOVIM.
  ExecutarSQLDireto(
      Format(kCopyEvents, {"MOVIM", "CODIGOEVENTO, REFEREVENTO, VALOREVENTO", kOfMutualTerminations}));
  ExecutarSQLDireto(Format(
      kCopyEvents, {"EVENTO", "CODIGOEVENTO, BASEEVENTO, REFEREVENTO, VALOREVENTO", kOfMutualTerminations}));
  // Deletes only after both copies are done, with RESCISAO after the tables that hold its details.
  // The condition reads RESILICAO, which stays untouched, so it selects the same contracts each
  // time.
  for (const std::string_view table : {"MEMORIACALCULO", "RESCISAOEVENTO", "RESCISAOMOVIM", "RESCISAO"}) {
    ExecutarSQLDireto(Format("DELETE FROM %s WHERE %s", {table, kOfMutualTerminations}));
  }
}

}  // namespace folha::host::sample
