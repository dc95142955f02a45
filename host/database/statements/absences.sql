-- The acquisition periods that a termination settles, and the absences that shorten them.

-- name: PeriodoAquis07
-- The periods that are open or were settled by the termination, of the employees terminated from one day
-- to another in the termination tables of that suffix (%0:s) and kept by the employees' filter (%1:s).
-- Their vacation days are those that the termination paid, else those of the latest simulated one, else
-- those still due.
SELECT P.CODIGOEMPRESA, P.CODIGOFUNCCONTR, P.DATAINICIAL, P.DATAFINAL,
       COALESCE((SELECT SUM(R.DIASFERIAS)
                   FROM RECIBOFERIAS R
                  WHERE R.CODIGOEMPRESA = P.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = P.CODIGOFUNCCONTR
                    AND R.DATAINICIAL = P.DATAINICIAL AND R.TIPORECIBO = :pReciboRescisao AND R.SEQRECIBOFERIAS = :pReciboPrincipal),
                (SELECT S.DIASFERIAS
                   FROM RECIBOFERIASSIMUL S
                  WHERE S.CODIGOEMPRESA = P.CODIGOEMPRESA AND S.CODIGOFUNCCONTR = P.CODIGOFUNCCONTR
                    AND S.DATAINICIAL = P.DATAINICIAL
                  ORDER BY S.DATARESC DESC, S.DATAPGTORESC DESC LIMIT 1),
                CASE WHEN P.SITPERIODO = 1
                     THEN P.DIASDIREITO - COALESCE(P.DIASJAPAGOS, 0) - COALESCE(P.DIASABONO, 0)
                     ELSE 0 END) AS DIASFERIAS,
       COALESCE(P.DIASAFAST, 0) AS DIASAFAST, COALESCE(P.DIASFALTAS, 0) AS DIASFALTAS,
       COALESCE(P.DIASSERVMILIT, 0) AS DIASSERVMILIT
  FROM PERIODOAQUIS P
 WHERE P.SITPERIODO IN (1, 3)
   AND EXISTS (SELECT 1
                 FROM RESCISAO%0:s R
                WHERE R.CODIGOEMPRESA = P.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = P.CODIGOFUNCCONTR
                  AND R.DATARESC BETWEEN :pDataInicial AND :pDataFinal) %1:s
 ORDER BY P.CODIGOEMPRESA, P.CODIGOFUNCCONTR, P.DATAINICIAL;

-- name: Afastamento04
-- The leaves that touch a stretch of days, whose end is given before its start.
SELECT A.DATAAFAST, A.DATATERMINO, A.HORAAFAST, A.HORATERMINO, A.DIASLICMEDICA, A.PERDEFERIAS,
       S.TIPOSIT, S.SITPERDEFERIAS
  FROM AFASTAMENTO A
  JOIN SITUACAO S ON S.CODIGOSIT = A.CODIGOSIT
 WHERE A.CODIGOEMPRESA = :pCodigoEmpresa AND A.CODIGOFUNCCONTR = :pCodigoFuncContr
   AND A.DATAAFAST <= :pDataFinal AND (A.DATATERMINO IS NULL OR A.DATATERMINO >= :pDataInicial)
 ORDER BY A.DATAAFAST, A.SEQ;

-- name: FaltasDemonstRescisao
-- The minutes of absence of each competence in a window. Those of the termination's month are not in a
-- payroll, but among the termination's own events.
SELECT F.COMPET, CAST(SUM(F.REFEREVENTO) AS NUMERIC(18,2)) AS REFER
  FROM (SELECT PC.COMPET, C.CODIGOEVENTO, C.REFEREVENTO
          FROM CALCULOEVENTO C
          JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = C.CODIGOEMPRESA
                                AND PC.CODIGOPERCALCULO = C.CODIGOPERCALCULO
         WHERE C.CODIGOEMPRESA = :pCodigoEmpresa AND C.CODIGOFUNCCONTR = :pCodigoFuncContr
           AND PC.COMPET BETWEEN :pDataInicial AND :pDataFinal
         UNION ALL
        SELECT CAST(:pRescInicial AS DATE), RE.CODIGOEVENTO, RE.REFEREVENTO
          FROM RESCISAO R
          JOIN RESCISAOEVENTO RE ON RE.CODIGOEMPRESA = R.CODIGOEMPRESA
                                AND RE.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR AND RE.COMPLEMENTAR = R.COMPLEMENTAR
         WHERE R.CODIGOEMPRESA = :pCodigoEmpresa AND R.CODIGOFUNCCONTR = :pCodigoFuncContr
           AND R.DATARESC BETWEEN :pRescInicial AND :pRescFinal) F
  JOIN EVENTO E ON E.CODIGOEVENTO = F.CODIGOEVENTO
 WHERE E.CODIGOESTRUT LIKE :pEstrutFaltas AND F.COMPET BETWEEN :pDataInicial AND :pDataFinal
 GROUP BY F.COMPET
 ORDER BY F.COMPET;

-- name: RescisaoMovim04
-- The minutes of absence that were typed for a termination and are not yet among its events.
SELECT CAST(COALESCE(SUM(M.REFEREVENTO), 0) AS NUMERIC(18,2)) AS REFER
  FROM RESCISAOMOVIM M
  JOIN EVENTO E ON E.CODIGOEVENTO = M.CODIGOEVENTO
 WHERE M.CODIGOEMPRESA = :pCodigoEmpresa AND M.CODIGOFUNCCONTR = :pCodigoFuncContr
   AND E.CODIGOESTRUT LIKE :pEstrutFaltas
   AND NOT EXISTS (SELECT 1
                     FROM RESCISAOEVENTO RE
                    WHERE RE.CODIGOEMPRESA = M.CODIGOEMPRESA AND RE.CODIGOFUNCCONTR = M.CODIGOFUNCCONTR
                      AND RE.COMPLEMENTAR = M.COMPLEMENTAR AND RE.CODIGOEVENTO = M.CODIGOEVENTO);

-- name: FuncEscala05
-- The minutes of a working day by the schedule in force on a date.
SELECT E.CARGAHORDIARIA
  FROM FUNCESCALA FE
  JOIN ESCALA E ON E.CODIGOESCALA = FE.CODIGOESCALA
 WHERE FE.CODIGOEMPRESA = :pCodigoEmpresa AND FE.CODIGOFUNCCONTR = :pCodigoFuncContr
   AND FE.DATAINICIAL <= :pData
 ORDER BY FE.DATAINICIAL DESC LIMIT 1;

-- name: FuncEscala08
-- All the schedules that an employee has had.
SELECT DATAINICIAL, CODIGOESCALA
  FROM FUNCESCALA
 WHERE CODIGOEMPRESA = :pCodigoEmpresa AND CODIGOFUNCCONTR = :pCodigoFuncContr
 ORDER BY DATAINICIAL;
