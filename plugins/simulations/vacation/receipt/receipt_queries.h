/*
 * Gathers the SQL text that the receipt module hands to its query calls, as compile-time constants
 * with named parameters. Several callers pass a bare list of values without names, so the order in
 * which the parameters appear is part of what a statement promises, and reordering its conditions
 * means reordering those lists. kOfReceipt is a bare condition and not a statement: it is joined
 * to a "where" or handed over beside a table name. The spelling of columns and parameters differs
 * from statement to statement, so callers that bind by name must follow the one they use.
 */
#pragma once

#include <string_view>

// The statements of the receipt module. Those that it runs by name are the application's.

namespace folha::vacation::sql {

/// The condition that picks the rows of one receipt, in any table that carries its key.
inline constexpr std::string_view kOfReceipt = R"(
    CodigoEmpresa = :CodigoEmpresa and CodigoFuncContr = :CodigoFuncContr and DataInicial = :DataInicial
    and DataInicialFerias = :DataInicialFerias and SeqReciboFerias = :SeqReciboFerias)";

// Acquisition periods

inline constexpr std::string_view kPeriodEnd = R"(
    select DataFinal, DataLimPgto, DiasJaPagos + DiasAbono Dias
      from PeriodoAquis
     where CodigoEmpresa = :CodigoEmpresa and CodigoFuncContr = :CodigoFuncContr
       and DataInicial = :DataInicial)";

// The situation is part of the condition, so an empty result means either that the period has no
// row or that it is no longer in the situation passed as `:pAberto`; kPeriodEnd finds it in both
// situations.
inline constexpr std::string_view kOpenPeriodEnd = R"(
    SELECT DATAFINAL
      FROM PERIODOAQUIS
     WHERE CODIGOEMPRESA = :pCodigoEmpresa AND CODIGOFUNCCONTR = :pCodigoFuncContr
       AND DATAINICIAL = :pDataInicial AND SITPERIODO = :pAberto
     ORDER BY DATAFINAL)";

// Oldest period first, so a caller that reads only the first row gets the earliest one in that
// situation.
inline constexpr std::string_view kPeriodsBySituation = R"(
    SELECT *
      FROM PERIODOAQUIS
     WHERE CODIGOEMPRESA = :pCodigoEmpresa AND CODIGOFUNCCONTR = :pCodigoFuncContr
       AND SITPERIODO = :pSitPeriodo
     ORDER BY DATAINICIAL)";

/// The days of the other vacations of a period, each a part of its split; `:Start` is the vacation left out.
inline constexpr std::string_view kPartsTaken = R"(
    SELECT DIASFERIAS
      FROM RECIBOFERIAS
     WHERE CODIGOEMPRESA = :CodigoEmpresa AND CODIGOFUNCCONTR = :CodigoFuncContr AND DATAINICIAL = :DataInicial
       AND DATAINICIALFERIAS <> :Start AND SEQRECIBOFERIAS = :Principal AND TIPORECIBO IN (:Normal, :Coletivas)
       AND DIASFERIAS > 0
     ORDER BY DATAINICIALFERIAS)";

// The period itself is left out by the strict comparison, and the nearest one comes first.
// RestorePeriodEnd takes a single value from it as the start of the period that follows: with
// others starting on 2023-06-01 and 2024-06-01, a period of 2023-01-10 is followed by 2023-06-01.
inline constexpr std::string_view kLaterPeriods = R"(
    select DataInicial
      from PeriodoAquis
     where CodigoEmpresa = :CodigoEmpresa and CodigoFuncContr = :CodigoFuncContr
       and DataInicial > :DataInicial
     order by DataInicial)";

// A sum without grouping gives exactly one row, even when no receipt matches; both sums are then
// null. UpdatePeriod passes the main receipt's sequence, which keeps the further receipts of a
// vacation out of the totals. Main receipts of 20 days taken and 5 sold, and of 5 taken and none
// sold, give 25 and 5.
inline constexpr std::string_view kDaysGivenByPeriod = R"(
    select CAST(sum(DiasFerias) AS NUMERIC(6, 2)) as DiasFerias,
           CAST(sum(DiasAbono) AS NUMERIC(6, 2)) as DiasAbono
      from ReciboFerias
     where CodigoEmpresa = :CodigoEmpresa and CodigoFuncContr = :CodigoFuncContr
       and DataInicial = :DataInicial and SeqReciboFerias = :SeqReciboFerias)";

// Other receipts

inline constexpr std::string_view kReceiptsBetween = R"(
    SELECT CODIGOFUNCCONTR, DATAINICIALFERIAS, DATAFINALFERIAS, DATAABONO, DIASABONO
      FROM RECIBOFERIAS
     WHERE CODIGOEMPRESA = :CodigoEmpresa AND CODIGOFUNCCONTR = :CodigoFuncContr
       AND DATAINICIALFERIAS <= :DataFinalFerias AND DATAFINALFERIAS >= :DataInicialFerias
       AND SEQRECIBOFERIAS = :SeqReciboFerias
       AND (DATAINICIALFERIAS <> :DataInicialFerias OR DATAINICIAL <> :DataInicial))";

// Reaches across all periods of the contract: "later" refers to the start of the vacation, while
// the rows are ordered by period first. The first row therefore belongs to the earliest period,
// which need not hold the earliest vacation. The inner join drops a receipt whose period has no
// row, and as the sequence is not filtered, a vacation with several receipts may appear more than
// once.
inline constexpr std::string_view kLaterReceipts = R"(
    select PA.DataInicial, PA.DataFinal, RF.DataInicialFerias
      from ReciboFerias RF
      join PeriodoAquis PA on PA.CodigoEmpresa = RF.CodigoEmpresa and PA.CodigoFuncContr = RF.CodigoFuncContr
                          and PA.DataInicial = RF.DataInicial
     where RF.CodigoEmpresa = :pCodigoEmpresa and RF.CodigoFuncContr = :pCodigoFuncContr
       and RF.DataInicialFerias > :pDataInicialFerias and RF.TipoRecibo in (:pNormal, :pColetivas)
     order by PA.DataInicial, PA.DataFinal, RF.DataInicialFerias)";

// A further receipt counts as an instalment only with a percentage above zero; a null one is read
// as zero and left out. Of sequences 1, 2 with 40 and 3 with null, only 2 is returned. The columns
// include the whole receipt key, since ReceiptKey::Of rebuilds the key from each row.
inline constexpr std::string_view kInstalments = R"(
    select RF.CodigoEmpresa, RF.CodigoFuncContr, RF.DataInicial, RF.DataInicialFerias, RF.DataPgto,
           RF.SeqReciboFerias
      from ReciboFerias RF
     where RF.CodigoEmpresa = :pCodigoEmpresa and RF.CodigoFuncContr = :pCodigoFuncContr
       and RF.DataInicial = :pDataInicial and RF.DataInicialFerias = :DataInicialFerias
       and RF.SeqReciboFerias > 1 and Coalesce(RF.PercentualReciboFerias, 0) > 0
     order by RF.SeqReciboFerias)";

// Dates to disregard

inline constexpr std::string_view kDisregardedDates = R"(
    select Data
      from RECIBOFERIASDIASDESCON
     where CodigoEmpresa = :CodigoEmpresa and CodigoFuncContr = :CodigoFuncContr
       and DataInicial = :DataInicial and DataInicialFerias = :DataInicialFerias
       and SeqReciboFerias = :SeqReciboFerias
     order by Data)";

// Stores one date per row. The first five columns repeat the receipt's key in the order of
// kOfReceipt, and the date comes last.
inline constexpr std::string_view kInsertDisregardedDate = R"(
    insert into RECIBOFERIASDIASDESCON
           (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, DATA)
    values (:pCODIGOEMPRESA, :pCODIGOFUNCCONTR, :pDATAINICIAL, :pDATAINICIALFERIAS,
            :pSEQRECIBOFERIAS, :pDATA))";

// Schedules

inline constexpr std::string_view kPendingSchedules = R"(
    SELECT *
      FROM PROGFERIAS P
     WHERE P.CODIGOEMPRESA = :PCODIGOEMPRESA AND P.CODIGOFUNCCONTR = :PCODIGOFUNCCONTR
       AND P.DATAINICIAL = :PDATAINICIAL
       AND NOT EXISTS (SELECT 1
                         FROM RECIBOFERIAS R
                        WHERE R.CODIGOEMPRESA = P.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = P.CODIGOFUNCCONTR
                          AND R.DATAINICIAL = P.DATAINICIAL AND R.DATAINICIALFERIAS = P.INICPROGFERIAS)
     ORDER BY P.INICPROGFERIAS, P.SEQRECIBOFERIAS)";

// The schedule's counterpart of kDisregardedDates. It is run with a receipt's key, the planned
// start being compared with the start of the vacation, so it finds the schedule's dates only while
// the receipt keeps the start and sequence that it was given on import.
inline constexpr std::string_view kScheduledDisregardedDates = R"(
    select PFDD.Data
      from ProgFeriasDiasDescon PFDD
     where PFDD.CodigoEmpresa = :pCodigoEmpresa and PFDD.CodigoFuncContr = :pCodigoFuncContr
       and PFDD.DataInicial = :pDataInicial and PFDD.InicProgFerias = :pDataInicialFerias
       and PFDD.SeqReciboFerias = :pSeqReciboFerias
     order by PFDD.Data)";

// Unions

inline constexpr std::string_view kUnionAdvance13 = R"(
    Select Adto13Ferias
      from Sindicato S
      join SindConvencao SC on SC.CodigoSind = S.CodigoSind
     where S.CodigoSind = :CodigoSind
       and SC.DataInicial = (Select max(SCs.DataInicial) from SindConvencao SCs
                              where SCs.CodigoSind = SC.CodigoSind and SCs.DataInicial <= :DataInicial))";

// For each situation of the union, takes the rule in force on `:DataBase`, the one with the latest
// start not after it. With rules from 2020-01-01 and 2023-01-01, a base date of 2022-06-15 picks
// the first. The subquery is tied to the situation as well, so a newer rule for one situation does
// not hide an older one that still holds for another.
inline constexpr std::string_view kUnionStability = R"(
    Select SC.Dias, SC.CodigoEstabil, SC.CodigoMotivo
      from SindEstabil SC
      join Situacao S on S.CodigoSit = SC.CodigoSit
     where SC.CodigoSind = :CodigoSind and S.TipoSit = '02'
       and SC.DataInicial = (Select Max(SCa.DataInicial) from SindEstabil SCa
                              where SCa.CodigoSind = SC.CodigoSind and SCa.CodigoSit = SC.CodigoSit
                                and SCa.DataInicial <= :DataBase)
     order by SC.CodigoSit)";

// Leaves and stability

inline constexpr std::string_view kLeave = R"(
    select *
      from Afastamento A
     where A.CodigoEmpresa = :pCodigoEmpresa and A.CodigoFuncContr = :pCodigoFuncContr
       and A.DataAfast = :pDataAfast and A.CodigoSit = :pCodigoSit)";

// The start date belongs to the condition, so it must be the one with which the stability was
// stored; another stability of the contract with the same code and reason but another start stays.
inline constexpr std::string_view kDeleteStability = R"(
    DELETE FROM FUNCESTABIL
     WHERE CODIGOEMPRESA = :CodigoEmpresa AND CODIGOFUNCCONTR = :CodigoFuncContr
       AND CODIGOESTABIL = :CodigoEstabil AND CODIGOMOTIVO = :CodigoMotivo AND DATAINICIAL = :DataInicial)";

// Only the end moves; the start serves to find the row and cannot be changed here. The new end is
// the first parameter, ahead of the key.
inline constexpr std::string_view kMoveStabilityEnd = R"(
    UPDATE FUNCESTABIL SET DATAFINAL = :DataFinal
     WHERE CODIGOEMPRESA = :CodigoEmpresa AND CODIGOFUNCCONTR = :CodigoFuncContr
       AND CODIGOESTABIL = :CodigoEstabil AND CODIGOMOTIVO = :CodigoMotivo AND DATAINICIAL = :DataInicial)";

// Payrolls

inline constexpr std::string_view kCountEarly13th = R"(
    SELECT COUNT(1)
      FROM FUNCPERCALCULO FPC
      JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = FPC.CODIGOEMPRESA
                            AND PC.CODIGOPERCALCULO = FPC.CODIGOPERCALCULO
     WHERE FPC.CODIGOEMPRESA = :CodigoEmpresa AND FPC.CODIGOFUNCCONTR = :CodigoFuncContr
       AND PC.CODIGOTIPOCALC = :TipoCalculo AND PC.COMPET BETWEEN :pDataInicial and :pDataFinal)";

}  // namespace folha::vacation::sql
