/*
 * Builds the SQL for vacations paid in several receipts, where sequence 1 is the main receipt and
 * higher numbers are its instalments. Two kinds of placeholder occur: %0:s and the like are
 * replaced in the text by position, while names after a colon are bound as parameters. The former
 * stand without quotes, so what replaces them must already be valid SQL. Helpers supply the
 * clauses that several statements share, which keeps the meaning of the positions the same among
 * them.
 */
#include "plugins/simulations/vacation/receipt/nPylSQLFeriasMultiplosPagamentos_U.h"

namespace folha::vacation {
namespace {

using Sql = TnSQLFeriasMultiplosPagamentos;

// Positions 0 to 3 identify the vacation. The argument completes the last comparison and brings
// its own operator, so "> 1" ends the clause with SEQRECIBOFERIAS > 1.
std::string OfVacation(const std::string& sequence) {
  return R"(
     where CODIGOEMPRESA = %0:s and CODIGOFUNCCONTR = %1:s and DATAINICIAL = %2:s and DATAINICIALFERIAS = %3:s
       and SEQRECIBOFERIAS )" +
         sequence;
}

// Takes a fifth value, the sequence, and deletes the main receipt's rows too if that value is 1.
std::string DeleteOne(const std::string& table) { return "delete from " + table + OfVacation("= %4:s"); }

// Takes four values and spares the main receipt: of sequences 1, 2 and 3 it deletes 2 and 3.
std::string DeleteInstalments(const std::string& table) { return "delete from " + table + OfVacation("> 1"); }

// Place of work and union are the latest ones dated on or before the vacation's start: with
// transfers on 1 January and 1 June, a vacation from 10 May gets the January one. A receipt with
// no such row is dropped by the inner joins, and so are those of an employee dismissed since, even
// for earlier vacations. Text put in at %0:s continues the where clause, so a further filter has
// to begin with "and".
std::string ReceiptsOfActiveEmployees(const std::string& condition) {
  return R"(
    select RF.*, FL.CodigoEstab, FL.ClassifOrgan, FS.CodigoSind, TC.FormaCalculo
      from ReciboFerias RF
      join FuncContrato FC on FC.CodigoEmpresa = RF.CodigoEmpresa and FC.CodigoFuncContr = RF.CodigoFuncContr
      join TipoContrato TC on TC.CodigoTipoContr = FC.CodigoTipoContr
      join FuncLocal FL on FL.CodigoEmpresa = RF.CodigoEmpresa and FL.CodigoFuncContr = RF.CodigoFuncContr
       and FL.DataTransf = (select max(L.DataTransf) from FuncLocal L
                             where L.CodigoEmpresa = RF.CodigoEmpresa
                               and L.CodigoFuncContr = RF.CodigoFuncContr
                               and L.DataTransf <= RF.DataInicialFerias)
      join FuncSindicato FS on FS.CodigoEmpresa = RF.CodigoEmpresa and FS.CodigoFuncContr = RF.CodigoFuncContr
       and FS.DataInicial = (select max(S.DataInicial) from FuncSindicato S
                              where S.CodigoEmpresa = RF.CodigoEmpresa
                                and S.CodigoFuncContr = RF.CodigoFuncContr
                                and S.DataInicial <= RF.DataInicialFerias)
     where FC.DataDem is null and RF.DataInicialFerias between :pDataInicial and :pDataFinal
       and )" +
         condition + R"( %0:s
     order by RF.CodigoEmpresa, RF.CodigoFuncContr, RF.DataInicial, RF.DataInicialFerias,
              RF.SeqReciboFerias)";
}

}  // namespace

std::string Sql::SQLDeleteReciboValeComSeq() { return DeleteOne("VALE"); }
std::string Sql::SQLDeleteIRRFFolhaSeq() { return DeleteOne("IRRFFOLHA"); }
std::string Sql::SQLDeleteDebitoFolhaSeq() { return DeleteOne("DEBITOFOLHA"); }
std::string Sql::SQLDeleteReciboFeriasPagamentosParceladosComSequencia() { return DeleteOne("RECIBOFERIAS"); }

std::string Sql::SQLDeleteReciboVale() { return DeleteInstalments("VALE"); }
std::string Sql::SQLDeleteIRRFFolha() { return DeleteInstalments("IRRFFOLHA"); }
std::string Sql::SQLDeleteDebitoFolha() { return DeleteInstalments("DEBITOFOLHA"); }
std::string Sql::SQLDeleteReciboFeriasPagamentosParcelados() { return DeleteInstalments("RECIBOFERIAS"); }

// The sequence is fixed at 1, so only the main receipt loses its payment date and the instalments
// keep theirs.
std::string Sql::SQLAlterarDataPgtoNULLReciboFerias() {
  return "update RECIBOFERIAS set DATAPGTO = null" + OfVacation("= 1");
}

// Takes 33 values, from 0 for CODIGOEMPRESA to 32 for PERCENTUALRECIBOFERIAS. A column put in the
// middle would shift the numbers after it for every caller.
std::string Sql::SQLInsertReciboFerias() {
  return R"(
    insert into RECIBOFERIAS
           (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, DIASFERIAS,
            DIASABONO, CONCESSAOABONO, DATAABONO, PAGAUMTERCO, PAGAADTO13, DATAPGTO, DESCADTO, DESCONTPARCELA,
            NUMEROPARCELA, COMPETINICIAL, FORMAGERACAO, DIASREMUN, DATAAVISO, DATASOLICABONO,
            DATARETORNOFERIAS, TIPORECIBO, DIASDOBROFERIAS, DIASDOBROABONO, DATAFINALFERIAS, DIASPREMIO,
            DIASESTABILIDADE, DESCTAXASIND, DESCPARVALE, CODIGOUSUARIO, DATAHORALCTO, ORIGEMDADO,
            PERCENTUALRECIBOFERIAS)
    values (%0:s, %1:s, %2:s, %3:s, %4:s, %5:s, %6:s, %7:s, %8:s, %9:s, %10:s, %11:s, %12:s, %13:s, %14:s,
            %15:s, %16:s, %17:s, %18:s, %19:s, %20:s, %21:s, %22:s, %23:s, %24:s, %25:s, %26:s, %27:s, %28:s,
            %29:s, %30:s, %31:s, %32:s))";
}

std::string Sql::SQLInsertFeriasMovim() {
  return R"(
    insert into FERIASMOVIM
           (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, SEQ,
            CODIGOEVENTO, REFEREVENTO, VALOREVENTO, ORIGEMDADO)
    values (%0:s, %1:s, %2:s, %3:s, %4:s, %5:s, %6:s, %7:s, %8:s, %9:s)
        on conflict (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, SEQ)
        do update set CODIGOEVENTO = excluded.CODIGOEVENTO, REFEREVENTO = excluded.REFEREVENTO,
                      VALOREVENTO = excluded.VALOREVENTO, ORIGEMDADO = excluded.ORIGEMDADO)";
}

// Leaves out employees who have an advance not yet tied to a vacation. That test has no date
// limit, whereas BuscarSQLAdtoFerias lists such employees only for a range of payment dates.
std::string Sql::BuscarSQLRecibosPrincipais() {
  return ReceiptsOfActiveEmployees(R"(RF.SeqReciboFerias = :pSeqReciboPrincipal
       and not exists (select 1 from AdtoFerias AF
                        where AF.CodigoEmpresa = RF.CodigoEmpresa and AF.CodigoFuncContr = RF.CodigoFuncContr
                          and AF.DataInicialFerias is null))");
}

// Instalments are chosen by the start of their vacation, like the main receipts, and not by their
// own payment date.
std::string Sql::BuscarSQLRecibosParcelado() {
  return ReceiptsOfActiveEmployees("RF.SeqReciboFerias > :pSeqReciboPrincipal");
}

// Reads the events of one sequence number across companies and contracts unless the text put in at
// %0:s narrows it.
std::string Sql::BuscarSQLEventosFerias() {
  return R"(
    select FE.*, E.CodigoEstrut
      from FeriasEvento FE
      join Evento E on E.CodigoEvento = FE.CodigoEvento
     where FE.SeqReciboFerias = :pSeqReciboPrincipal %0:s
     order by FE.CodigoEmpresa, FE.CodigoFuncContr, FE.DataInicial, FE.DataInicialFerias, FE.CodigoEvento)";
}

// An employee with several such advances in the range appears once.
std::string Sql::BuscarSQLAdtoFerias() {
  return R"(
    select distinct CodigoEmpresa, CodigoFuncContr
      from AdtoFerias
     where DataPgto between :pDataInicial and :pDataFinal and DataInicialFerias is null
     order by CodigoEmpresa, CodigoFuncContr)";
}

std::string Sql::BuscarEvento() {
  return "select CodigoEvento, CodigoEstrut from Evento order by CodigoEstrut, CodigoEvento";
}

// Gives at most one row for each of the two calculation types, with its latest Compet. The order
// goes by the second column, so the first row is the type calculated for the latest month, and the
// type's code settles a tie.
std::string Sql::BuscaPeriodoCalcNormalNaCompet() {
  return R"(
    select pc.CodigoTipoCalc, max(pc.Compet) Compet
      from PeriodoCalculo pc
     where pc.CodigoEmpresa = :pCodigoEmpresa and (pc.CodigoTipoCalc = :pMensal or pc.CodigoTipoCalc = :pSemanal)
     group by pc.CodigoTipoCalc
     order by 2 desc, 1)";
}

// The earliest payroll wins: a vacation from 20 March to 8 April that overlaps the March and April
// payrolls gives March. The bounds are inclusive in both branches, and there is no row when no
// monthly payroll of the employee matches.
std::string Sql::BuscaPeriodoCalculoEmpregadoNaCompet() {
  // A main receipt bears on the payrolls that its vacation overlaps, an instalment on that of its payment.
  return R"(
    select pc.CodigoTipoCalc, min(pc.Compet) Compet
      from PeriodoCalculo pc
      join FuncPerCalculo fpc on fpc.CodigoEmpresa = pc.CodigoEmpresa
                             and fpc.CodigoPerCalculo = pc.CodigoPerCalculo
     where pc.CodigoEmpresa = :pCodigoEmpresa and fpc.CodigoFuncContr = :pCodigoFuncContr
       and pc.CodigoTipoCalc = :pMensal
       and ((cast(:pSeqReciboFerias as Integer) = 1
             and pc.DataFinalFolha >= :pDataInicialFerias and pc.DataInicialFolha <= :pDataFinalFerias)
            or (cast(:pSeqReciboFerias as Integer) > 1
                and cast(:pDataPgto as DATE) between pc.DataInicialFolha and pc.DataFinalFolha))
     group by pc.CodigoTipoCalc)";
}

}  // namespace folha::vacation
