#include "plugins/simulations/vacation/receipt/nPylSQLAfastamentos_U.h"

namespace folha::vacation {
namespace {

using Sql = TnPylSQLAfastamentos;

constexpr const char* kOverlapping =
    " and (A.DataTermino is null or A.DataTermino >= :pDataInicial) and A.DataAfast <= :pDataFinal";
constexpr const char* kEnding = " and A.DataTermino between :pDataInicial and :pDataFinal";
constexpr const char* kOfType = " and S.TipoSit = :pTipoSit";

/// Every column of a leave but the employee's, its extension type and its time stamp.
constexpr const char* kLeaveColumns = R"(
            DATAAFAST, SEQ, QTDEHORAFALTA, HORAAFAST, CODIGOSIT, DIASLICMEDICA, DATATERMINO, HORATERMINO,
            DATAPREVTERMINO, PERDEVALETRANSP, QTDEVALETRANSP, PERDEDSR, PERDEFERIAS, EXAMERETORNO, OBSERV,
            ORIGEMDADO, ORIGEMRETIFICACAO, ENVIOUAFASTAMENTOESOCIAL, STATUSENVIOESOCIAL,
            ENVIARDATATERMINOESOCIAL)";

std::string InsertInto() {
  return std::string("INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR,") + kLeaveColumns +
         ", TIPOPRORROGACAO, DATAHORALCTO)";
}

std::string InsertLeave(const std::string& extensionType) {
  return InsertInto() + R"(
    VALUES (:CODIGOEMPRESA, :CODIGOFUNCCONTR, :DATAAFAST, :SEQ, CAST(:QTDEHORAFALTA AS NUMERIC(15)),
            CAST(:HORAAFAST AS NUMERIC(15)), :CODIGOSIT, CAST(:DIASLICMEDICA AS SMALLINT),
            CAST(:DATATERMINO AS DATE), CAST(:HORATERMINO AS NUMERIC(15)), CAST(:DATAPREVTERMINO AS DATE),
            CAST(:PERDEVALETRANSP AS CHAR(1)), CAST(:QTDEVALETRANSP AS SMALLINT), :PERDEDSR, :PERDEFERIAS,
            :EXAMERETORNO, :OBSERV, :ORIGEMDADO, :ORIGEMRETIFICACAO,
            CAST(:ENVIOUAFASTAMENTOESOCIAL AS CHAR(1)), :STATUSENVIOESOCIAL,
            CAST(:ENVIARDATATERMINOESOCIAL AS CHAR(1)), )" +
         extensionType + ", CURRENT_TIMESTAMP)";
}

std::string Leaves(const std::string& conditions) {
  return R"(
    select A.*, S.TipoSit
      from Afastamento A
      join Situacao S on S.CodigoSit = A.CodigoSit
     where A.CodigoEmpresa = :pCodigoEmpresa and A.CodigoFuncContr = :pCodigoFuncContr)" +
         conditions + " order by A.DataAfast, A.Seq";
}

std::string OfContract(const std::string& statement, const std::string& rest) {
  return statement + " where CodigoEmpresa = :pCodigoEmpresa and CodigoFuncContr = :pCodigoFuncContr " + rest;
}

std::string OfPeriod(const std::string& statement, const std::string& rest = {}) {
  return OfContract(statement, "and DataInicial = :pDataInicial " + rest);
}

}  // namespace

std::string Sql::SQLGetAfastamentoIns() { return InsertLeave("NULL"); }

std::string Sql::SQLGetAfastamentoIns1() {
  return OfContract(InsertInto() +
                        " select CAST(:pEmpresaDestino AS INTEGER), CAST(:pFuncContrDestino AS INTEGER)," +
                        kLeaveColumns + ", TIPOPRORROGACAO, CURRENT_TIMESTAMP from Afastamento",
                    {});
}

std::string Sql::SQLGetAfastamentoIns2() { return InsertLeave(":TIPOPRORROGACAO"); }

std::string Sql::GetSQLAfastamento() { return Leaves({}); }

std::string Sql::SQLGetAfastamento02() { return Leaves(kOverlapping); }

std::string Sql::SQLGetAfastamento05() {
  return Leaves(" and A.DataAfast between :pDataInicial and :pDataFinal");
}

std::string Sql::SQLGetAfastamento06() { return Leaves(kEnding); }

std::string Sql::SQLGetAfastamento10() {
  return Leaves(std::string(kEnding) + " and A.EnviarDataTerminoeSocial = '1'");
}

std::string Sql::SQLGetAfastamento11() {
  return Leaves(" and A.DataTermino <= :pDataFinal and Coalesce(A.EnviarDataTerminoeSocial, '0') = '0'");
}

std::string Sql::SQLGetAfastamento12() { return Leaves(kOfType); }

std::string Sql::SQLGetAfastamento13() { return Leaves(std::string(kOfType) + kOverlapping); }

std::string Sql::GetSQLBuscarDataFinalPeriodoAquis() {
  return OfPeriod("select DataFinal from PeriodoAquis");
}

std::string Sql::GetSQLPeriodoAquisitivoParaAlterar() {
  return OfContract("select * from PeriodoAquis",
                    "and SitPeriodo = 1 and DataFinal >= :pDataAfast order by DataInicial");
}

std::string Sql::GetSQLPeriodoAquisitivoPosterior() {
  return OfContract("select * from PeriodoAquis", "and DataInicial > :pDataInicial order by DataInicial");
}

std::string Sql::SQLGetUpdatePeriodoAquisitivo() {
  return OfPeriod("update PeriodoAquis set DataFinal = :pDataFinal, DataLimPgto = :pDataLimPgto");
}

std::string Sql::GetSQLProvisaoFeriasEmDias() {
  return OfPeriod("select * from ProvisaoFeriasEmDias", "order by Compet");
}

std::string Sql::GetSQLDeleteProvisaoFeriasEmDias() { return OfPeriod("delete from ProvisaoFeriasEmDias"); }

std::string Sql::GetSQLReciboFerias() {
  return OfPeriod("select * from ReciboFerias", "order by DataInicialFerias, SeqReciboFerias");
}

std::string Sql::GetSQLTipoContratoFuncionario() {
  return OfContract("select TC.* from FuncContrato join TipoContrato TC using (CodigoTipoContr)", {});
}

}  // namespace folha::vacation
