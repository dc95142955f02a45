/*
 * Holds the SQL of the payslip as templates completed in two ways: pieces such as %0:s are spliced
 * in as text, while names such as :pDataFinal are bound as values. Several queries join the period
 * table to itself to reach the same payroll in other companies, by equal type and month. Where the
 * join also compares company and period, a second payroll of the chosen company stays out: with
 * period 15 of company 1 chosen, its period 16 is dropped and period 9 of company 2 is kept. The
 * queries for days, leaves, lessons, alimony and INSS memory sort by company and contract first.
 */
#pragma once

#include <string_view>

namespace folha::envelope::sql {

/// The chosen period, and the same payroll of every other company.
inline constexpr std::string_view kPeriodsOfCompanies = R"(
    SELECT PC.CODIGOEMPRESA, PC.CODIGOPERCALCULO
      FROM PERIODOCALCULO P
      JOIN PERIODOCALCULO PC ON PC.CODIGOTIPOCALC = P.CODIGOTIPOCALC AND PC.COMPET = P.COMPET
     WHERE P.CODIGOEMPRESA = :CODIGOEMPRESA AND P.CODIGOPERCALCULO = :CODIGOPERCALCULO
       AND (PC.CODIGOEMPRESA <> P.CODIGOEMPRESA OR PC.CODIGOPERCALCULO = P.CODIGOPERCALCULO)
     ORDER BY 1, 2)";

// Companies without a logo give no row, so a reader has to treat an absent company as one with
// nothing to draw. The text put in for %0:s follows a finished condition: it must bring its own
// AND, or be empty to take every company that has a logo.
inline constexpr std::string_view kLogos = R"(
    SELECT EMP.CODIGOEMPRESA, EMP.NOMEEMPRESA, EMP.LOGOTIPOEMPRESA
      FROM EMPRESA EMP
     WHERE EMP.LOGOTIPOEMPRESA IS NOT NULL %0:s
     ORDER BY 1)";

// The subquery finds the table in force, the one with the latest start not after :pdata: with
// tables starting in January and May, a date in March uses January's. Both limits are inclusive,
// so with brackets of 0 to 100.00 and 100.01 to 200.00 a base of 100.00 falls in the first. A base
// of 100.005 would fall in neither, so it has to be rounded to as many decimals as the limits
// have.
inline constexpr std::string_view kProfitSharingBracket = R"(
    select fir.DataInicial, fir.LimiteDe, fir.LimiteAte, fir.Aliquota
      from faixairrf fir
     where fir.datainicial = (select max(f.datainicial) from faixairrf f where f.datainicial <= :pdata)
       and fir.tipoaliquota = :pLucros and :pBaseIrrfLu >= fir.LimiteDe and :pBaseIrrfLu <= fir.LimiteAte)";

// Below, %0:s takes the conditions that select the employees and %1:s takes kPeriodCondition.

/// The periods of this payroll. The 13th salary also takes in the year's advances of it.
inline constexpr std::string_view kPeriodCondition = R"(
    ((PC.Compet between :pDataInicial and :pDataFinal and PC.CodigoTipoCalc = :pCodigoTipoCalc)
     or (((:p13Salario = :pCodigoTipoCalc) or (:p13Antecipado = :pCodigoTipoCalc))
         and (PC.CodigoTipoCalc = :pAdiantamento13 and (PC.Compet between :pDataInicialAno and :pDataFinalAno)))))";

// The condition 1 = 1 is there so that %0:s can start with AND or be empty. Rows are grouped by
// company, contract and start of the vacation, but DATA is not among the sort columns: within one
// vacation the days come in no guaranteed order, and a reader that needs them in sequence must
// sort them.
inline constexpr std::string_view kDisregardedDays = R"(
    SELECT DD.CODIGOEMPRESA, DD.CODIGOFUNCCONTR, DD.DATAINICIALFERIAS, DD.DATA
      FROM RECIBOFERIASDIASDESCON DD
     WHERE 1 = 1 %0:s
     ORDER BY 1, 2, 3)";

// Finds leaves that overlap the period: they start no later than its end, and end no earlier than
// its start or have no end yet. For a month of days 1 to 30, a leave that ends on day 1 counts and
// one that ended the day before does not. The parentheses around the OR are essential, since AND
// binds tighter: without them open leaves would skip the start test, and closed ones would skip
// the employee conditions in %0:s. An employee with two leaves gives two rows, which does no harm
// to a lookup by company and contract.
inline constexpr std::string_view kLeaves = R"(
    SELECT C.CodigoEmpresa, C.CodigoFuncContr
      FROM Afastamento C
     WHERE C.DataAfast <= :pCompetFim  and (C.DATATERMINO >= :pCompetIni  or C.DATATERMINO is null) %0:s
     ORDER BY 1, 2)";

/// Those with lessons in the period P, or in the same payroll of another company.
inline constexpr std::string_view kLessonTypes = R"(
    SELECT C.CodigoEmpresa, C.CodigoFuncContr, C.CodigoProfTipoAula, PTA.DescrProfTipoAula,
           C.IndiceSemanal, C.IndiceDSR, FSP.ValorAula
      FROM FuncContratoProf C
      JOIN ProfTipoAula PTA ON PTA.CodigoEmpresa = C.CodigoEmpresa
                           AND PTA.CodigoProfTipoAula = C.CodigoProfTipoAula
      JOIN CalculoProf CP ON CP.CodigoEmpresa = C.CodigoEmpresa AND CP.CodigoFuncContr = C.CodigoFuncContr
                         AND CP.CodigoProfTipoAula = C.CodigoProfTipoAula
      JOIN PeriodoCalculo PC ON PC.CodigoEmpresa = CP.CodigoEmpresa
                            AND PC.CodigoPerCalculo = CP.CodigoPerCalculo
      JOIN PeriodoCalculo P ON P.CodigoTipoCalc = PC.CodigoTipoCalc AND P.Compet = PC.Compet
                           AND (P.CodigoEmpresa <> PC.CodigoEmpresa
                                OR P.CodigoPerCalculo = PC.CodigoPerCalculo)
      JOIN FuncSalarioProf FSP ON FSP.CodigoEmpresa = C.CodigoEmpresa
                              AND FSP.CodigoFuncContr = C.CodigoFuncContr
                              AND FSP.CodigoProfTipoAula = C.CodigoProfTipoAula
     WHERE P.CodigoEmpresa = :pCodigoEmpresa AND P.CodigoPerCalculo = :pCodigoPerCalculo %0:s
       AND (C.DataFinal >= PC.DataInicialFolha or C.DataFinal is null) and C.DataInicial <= PC.DataFinalFolha
       AND FSP.DataInicial = (SELECT MAX(S.DataInicial)
                                FROM FuncSalarioProf S
                               WHERE S.CodigoEmpresa = C.CodigoEmpresa
                                 AND S.CodigoFuncContr = C.CodigoFuncContr
                                 AND S.CodigoProfTipoAula = C.CodigoProfTipoAula
                                 AND S.DataInicial <= PC.DataFinalFolha)
     GROUP BY 1, 2, 3, 4, 5, 6, 7
     ORDER BY 1, 2, 3, 5, 6)";

// The condition in %1:s compares columns of PC, so rows whose period is not found drop out in
// spite of the LEFT JOIN. That condition has its own outer parentheses, which let the AND after it
// apply to both of its branches. In a 13th salary run for December, the second branch also brings
// in lessons of an advance paid in November, so one event can come from two periods; the period
// and SEQ at the end of the sort keep each period's lines together and in order. Events with a
// value of zero are left out.
inline constexpr std::string_view kLessons = R"(
    SELECT C.CODIGOEMPRESA, C.CodigoFuncContr, C.CODIGOEVENTO, C.CODIGOPROFTIPOAULA,
           C.BASEEVENTO, C.REFEREVENTO, C.VALOREVENTO, TA.DESCRPROFTIPOAULA
      FROM CALCULOPROF C
      JOIN PROFTIPOAULA TA ON TA.CODIGOEMPRESA = C.CODIGOEMPRESA
                          AND TA.CODIGOPROFTIPOAULA = C.CODIGOPROFTIPOAULA
      LEFT JOIN Periodocalculo PC ON PC.CODIGOEMPRESA = C.CODIGOEMPRESA
                                 AND PC.CODIGOPERCALCULO = C.CODIGOPERCALCULO
     WHERE %1:s AND C.VALOREVENTO > 0 %0:s
     ORDER BY 1, 2, 3, 4, C.CODIGOPERCALCULO, C.SEQ)";

// Not valid SQL until %2:s is filled, because kDetailsOfPayroll brings both the RF join and the
// WHERE that %0:s continues. The test on :pPensaoFerias belongs in the join: vacation alimony rows
// stay in the result but with no period columns, so they have to qualify through the termination
// or vacation dates. In a WHERE it would remove them altogether. Amounts are summed by structure,
// vacation and beneficiary, so rows of 100.00 and 50.00 come out as one Valor of 150.00, while
// rate, payment type and days take the highest value of the group.
inline constexpr std::string_view kAlimony = R"(
    SELECT C.CODIGOEMPRESA, C.CodigoFuncContr, C.CODIGOESTRUT, C.DATAINICIALFERIAS,
           RF.DataFinalFerias, RF.DataAbono, C.CODIGOBENEF, P.NomeBenef,
           CAST(MAX(P.PercValor) as NUMERIC(16, 4)) as PercValor,
           CAST(MAX(P.TIPOPGTO) as SMALLINT) as TIPOPGTO,
           CAST(SUM(C.VALORPENSAO) AS NUMERIC(16, 2)) as Valor,
           CAST(MAX(RF.DiasFerias) as NUMERIC(6, 2)) as DiasFerias,
           CAST(MAX(RF.DiasAbono) as NUMERIC(6, 2)) as DiasAbono
      FROM CALCULOPENSAO C
      LEFT JOIN Periodocalculo PC ON PC.CODIGOEMPRESA = C.CODIGOEMPRESA
                                 AND PC.CODIGOPERCALCULO = C.CODIGOPERCALCULO
                                 AND c.codigoestrut <> :pPensaoFerias
      LEFT JOIN PensaoJud P ON P.CODIGOEMPRESA = C.CODIGOEMPRESA AND P.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR
                           AND P.CODIGOBENEF = C.CODIGOBENEF
      %2:s %0:s
     GROUP BY 1, 2, 3, 4, 5, 6, 7, 8
     ORDER BY 1, 2, 3, 4, 7)";

// Uses the same %2:s as kAlimony but groups nothing: each stored line of the calculation is a row.
// SEQ has to stay in the sort, since it puts the lines of one event in order. The join to the
// period must remain a LEFT JOIN: termination rows are recognised by an empty CODIGOPERCALCULO,
// match no period, and would vanish with an inner join before kDetailsOfPayroll could select them
// by the date of termination.
inline constexpr std::string_view kInssMemory = R"(
    SELECT C.CODIGOEMPRESA, C.CodigoFuncContr, C.CODIGOEVENTO, C.SEQ, C.DATAINICIALFERIAS,
           RF.DataFinalFerias, RF.DataAbono, C.DESCFORMULA
      FROM MEMORIACALCULO C
      LEFT JOIN Periodocalculo PC ON PC.CODIGOEMPRESA = C.CODIGOEMPRESA
                                 AND PC.CODIGOPERCALCULO = C.CODIGOPERCALCULO
      %2:s %0:s
     ORDER BY 1, 2, 3, 4)";

/// What %2:s takes above: the detail rows of this payroll, and of the terminations and vacations in it.
inline constexpr std::string_view kDetailsOfPayroll = R"(
      LEFT JOIN ReciboFerias RF ON RF.CODIGOEMPRESA = C.CODIGOEMPRESA
                               AND RF.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR AND RF.DATAINICIAL = C.DATAINICIAL
                               AND RF.DATAINICIALFERIAS = C.DATAINICIALFERIAS
                               AND RF.SEQRECIBOFERIAS = C.SEQRECIBOFERIAS
      LEFT JOIN Rescisao R ON R.CODIGOEMPRESA = C.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR
                          AND R.COMPLEMENTAR = C.COMPLEMENTAR
     WHERE (%s
            OR C.CODIGOPERCALCULO IS NULL AND R.DataResc BETWEEN :pDataInicial AND :pDataFinal
            OR C.DATAINICIALFERIAS BETWEEN :pDataInicial AND :pDataFinal
            OR RF.DataFinalFerias BETWEEN :pDataInicial AND :pDataFinal))";

/// One row for each employee and service taker. FL is the latest workplace and FLC the one at which the
/// employee was calculated; %2:s takes the order.
inline constexpr std::string_view kTakerRows = R"(
    SELECT DISTINCT C.CodigoPerCalculo, C.CodigoEmpresa, C.CodigoFuncContr, CR.CodigoOutEmp, OE.NomeOutEmp,
           FC.Chapeira, FP.NomeFunc, FL.ClassifOrgan, FL.CodigoEstab, E.NomeEmpresa,
           CAST((i.valorfgtsnorm + i.valorfgts13) AS NUMERIC(16,2)) as ValorFGTS
      FROM Periodocalculo PCAGR
      JOIN Periodocalculo PC ON PC.CODIGOTIPOCALC = PCAGR.CODIGOTIPOCALC AND PC.COMPET = PCAGR.COMPET
                            AND (PC.CODIGOEMPRESA <> PCAGR.CODIGOEMPRESA
                                 OR PC.CODIGOPERCALCULO = PCAGR.CODIGOPERCALCULO)
      JOIN CALCULOEVENTO C ON C.CODIGOEMPRESA = PC.CODIGOEMPRESA AND C.CODIGOPERCALCULO = PC.CODIGOPERCALCULO
      JOIN Empresa E ON E.CODIGOEMPRESA = C.CODIGOEMPRESA
      JOIN FuncContrato FC ON FC.CODIGOEMPRESA = C.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR
      JOIN FuncPessoa FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA
      JOIN FuncLocal FL ON FL.CODIGOEMPRESA = C.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR
                       AND FL.DataTransf = (SELECT MAX(L.DataTransf)
                                              FROM FuncLocal L
                                             WHERE L.CODIGOEMPRESA = C.CODIGOEMPRESA
                                               AND L.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR
                                               AND L.DataTransf <= :pDataFinal)
      LEFT JOIN FuncPerCalculo FPC ON FPC.CODIGOEMPRESA = C.CODIGOEMPRESA
                                  AND FPC.CODIGOPERCALCULO = C.CODIGOPERCALCULO
                                  AND FPC.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR
      LEFT JOIN FuncLocal FLC ON FLC.CODIGOEMPRESA = C.CODIGOEMPRESA
                             AND FLC.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR AND FLC.DataTransf = FPC.DataLocal
      LEFT JOIN CALCULORATEIO CR ON CR.CODIGOEMPRESA = C.CODIGOEMPRESA
                                AND CR.CODIGOPERCALCULO = C.CODIGOPERCALCULO
                                AND CR.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR AND CR.CODIGOEVENTO = C.CODIGOEVENTO
      LEFT JOIN OutraEmpresa OE ON OE.CODIGOOUTEMP = CR.CODIGOOUTEMP
      LEFT JOIN ImpostoCalculo I ON I.CODIGOEMPRESA = C.CODIGOEMPRESA
                                AND I.CODIGOPERCALCULO = C.CODIGOPERCALCULO
                                AND I.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR AND I.CODIGOOUTEMP = CR.CODIGOOUTEMP
                                AND I.ComProcesso = '1'
     WHERE %1:s AND C.VALOREVENTO > 0 %0:s
     ORDER BY %2:s)";

// Each row is the part of one event that falls to one service taker. Period, company, contract and
// taker come first in the sort, and the same four columns identify a row of kTakerRows, so the two
// results can be matched on them. An event that was not apportioned has no row here, although
// kTakerRows can still show it with an empty taker, because it reaches CALCULORATEIO through a
// LEFT JOIN. The alias PC must keep its name, as the condition in %1:s refers to it. Shares with a
// value of zero are left out.
inline constexpr std::string_view kTakerShares = R"(
    SELECT C.CodigoPerCalculo, C.CODIGOEMPRESA, C.CodigoFuncContr, C.CODIGOOUTEMP, C.CODIGOEVENTO,
           C.BASEEVENTO, C.REFEREVENTO, C.VALOREVENTO
      FROM Periodocalculo PCAGR
      JOIN Periodocalculo PC ON PC.CODIGOTIPOCALC = PCAGR.CODIGOTIPOCALC AND PC.COMPET = PCAGR.COMPET
      JOIN CALCULORATEIO C ON C.CODIGOEMPRESA = PC.CODIGOEMPRESA AND C.CODIGOPERCALCULO = PC.CODIGOPERCALCULO
     WHERE %1:s AND C.VALOREVENTO > 0 %0:s
     ORDER BY 1, 2, 3, 4, 5)";

/// The seven separator columns of each envelope. It must find whoever the employee query finds.
inline constexpr std::string_view kSeparatorKeys = R"(
    SELECT s0_PeriodoCalculo.CODIGOPERCALCULO, s0_PeriodoCalculo.CODIGOEMPRESA, s0_FuncLocal.CODIGOESTAB,
           s0_FuncLocal.CLASSIFORGAN, s0_FuncSalario.CODIGOFUNCCONTR, s0_Funccontrato.CODIGOTIPOCONTR,
           s0_FuncPerCalculo.CODIGOSIND
      FROM PERIODOCALCULO s0_PeriodoCalculo_1
      JOIN PERIODOCALCULO s0_PeriodoCalculo
        ON s0_PeriodoCalculo.CODIGOTIPOCALC = s0_PeriodoCalculo_1.CODIGOTIPOCALC
       AND s0_PeriodoCalculo.COMPET = s0_PeriodoCalculo_1.COMPET
       AND (s0_PeriodoCalculo.CODIGOEMPRESA <> s0_PeriodoCalculo_1.CODIGOEMPRESA
            OR s0_PeriodoCalculo.CODIGOPERCALCULO = s0_PeriodoCalculo_1.CODIGOPERCALCULO)
      JOIN FUNCPERCALCULO s0_FuncPerCalculo
        ON s0_FuncPerCalculo.CODIGOEMPRESA = s0_PeriodoCalculo.CODIGOEMPRESA
       AND s0_FuncPerCalculo.CODIGOPERCALCULO = s0_PeriodoCalculo.CODIGOPERCALCULO
       AND s0_PeriodoCalculo.DATAFINALFOLHA >= s0_FuncPerCalculo.DATALOCAL
      JOIN CFGEMPRESAPYL s0_CfgEmpresaPyl ON s0_CfgEmpresaPyl.CODIGOEMPRESA = s0_PeriodoCalculo.CODIGOEMPRESA
      JOIN FUNCCARGO s0_FuncCargo
        ON s0_FuncCargo.CODIGOEMPRESA = s0_FuncPerCalculo.CODIGOEMPRESA
       AND s0_FuncCargo.CODIGOFUNCCONTR = s0_FuncPerCalculo.CODIGOFUNCCONTR
       AND s0_FuncCargo.DATAINICIAL = s0_FuncPerCalculo.DATACARGO
      JOIN CARGO s0_Cargo ON s0_Cargo.CODIGOCARGO = s0_FuncCargo.CODIGOCARGO
      JOIN FUNCSALARIO s0_FuncSalario
        ON s0_FuncSalario.CODIGOEMPRESA = s0_FuncPerCalculo.CODIGOEMPRESA
       AND s0_FuncSalario.CODIGOFUNCCONTR = s0_FuncPerCalculo.CODIGOFUNCCONTR
       AND s0_FuncSalario.DATAINICIAL = s0_FuncPerCalculo.DATASALARIO
       AND s0_FuncSalario.SEQ = s0_FuncPerCalculo.SEQFUNCSALARIO
      JOIN FUNCLOCAL s0_FuncLocal
        ON s0_FuncLocal.CODIGOEMPRESA = s0_FuncPerCalculo.CODIGOEMPRESA
       AND s0_FuncLocal.CODIGOFUNCCONTR = s0_FuncPerCalculo.CODIGOFUNCCONTR
       AND s0_FuncLocal.DATATRANSF = s0_FuncPerCalculo.DATALOCAL
      JOIN VESTABHISTORICOATUAL s0_VESTABHISTORICOATUAL
        ON s0_VESTABHISTORICOATUAL.CODIGOEMPRESA = s0_FuncLocal.CODIGOEMPRESA
       AND s0_VESTABHISTORICOATUAL.CODIGOESTAB = s0_FuncLocal.CODIGOESTAB
      JOIN FUNCCONTRATO s0_Funccontrato
        ON s0_Funccontrato.CODIGOEMPRESA = s0_FuncPerCalculo.CODIGOEMPRESA
       AND s0_Funccontrato.CODIGOFUNCCONTR = s0_FuncPerCalculo.CODIGOFUNCCONTR
      JOIN FUNCPESSOA s0_Funcpessoa ON s0_Funcpessoa.CODIGOFUNCPESSOA = s0_Funccontrato.CODIGOFUNCPESSOA
      JOIN TIPOCONTRATO s0_TipoContrato ON s0_TipoContrato.CODIGOTIPOCONTR = s0_Funccontrato.CODIGOTIPOCONTR
     WHERE 1 = 1 %0:s )";

}  // namespace folha::envelope::sql
