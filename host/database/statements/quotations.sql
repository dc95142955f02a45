-- name: Cotacao02
-- A currency's quotation for one day: the latest one on or before it, since an index is quoted only on the
-- first of the month and a currency not on weekends and holidays.
SELECT VALORCOTACAO
  FROM COTACAO
 WHERE CODIGOMOEDA = :pCodigoMoeda
   AND DATACOTACAO = (SELECT MAX(DATACOTACAO)
                        FROM COTACAO
                       WHERE CODIGOMOEDA = :pCodigoMoeda AND DATACOTACAO <= :pDataCotacao);
