-- name: Cotacao02
-- A currency's quotation on one day.
SELECT VALORCOTACAO
  FROM COTACAO
 WHERE CODIGOMOEDA = :pCodigoMoeda AND DATACOTACAO = :pDataCotacao;
