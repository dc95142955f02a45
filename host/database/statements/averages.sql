-- name: CalculoEvento19
-- The name of an organisational unit.
SELECT DESCRORGAN
  FROM ORGANOGRAMA
 WHERE CODIGOEMPRESA = :pCodigoEmpresa AND CODIGOESTAB = :pCodigoEstab AND CLASSIFORGAN = :pClassifOrgan
