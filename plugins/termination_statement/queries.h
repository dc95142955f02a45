#pragma once

#include <string_view>

/// The statements of the termination statement and its summaries. A placeholder for filters takes
/// conditions that begin with " AND ".
namespace folha::statement::sql {

// The main query

/// The definition's fragment that joins the unions' average exceptions to the events, and what the report
/// puts in its place: without the employee's own union, an event would be listed once for every union that
/// has an exception for its average.
inline constexpr std::string_view kExceptionJoinFragment = "exception_join";
inline constexpr std::string_view kOwnUnionExceptionJoin =
    "ON s0_Evento.CODIGOEVENTO = s0_Sindexcecaomedia.CODIGOEVENTO and s0_Funcsindicato.CODIGOSIND = "
    "s0_Sindexcecaomedia.Codigosind";

// Teachers

/// The terminations, with what the form's filters look at. Takes the tables' suffix.
inline constexpr std::string_view kTerminatedEmployees = R"(
           RESCISAO%s R
      JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = R.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR
      JOIN TIPOCONTRATO TC ON TC.CODIGOTIPOCONTR = FC.CODIGOTIPOCONTR
      JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR
       AND FL.DATATRANSF = (SELECT MAX(FLS.DATATRANSF)
                              FROM FUNCLOCAL FLS
                             WHERE FLS.CODIGOEMPRESA = FL.CODIGOEMPRESA
                               AND FLS.CODIGOFUNCCONTR = FL.CODIGOFUNCCONTR AND FLS.DATATRANSF <= R.DATARESC)
      JOIN FUNCSINDICATO FS ON FS.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FS.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR
       AND FS.DATAINICIAL = (SELECT MAX(FSS.DATAINICIAL)
                               FROM FUNCSINDICATO FSS
                              WHERE FSS.CODIGOEMPRESA = FC.CODIGOEMPRESA
                                AND FSS.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR
                                AND FSS.DATAINICIAL <= R.DATARESC))";

/// Takes kTerminatedEmployees and the filters.
inline constexpr std::string_view kTeachers = R"(
    SELECT R.CODIGOEMPRESA, R.CODIGOFUNCCONTR
      FROM %0:s
      JOIN FUNCCONTRATOPROF FCP ON FCP.CODIGOEMPRESA = R.CODIGOEMPRESA
                               AND FCP.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR
     WHERE R.DATARESC BETWEEN :pDataInicial AND :pDataFinal
       AND (FCP.DATAFINAL >= R.DATARESC OR FCP.DATAFINAL IS NULL) %1:s
     ORDER BY 1, 2)";

/// Takes kLessonRateColumn, kTerminatedEmployees, the tables' suffix, kLessonRateJoin and the filters.
inline constexpr std::string_view kClassLines = R"(
    SELECT CP.CODIGOEMPRESA, CP.CODIGOFUNCCONTR, CP.COMPLEMENTAR, R.DATARESC, R.DATAPGTORESC, CP.CODIGOEVENTO,
           CP.CODIGOPROFTIPOAULA, CP.BASEEVENTO, CP.REFEREVENTO, CP.VALOREVENTO, PTA.DESCRPROFTIPOAULA %0:s
      FROM %1:s
      JOIN CALCULOPROF%2:s CP ON CP.CODIGOEMPRESA = FC.CODIGOEMPRESA
                             AND CP.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND CP.COMPLEMENTAR = R.COMPLEMENTAR
      JOIN RESCISAOEVENTO%2:s RE ON RE.CODIGOEMPRESA = R.CODIGOEMPRESA
                                AND RE.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR
                                AND RE.COMPLEMENTAR = R.COMPLEMENTAR AND RE.CODIGOEVENTO = CP.CODIGOEVENTO
      JOIN PROFTIPOAULA PTA ON PTA.CODIGOEMPRESA = FC.CODIGOEMPRESA
                           AND PTA.CODIGOPROFTIPOAULA = CP.CODIGOPROFTIPOAULA %3:s
     WHERE R.DATARESC BETWEEN :pDataInicial AND :pDataFinal %4:s)";

/// A filter of kClassLines: an employee may have been simulated for several dates.
inline constexpr std::string_view kSameSimulation = R"(
       AND CP.DATARESC = R.DATARESC AND CP.DATAPGTORESC = R.DATAPGTORESC
       AND RE.DATARESC = R.DATARESC AND RE.DATAPGTORESC = R.DATAPGTORESC)";

inline constexpr std::string_view kLessonRateColumn = ", FSP.VALORAULA";
/// The rate of the lesson in force on the payment day: the latest that began by then.
inline constexpr std::string_view kLessonRateJoin = R"(
      JOIN FUNCSALARIOPROF FSP ON FSP.CODIGOEMPRESA = FC.CODIGOEMPRESA
                              AND FSP.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR
                              AND FSP.CODIGOPROFTIPOAULA = CP.CODIGOPROFTIPOAULA
                              AND FSP.DATAINICIAL <= R.DATAPGTORESC
       AND NOT EXISTS (SELECT 1
                         FROM FUNCSALARIOPROF FSPS
                        WHERE FSPS.CODIGOEMPRESA = FSP.CODIGOEMPRESA
                          AND FSPS.CODIGOFUNCCONTR = FSP.CODIGOFUNCCONTR
                          AND FSPS.CODIGOPROFTIPOAULA = FSP.CODIGOPROFTIPOAULA
                          AND FSPS.DATAINICIAL > FSP.DATAINICIAL AND FSPS.DATAINICIAL <= R.DATAPGTORESC))";

// Details of an event

/// Narrows the repository's pension and health-plan statements, which are run again for each employee.
inline constexpr std::string_view kOfOneEmployee =
    " AND C.CODIGOEMPRESA = :pCodigoEmpresa AND C.CODIGOFUNCCONTR = :pCodigoFuncContr";

inline constexpr std::string_view kCalculationNotes = R"(
    SELECT C.CODIGOEMPRESA, C.CODIGOFUNCCONTR, C.CODIGOEVENTO, C.SEQ, C.DESCFORMULA, C.COMPLEMENTAR
      FROM MEMORIACALCULO C
      JOIN RESCISAO R ON R.CODIGOEMPRESA = C.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR
                     AND R.COMPLEMENTAR = C.COMPLEMENTAR
     WHERE R.DATARESC BETWEEN :pDataInicial AND :pDataFinal %s
     ORDER BY 1, 2, 3, 4)";

// The termination form

inline constexpr std::string_view kFormFields =
    "SELECT CODIGOEVENTOHOMOLOGNET , DESCREVENTOHOMOLOGNET FROM EVENTOHOMOLOGNET ORDER BY 1";

inline constexpr std::string_view kSameReceiptSequence = " AND RF.SEQRECIBOFERIAS = A.SEQRECIBOFERIAS";

/// This and its twin take kSameReceiptSequence.
inline constexpr std::string_view kOverdueEvents = R"(
    SELECT RF.DATAINICIAL, A.CODIGOEVENTO, A.REFEREVENTO, A.VALOREVENTO, A.BASEEVENTO, E.DESCREVENTO,
           E.TIPOEVENTO, E.CODIGOESTRUT, E.CODIGOPROCED, E.CLASSIFRESCISAO, E.REFEREVENTO AS EVENTOREFEREVENTO
      FROM FERIASEVENTO A
      JOIN RECIBOFERIAS RF ON RF.CODIGOEMPRESA = A.CODIGOEMPRESA AND RF.CODIGOFUNCCONTR = A.CODIGOFUNCCONTR
                          AND RF.DATAINICIAL = A.DATAINICIAL AND RF.DATAINICIALFERIAS = A.DATAINICIALFERIAS %s
      JOIN EVENTO E ON A.CODIGOEVENTO = E.CODIGOEVENTO
     WHERE A.CODIGOEMPRESA = :pCodigoEmpresa AND A.CODIGOFUNCCONTR = :pCodigoFuncContr
       AND E.CODIGOEVENTOHOMOLOGNET = :pCampoFeriasVencidas AND RF.TIPORECIBO = :pReciboRescisao
     ORDER BY A.DATAINICIAL, A.CODIGOEVENTO)";

inline constexpr std::string_view kSimulatedOverdueEvents = R"(
    SELECT RF.DATAINICIAL, A.CODIGOEVENTO, A.REFEREVENTO, A.VALOREVENTO, A.BASEEVENTO, E.DESCREVENTO,
           E.TIPOEVENTO, E.CODIGOESTRUT, E.CODIGOPROCED, E.CLASSIFRESCISAO, E.REFEREVENTO AS EVENTOREFEREVENTO
      FROM FERIASEVENTOSIMUL A
      JOIN RECIBOFERIASSIMUL RF ON RF.CODIGOEMPRESA = A.CODIGOEMPRESA
                               AND RF.CODIGOFUNCCONTR = A.CODIGOFUNCCONTR
                               AND RF.DATARESC = A.DATARESC AND RF.DATAPGTORESC = A.DATAPGTORESC
                               AND RF.DATAINICIAL = A.DATAINICIAL
                               AND RF.DATAINICIALFERIAS = A.DATAINICIALFERIAS %s
      JOIN EVENTO E ON A.CODIGOEVENTO = E.CODIGOEVENTO
     WHERE A.CODIGOEMPRESA = :pCodigoEmpresa AND A.CODIGOFUNCCONTR = :pCodigoFuncContr
       AND A.DATARESC = :pDataResc AND A.DATAPGTORESC = :pDataPgtoResc
       AND E.CODIGOEVENTOHOMOLOGNET = :pCampoFeriasVencidas AND RF.TIPORECIBO = :pReciboRescisao
     ORDER BY A.DATAINICIAL, A.CODIGOEVENTO)";

/// The acquisition periods that had ended before the termination paid them.
inline constexpr std::string_view kOverduePeriods = R"(
    SELECT P.DATAINICIAL, P.DATAFINAL, P.DIASSERVMILIT
      FROM RECIBOFERIAS A
      JOIN PERIODOAQUIS P ON A.CODIGOEMPRESA = P.CODIGOEMPRESA AND A.CODIGOFUNCCONTR = P.CODIGOFUNCCONTR
                         AND A.DATAINICIAL = P.DATAINICIAL
     WHERE P.DATAFINAL < A.DATAINICIALFERIAS
       AND A.CODIGOEMPRESA = :pCodigoEmpresa AND A.CODIGOFUNCCONTR = :pCodigoFuncContr
       AND A.TIPORECIBO = :pReciboRescisao)";

inline constexpr std::string_view kSimulatedOverduePeriods = R"(
    SELECT P.DATAINICIAL, P.DATAFINAL, P.DIASSERVMILIT
      FROM RECIBOFERIASSIMUL A
      JOIN PERIODOAQUISSIMUL P ON A.CODIGOEMPRESA = P.CODIGOEMPRESA AND A.CODIGOFUNCCONTR = P.CODIGOFUNCCONTR
                              AND A.DATAINICIAL = P.DATAINICIAL AND A.DATARESC = P.DATARESC
                              AND A.DATAPGTORESC = P.DATAPGTORESC
     WHERE P.DATAFINAL < A.DATAINICIALFERIAS
       AND A.CODIGOEMPRESA = :pCodigoEmpresa AND A.CODIGOFUNCCONTR = :pCodigoFuncContr
       AND A.DATARESC = :pDataResc AND A.DATAPGTORESC = :pDataPgtoResc
       AND A.TIPORECIBO = :pReciboRescisao)";

// Collective agreements

/// The differences by month, or over all months. Takes the competence, the precision of the base, 1 for a
/// total, the filters, and the competence again, followed by a comma, where it is grouped by.
inline constexpr std::string_view kDifferences = R"(
    SELECT DISSIDIO.CODIGOEMPRESA, DISSIDIO.CODIGOFUNCCONTR, %0:s AS COMPET, EV.CODIGOEVENTO, EV.CODIGOESTRUT,
           EV.CODIGOPROCED, EV.DESCREVENTO, EV.TIPOEVENTO, CAST(0 AS INTEGER) AS REFEREVENTO,
           CAST(SUM(DISSIDIO.BASEEVENTO) AS NUMERIC%1:s) AS BASEEVENTO,
           CAST(SUM(DISSIDIO.VALOREVENTO) AS NUMERIC(16,2)) AS VALOREVENTO,
           CAST(%2:s AS INTEGER) AS EVENTOTOTALIZADO, RE.COMPLEMENTAR, EV.REFEREVENTO AS EVENTOREFER,
           SD.TIPOINSTRUMENTO
      FROM RESCISAO RE
      JOIN SINDDISSIDIOCALCULOPARCDET DISSIDIO ON DISSIDIO.CODIGOEMPRESA = RE.CODIGOEMPRESA
                                              AND DISSIDIO.CODIGOFUNCCONTR = RE.CODIGOFUNCCONTR
                                              AND DISSIDIO.CODIGOSINDDISSIDIOEMP = RE.CODIGOSINDDISSIDIOEMP
      JOIN SINDDISSIDIO SD ON SD.CODIGOSINDDISSIDIO = DISSIDIO.CODIGOSINDDISSIDIOEMP
      JOIN PERIODOCALCULO PCDIFERENCAS ON DISSIDIO.CODIGOEMPRESA = PCDIFERENCAS.CODIGOEMPRESA
                                      AND DISSIDIO.CODIGOPERCALCULO = PCDIFERENCAS.CODIGOPERCALCULO
                                      AND PCDIFERENCAS.CODIGOTIPOCALC = :TipoDiferencas
      JOIN PERIODOCALCULO PCAGRUPADOR ON PCDIFERENCAS.CODIGOEMPRESA = PCAGRUPADOR.CODIGOEMPRESA
                                     AND PCDIFERENCAS.CODIGOPERCALCULOAGRUPADOR = PCAGRUPADOR.CODIGOPERCALCULO
                                     AND PCAGRUPADOR.CODIGOTIPOCALC = :TipoAgrupador
      JOIN ESTAB EST ON EST.CODIGOEMPRESA = RE.CODIGOEMPRESA AND EST.CODIGOESTAB = :Matriz
      JOIN EVENTO EV ON DISSIDIO.CODIGOEVENTO = EV.CODIGOEVENTO AND EV.CODIGOEVENTO < :EV_INICIAL
                    AND EV.TIPOEVENTO IN (:Provento, :Vantagem, :Desconto, :ProventoInformativo,
                                          :DescontoInformativo)
     WHERE VALOREVENTO > 0 %3:s
     GROUP BY DISSIDIO.CODIGOEMPRESA, DISSIDIO.CODIGOFUNCCONTR, %4:s EV.CODIGOEVENTO, EV.CODIGOESTRUT,
              EV.CODIGOPROCED, EV.DESCREVENTO, EV.TIPOEVENTO, RE.COMPLEMENTAR, EV.REFEREVENTO,
              SD.TIPOINSTRUMENTO)";

// The FGTS of a simulation

/// The FGTS events of the simulations of the selection's employees from one day to another. Takes the
/// employees' filter.
inline constexpr std::string_view kSimulatedFgts = R"(
    SELECT RES.CODIGOEMPRESA, RES.CODIGOFUNCCONTR, RES.COMPLEMENTAR, RES.DATARESC, RES.DATAPGTORESC,
           'FGTS' AS CLASSIFRESCISAO, RES.CODIGOEVENTO, RES.BASEEVENTO, RES.REFEREVENTO, RES.VALOREVENTO,
           EV.DESCREVENTO
      FROM RESCISAOEVENTOSIMUL RES
      JOIN EVENTO EV ON RES.CODIGOEVENTO = EV.CODIGOEVENTO
     WHERE RES.DATARESC BETWEEN :pDataInicial AND :pDataFinal AND EV.CLASSIFRESCISAO = :pClassifFgts %0:s)";

inline constexpr std::string_view kLaterVacationReceipts = R"(
    SELECT CAST(SUM(FE.VALOREVENTO) AS NUMERIC(14,2)) AS VALOREVENTO
      FROM RECIBOFERIAS R
      JOIN FERIASEVENTO FE ON FE.CODIGOEMPRESA = R.CODIGOEMPRESA AND FE.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR
                          AND FE.DATAINICIAL = R.DATAINICIAL AND FE.DATAINICIALFERIAS = R.DATAINICIALFERIAS
                          AND FE.SEQRECIBOFERIAS = R.SEQRECIBOFERIAS AND FE.CODIGOEVENTO = :pLiquido
     WHERE R.DATAPGTO > :pHoje AND R.CODIGOEMPRESA = :pCodigoEmpresa AND R.CODIGOFUNCCONTR = :pCodigoFuncContr
     GROUP BY R.CODIGOEMPRESA, R.CODIGOFUNCCONTR)";

// Averages

inline constexpr std::string_view kExceptionMonthCounts =
    "SELECT DISTINCT MESESMEDIA FROM SINDEXCECAOMEDIADET WHERE CODIGOSIND = :CODIGOSIND ORDER BY 1";

/// The run's terminations T, each once: company, contract and complementary number, of the termination
/// tables of that suffix from one day to another. Takes the suffix and the employees' filter on R.
inline constexpr std::string_view kTerminationsOfTheRun = R"(
    (SELECT DISTINCT R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, R.COMPLEMENTAR
       FROM RESCISAO%0:s R
      WHERE R.DATARESC BETWEEN :pDataInicial AND :pDataFinal %1:s) T)";

/// The stored amounts of the events that bear averages, of every termination of the run. Takes
/// kTerminationsOfTheRun and the events' condition.
inline constexpr std::string_view kAveragePayments = R"(
    SELECT RE.CODIGOEMPRESA, RE.CODIGOFUNCCONTR, RE.COMPLEMENTAR, RE.CODIGOEVENTO, RE.VALOREVENTO
      FROM %0:s
      JOIN RESCISAOEVENTO RE ON RE.CODIGOEMPRESA = T.CODIGOEMPRESA AND RE.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR
                            AND RE.COMPLEMENTAR = T.COMPLEMENTAR
      JOIN EVENTO E ON E.CODIGOEVENTO = RE.CODIGOEVENTO AND %1:s
     ORDER BY 1, 2, 3, 4)";

/// The same by class type: the teachers' lines of those terminations that have such events. Takes what
/// kAveragePayments does.
inline constexpr std::string_view kAverageClassPayments = R"(
    SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.COMPLEMENTAR, CP.CODIGOEVENTO, CP.CODIGOPROFTIPOAULA,
           CP.VALOREVENTO
      FROM %0:s
      JOIN CALCULOPROF CP ON CP.CODIGOEMPRESA = T.CODIGOEMPRESA AND CP.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR
                         AND CP.COMPLEMENTAR = T.COMPLEMENTAR
     WHERE EXISTS (SELECT 1
                     FROM RESCISAOEVENTO RE
                     JOIN EVENTO E ON E.CODIGOEVENTO = RE.CODIGOEVENTO AND %1:s
                    WHERE RE.CODIGOEMPRESA = T.CODIGOEMPRESA AND RE.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR
                      AND RE.COMPLEMENTAR = T.COMPLEMENTAR)
     ORDER BY 1, 2, 3, 4, 5)";

}  // namespace folha::statement::sql
