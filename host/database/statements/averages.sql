-- name: CalculoEvento19
-- The name of an organisational unit.
SELECT DESCRORGAN
  FROM ORGANOGRAMA
 WHERE CODIGOEMPRESA = :pCodigoEmpresa AND CODIGOESTAB = :pCodigoEstab AND CLASSIFORGAN = :pClassifOrgan;

-- name: Evento10
-- The description of an event.
SELECT DESCREVENTO
  FROM EVENTO
 WHERE CODIGOEVENTO = :pCodigoEvento;
