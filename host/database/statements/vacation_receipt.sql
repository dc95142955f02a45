-- What the vacation receipt reads and writes around RECIBOFERIAS.

-- name: PeriodoAquis01
-- A contract's open acquisition periods, the oldest first.
SELECT DATAINICIAL, DATAFINAL
  FROM PERIODOAQUIS
 WHERE CODIGOEMPRESA = :CodigoEmpresa AND CODIGOFUNCCONTR = :CodigoFuncContr AND SITPERIODO = 1
 ORDER BY DATAINICIAL;

-- name: PeriodoAquis03
SELECT SITPERIODO, DATAFINAL, DIASJAPAGOS, DIASABONO, DIASFALTAS, DIASAFAST, DIASLICREM, DIASLICMATERN,
       DIASSERVMILIT
  FROM PERIODOAQUIS
 WHERE CODIGOEMPRESA = :CodigoEmpresa AND CODIGOFUNCCONTR = :CodigoFuncContr AND DATAINICIAL = :DataInicial;

-- name: PeriodoAquisUpd
UPDATE PERIODOAQUIS
   SET SITPERIODO = :SitPeriodo, DIASAFAST = :DiasAfast, DIASSERVMILIT = :DiasServMilit,
       DIASLICMATERN = :DiasLicMatern, DIASLICREM = :DiasLicRem, DIASFALTAS = :DiasFaltas,
       DIASJAPAGOS = :DiasJaPagos, DIASABONO = :DiasAbono, CODIGOUSUARIO = :CodigoUsuario,
       DATAHORALCTO = :DataHoraLcto, ORIGEMDADO = :OrigemDado, DATALIMPGTO = :DataLimPgto
 WHERE CODIGOEMPRESA = :CodigoEmpresa AND CODIGOFUNCCONTR = :CodigoFuncContr AND DATAINICIAL = :DataInicial;

-- name: PeriodoAquisUpd4
UPDATE PERIODOAQUIS
   SET SITPERIODO = :SitPeriodo, DATAFINAL = :DataFinal, DATALIMPGTO = :DataLimPgto,
       CODIGOUSUARIO = :CodigoUsuario, DATAHORALCTO = :DataHoraLcto, ORIGEMDADO = :OrigemDado
 WHERE CODIGOEMPRESA = :CodigoEmpresa AND CODIGOFUNCCONTR = :CodigoFuncContr AND DATAINICIAL = :DataInicial;

-- name: PeriodoAquisDel1
-- The periods after one, but for those that have given a vacation.
DELETE FROM PERIODOAQUIS
 WHERE CODIGOEMPRESA = :CodigoEmpresa AND CODIGOFUNCCONTR = :CodigoFuncContr AND DATAINICIAL > :DataInicial
   AND NOT EXISTS (SELECT 1 FROM RECIBOFERIAS R
                    WHERE R.CODIGOEMPRESA = PERIODOAQUIS.CODIGOEMPRESA
                      AND R.CODIGOFUNCCONTR = PERIODOAQUIS.CODIGOFUNCCONTR
                      AND R.DATAINICIAL = PERIODOAQUIS.DATAINICIAL);

-- name: Convencao01
-- The union's convention in force at a date.
SELECT DIASAVOFERIAS, CONTRPERAQUIS
  FROM SINDCONVENCAO
 WHERE CODIGOSIND = :CodigoSind
   AND DATAINICIAL = (SELECT MAX(DATAINICIAL) FROM SINDCONVENCAO
                       WHERE CODIGOSIND = :CodigoSind AND DATAINICIAL <= :Data);

-- name: Afastamento09
-- What keeps an employee from work on a day of a range. Vacations are left to the receipts, which check
-- one another.
SELECT A.DATAAFAST, A.CODIGOSIT
  FROM AFASTAMENTO A
  JOIN SITUACAO S ON S.CODIGOSIT = A.CODIGOSIT
 WHERE A.CODIGOEMPRESA = :CodigoEmpresa AND A.CODIGOFUNCCONTR = :CodigoFuncContr
   AND (A.DATATERMINO IS NULL OR A.DATATERMINO >= :DataInicial) AND A.DATAAFAST <= :DataFinal
   AND S.TIPOSIT NOT IN ('01', '02');

-- name: Afastamento23
-- The same without absences, which are no leave.
SELECT A.DATAAFAST, A.CODIGOSIT
  FROM AFASTAMENTO A
  JOIN SITUACAO S ON S.CODIGOSIT = A.CODIGOSIT
 WHERE A.CODIGOEMPRESA = :CodigoEmpresa AND A.CODIGOFUNCCONTR = :CodigoFuncContr
   AND (A.DATATERMINO IS NULL OR A.DATATERMINO >= :DataInicial) AND A.DATAAFAST <= :DataFinal
   AND S.TIPOSIT NOT IN ('01', '02', '99');

-- name: AfastamentoDel
DELETE FROM AFASTAMENTO
 WHERE CODIGOEMPRESA = :CodigoEmpresa AND CODIGOFUNCCONTR = :CodigoFuncContr AND DATAAFAST = :DataAfast
   AND SEQ = :Seq AND CODIGOSIT = :CodigoSit;

-- name: ValeDel1
DELETE FROM VALE
 WHERE CODIGOEMPRESA = :CodigoEmpresa AND CODIGOFUNCCONTR = :CodigoFuncContr AND DATAINICIAL = :DataInicial
   AND DATAINICIALFERIAS = :DataInicialFerias AND SEQRECIBOFERIAS = :SeqReciboFerias;

-- name: CalculoPensaoFeriasUpd
UPDATE CALCULOPENSAO
   SET DATAPGTO = :DataPgto
 WHERE CODIGOEMPRESA = :CodigoEmpresa AND CODIGOFUNCCONTR = :CodigoFuncContr AND DATAINICIAL = :DataInicial
   AND DATAINICIALFERIAS = :DataInicialFerias AND SEQRECIBOFERIAS = :SeqReciboFerias;

-- name: TipoContrato03
SELECT PROPORCCALCULOFERIASDIA
  FROM TIPOCONTRATO
 WHERE CODIGOTIPOCONTR = :pCodigoTipoContr;
