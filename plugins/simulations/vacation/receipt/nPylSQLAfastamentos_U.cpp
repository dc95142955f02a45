/*
 * Holds the SQL text for leaves and for the acquisition periods, provisions and receipts that go
 * with them. Nothing is run here: each method returns a fixed statement whose named parameters the
 * caller binds. The leave queries share one shape, a join to Situacao for TipoSit and an order by
 * start date and sequence, and differ only in their filter. Statements that read, change or delete
 * existing rows are confined to one contract of one company.
 */
#include "plugins/simulations/vacation/receipt/nPylSQLAfastamentos_U.h"

namespace folha::vacation {

// The casts fix the SQL type of a parameter whatever is bound to it, null included.
// TIPOPRORROGACAO is stored as null here; SQLGetAfastamentoIns2 is the variant that takes a value
// for it. The time of entry comes from the database server and is not a parameter.
std::string TnPylSQLAfastamentos::SQLGetAfastamentoIns() {
  return R"(
    INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR,
            DATAAFAST, SEQ, QTDEHORAFALTA, HORAAFAST, CODIGOSIT, DIASLICMEDICA, DATATERMINO, HORATERMINO,
            DATAPREVTERMINO, PERDEVALETRANSP, QTDEVALETRANSP, PERDEDSR, PERDEFERIAS, EXAMERETORNO, OBSERV,
            ORIGEMDADO, ORIGEMRETIFICACAO, ENVIOUAFASTAMENTOESOCIAL, STATUSENVIOESOCIAL,
            ENVIARDATATERMINOESOCIAL, TIPOPRORROGACAO, DATAHORALCTO)
    VALUES (:CODIGOEMPRESA, :CODIGOFUNCCONTR, :DATAAFAST, :SEQ, CAST(:QTDEHORAFALTA AS NUMERIC(15)),
            CAST(:HORAAFAST AS NUMERIC(15)), :CODIGOSIT, CAST(:DIASLICMEDICA AS SMALLINT),
            CAST(:DATATERMINO AS DATE), CAST(:HORATERMINO AS NUMERIC(15)), CAST(:DATAPREVTERMINO AS DATE),
            CAST(:PERDEVALETRANSP AS CHAR(1)), CAST(:QTDEVALETRANSP AS SMALLINT), :PERDEDSR, :PERDEFERIAS,
            :EXAMERETORNO, :OBSERV, :ORIGEMDADO, :ORIGEMRETIFICACAO,
            CAST(:ENVIOUAFASTAMENTOESOCIAL AS CHAR(1)), :STATUSENVIOESOCIAL,
            CAST(:ENVIARDATATERMINOESOCIAL AS CHAR(1)), NULL, CURRENT_TIMESTAMP))";
}

// Copies the contract's leaves without a date limit. Only the company, the contract and the time
// of entry are new: start date, sequence and the eSocial flags and status come over unchanged, so
// a second copy would produce the same date and sequence pairs again.
std::string TnPylSQLAfastamentos::SQLGetAfastamentoIns1() {
  return R"(
    INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR,
            DATAAFAST, SEQ, QTDEHORAFALTA, HORAAFAST, CODIGOSIT, DIASLICMEDICA, DATATERMINO, HORATERMINO,
            DATAPREVTERMINO, PERDEVALETRANSP, QTDEVALETRANSP, PERDEDSR, PERDEFERIAS, EXAMERETORNO, OBSERV,
            ORIGEMDADO, ORIGEMRETIFICACAO, ENVIOUAFASTAMENTOESOCIAL, STATUSENVIOESOCIAL,
            ENVIARDATATERMINOESOCIAL, TIPOPRORROGACAO, DATAHORALCTO)
    select CAST(:pEmpresaDestino AS INTEGER), CAST(:pFuncContrDestino AS INTEGER),
            DATAAFAST, SEQ, QTDEHORAFALTA, HORAAFAST, CODIGOSIT, DIASLICMEDICA, DATATERMINO, HORATERMINO,
            DATAPREVTERMINO, PERDEVALETRANSP, QTDEVALETRANSP, PERDEDSR, PERDEFERIAS, EXAMERETORNO, OBSERV,
            ORIGEMDADO, ORIGEMRETIFICACAO, ENVIOUAFASTAMENTOESOCIAL, STATUSENVIOESOCIAL,
            ENVIARDATATERMINOESOCIAL, TIPOPRORROGACAO, CURRENT_TIMESTAMP
      from Afastamento
     where CodigoEmpresa = :pCodigoEmpresa and CodigoFuncContr = :pCodigoFuncContr)";
}

// Needs one parameter more than SQLGetAfastamentoIns, :TIPOPRORROGACAO. Columns and values are
// matched by position, so a new column has to take the same place in both lists.
std::string TnPylSQLAfastamentos::SQLGetAfastamentoIns2() {
  return R"(
    INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR,
            DATAAFAST, SEQ, QTDEHORAFALTA, HORAAFAST, CODIGOSIT, DIASLICMEDICA, DATATERMINO, HORATERMINO,
            DATAPREVTERMINO, PERDEVALETRANSP, QTDEVALETRANSP, PERDEDSR, PERDEFERIAS, EXAMERETORNO, OBSERV,
            ORIGEMDADO, ORIGEMRETIFICACAO, ENVIOUAFASTAMENTOESOCIAL, STATUSENVIOESOCIAL,
            ENVIARDATATERMINOESOCIAL, TIPOPRORROGACAO, DATAHORALCTO)
    VALUES (:CODIGOEMPRESA, :CODIGOFUNCCONTR, :DATAAFAST, :SEQ, CAST(:QTDEHORAFALTA AS NUMERIC(15)),
            CAST(:HORAAFAST AS NUMERIC(15)), :CODIGOSIT, CAST(:DIASLICMEDICA AS SMALLINT),
            CAST(:DATATERMINO AS DATE), CAST(:HORATERMINO AS NUMERIC(15)), CAST(:DATAPREVTERMINO AS DATE),
            CAST(:PERDEVALETRANSP AS CHAR(1)), CAST(:QTDEVALETRANSP AS SMALLINT), :PERDEDSR, :PERDEFERIAS,
            :EXAMERETORNO, :OBSERV, :ORIGEMDADO, :ORIGEMRETIFICACAO,
            CAST(:ENVIOUAFASTAMENTOESOCIAL AS CHAR(1)), :STATUSENVIOESOCIAL,
            CAST(:ENVIARDATATERMINOESOCIAL AS CHAR(1)), :TIPOPRORROGACAO, CURRENT_TIMESTAMP))";
}

// The inner join drops a leave whose situation code has no row in Situacao, here and in the
// queries below.
std::string TnPylSQLAfastamentos::GetSQLAfastamento() {
  return R"(
    select A.*, S.TipoSit
      from Afastamento A
      join Situacao S on S.CodigoSit = A.CodigoSit
     where A.CodigoEmpresa = :pCodigoEmpresa and A.CodigoFuncContr = :pCodigoFuncContr
     order by A.DataAfast, A.Seq)";
}

// Both bounds count, and a leave without an end date is taken as still running. For 10 to 20
// March, a leave that ended on 10 March is found and one that ended on 9 March is not. The
// parentheses matter: without them the "or" would let in leaves of other contracts.
std::string TnPylSQLAfastamentos::SQLGetAfastamento02() {
  return R"(
    select A.*, S.TipoSit
      from Afastamento A
      join Situacao S on S.CodigoSit = A.CodigoSit
     where A.CodigoEmpresa = :pCodigoEmpresa and A.CodigoFuncContr = :pCodigoFuncContr
       and (A.DataTermino is null or A.DataTermino >= :pDataInicial) and A.DataAfast <= :pDataFinal
     order by A.DataAfast, A.Seq)";
}

// Looks at the start date alone, so a leave that began the day before the range and runs into it
// is not returned; SQLGetAfastamento02 finds that one.
std::string TnPylSQLAfastamentos::SQLGetAfastamento05() {
  return R"(
    select A.*, S.TipoSit
      from Afastamento A
      join Situacao S on S.CodigoSit = A.CodigoSit
     where A.CodigoEmpresa = :pCodigoEmpresa and A.CodigoFuncContr = :pCodigoFuncContr
       and A.DataAfast between :pDataInicial and :pDataFinal
     order by A.DataAfast, A.Seq)";
}

// A leave that is still open drops out, because a null end date does not satisfy "between".
std::string TnPylSQLAfastamentos::SQLGetAfastamento06() {
  return R"(
    select A.*, S.TipoSit
      from Afastamento A
      join Situacao S on S.CodigoSit = A.CodigoSit
     where A.CodigoEmpresa = :pCodigoEmpresa and A.CodigoFuncContr = :pCodigoFuncContr
       and A.DataTermino between :pDataInicial and :pDataFinal
     order by A.DataAfast, A.Seq)";
}

// Narrows SQLGetAfastamento06 to leaves whose flag is exactly '1'; a null flag is left out as
// well.
std::string TnPylSQLAfastamentos::SQLGetAfastamento10() {
  return R"(
    select A.*, S.TipoSit
      from Afastamento A
      join Situacao S on S.CodigoSit = A.CodigoSit
     where A.CodigoEmpresa = :pCodigoEmpresa and A.CodigoFuncContr = :pCodigoFuncContr
       and A.DataTermino between :pDataInicial and :pDataFinal and A.EnviarDataTerminoeSocial = '1'
     order by A.DataAfast, A.Seq)";
}

// There is no lower bound, so old leaves keep coming back until their flag is set. Coalesce makes
// a null flag count as '0'; a plain comparison would lose those rows, since null equals nothing.
std::string TnPylSQLAfastamentos::SQLGetAfastamento11() {
  return R"(
    select A.*, S.TipoSit
      from Afastamento A
      join Situacao S on S.CodigoSit = A.CodigoSit
     where A.CodigoEmpresa = :pCodigoEmpresa and A.CodigoFuncContr = :pCodigoFuncContr
       and A.DataTermino <= :pDataFinal and Coalesce(A.EnviarDataTerminoeSocial, '0') = '0'
     order by A.DataAfast, A.Seq)";
}

// The type is a column of the situation and not of the leave, so leaves with different situation
// codes can match together.
std::string TnPylSQLAfastamentos::SQLGetAfastamento12() {
  return R"(
    select A.*, S.TipoSit
      from Afastamento A
      join Situacao S on S.CodigoSit = A.CodigoSit
     where A.CodigoEmpresa = :pCodigoEmpresa and A.CodigoFuncContr = :pCodigoFuncContr
       and S.TipoSit = :pTipoSit
     order by A.DataAfast, A.Seq)";
}

// Joins the type filter to the overlap test of SQLGetAfastamento02, so open leaves are found here
// too.
std::string TnPylSQLAfastamentos::SQLGetAfastamento13() {
  return R"(
    select A.*, S.TipoSit
      from Afastamento A
      join Situacao S on S.CodigoSit = A.CodigoSit
     where A.CodigoEmpresa = :pCodigoEmpresa and A.CodigoFuncContr = :pCodigoFuncContr
       and S.TipoSit = :pTipoSit
       and (A.DataTermino is null or A.DataTermino >= :pDataInicial) and A.DataAfast <= :pDataFinal
     order by A.DataAfast, A.Seq)";
}

// The period is found by its exact start date; a date that merely falls inside a period returns no
// row.
std::string TnPylSQLAfastamentos::GetSQLBuscarDataFinalPeriodoAquis() {
  return R"(
    select DataFinal
      from PeriodoAquis
     where CodigoEmpresa = :pCodigoEmpresa and CodigoFuncContr = :pCodigoFuncContr
       and DataInicial = :pDataInicial)";
}

// Returns the open period that the leave starts in and the open ones after it, earliest first. For
// a leave from 10 May, a period that ends on 10 May is included and one that ended on 9 May is
// not. The caller binds the code for open periods.
std::string TnPylSQLAfastamentos::GetSQLPeriodoAquisitivoParaAlterar() {
  return R"(
    select *
      from PeriodoAquis
     where CodigoEmpresa = :pCodigoEmpresa and CodigoFuncContr = :pCodigoFuncContr
       and SitPeriodo = :pAberto and DataFinal >= :pDataAfast
     order by DataInicial)";
}

// The comparison is strict, so the period itself is left out, and the first row is the next one.
// Periods of every situation are returned, unlike in GetSQLPeriodoAquisitivoParaAlterar.
std::string TnPylSQLAfastamentos::GetSQLPeriodoAquisitivoPosterior() {
  return R"(
    select *
      from PeriodoAquis
     where CodigoEmpresa = :pCodigoEmpresa and CodigoFuncContr = :pCodigoFuncContr
       and DataInicial > :pDataInicial
     order by DataInicial)";
}

// The start date picks the row and is not changed, so provisions and receipts that are looked up
// by that date still match the period after its end has moved.
std::string TnPylSQLAfastamentos::SQLGetUpdatePeriodoAquisitivo() {
  return R"(
    update PeriodoAquis
       set DataFinal = :pDataFinal, DataLimPgto = :pDataLimPgto
     where CodigoEmpresa = :pCodigoEmpresa and CodigoFuncContr = :pCodigoFuncContr
       and DataInicial = :pDataInicial)";
}

std::string TnPylSQLAfastamentos::GetSQLProvisaoFeriasEmDias() {
  return R"(
    select *
      from ProvisaoFeriasEmDias
     where CodigoEmpresa = :pCodigoEmpresa and CodigoFuncContr = :pCodigoFuncContr
       and DataInicial = :pDataInicial
     order by Compet)";
}

// Removes the same rows that GetSQLProvisaoFeriasEmDias reads, for every Compet of the period, so
// a caller that still needs them must read them first.
std::string TnPylSQLAfastamentos::GetSQLDeleteProvisaoFeriasEmDias() {
  return R"(
    delete from ProvisaoFeriasEmDias
     where CodigoEmpresa = :pCodigoEmpresa and CodigoFuncContr = :pCodigoFuncContr
       and DataInicial = :pDataInicial)";
}

// The sequence is not filtered, so main receipts and instalments come together, with sequence 1 of
// each vacation ahead of the higher ones.
std::string TnPylSQLAfastamentos::GetSQLReciboFerias() {
  return R"(
    select *
      from ReciboFerias
     where CodigoEmpresa = :pCodigoEmpresa and CodigoFuncContr = :pCodigoFuncContr
       and DataInicial = :pDataInicial
     order by DataInicialFerias, SeqReciboFerias)";
}

// The columns in the filter name no table, which works only while TipoContrato has no columns
// called CodigoEmpresa or CodigoFuncContr; otherwise they would be ambiguous.
std::string TnPylSQLAfastamentos::GetSQLTipoContratoFuncionario() {
  return R"(
    select TC.*
      from FuncContrato
      join TipoContrato TC using (CodigoTipoContr)
     where CodigoEmpresa = :pCodigoEmpresa and CodigoFuncContr = :pCodigoFuncContr)";
}

}  // namespace folha::vacation
