/*
 * Builds the database rows and print calls that the termination statement tests share. The
 * constructor leaves one terminated worker without paid events; a test then adds events with Pay,
 * or settled periods, complements and a currency, and prints through Statement. The helpers write
 * straight to the tables, so their effects add up within a test and must all come before the
 * print. The Move helpers copy what is stored at that moment, so they belong after Pay.
 */
#include "tests/plugins/termination_statement/statement_fixture.h"

#include "platform/data/insert_rows.h"

namespace folha::test {

StatementTest::StatementTest() {
  Sql("INSERT INTO SINDICATO (CODIGOSIND) VALUES (90);"
      "INSERT INTO SINDCONVENCAO (CODIGOSIND, DATAINICIAL) VALUES (90, '2020-01-01')");
  AddWorker(kWorker, "Ana Lima");
}

void StatementTest::AddWorker(int contract, const std::string& name) {
  const Date admission(2024, 1, 1);
  // Leading columns of the contract tables, which is why the rows that use it start with company 1
  // and the contract.
  const std::string key = "CODIGOEMPRESA, CODIGOFUNCCONTR, ";
  InsertRows("FUNCPESSOA", "CODIGOFUNCPESSOA, NOMEFUNC", {{contract, name}});
  InsertRows("FUNCCONTRATO", key + "CODIGOFUNCPESSOA, DATAADM", {{1, contract, contract, admission}});
  InsertRows("FUNCLOCAL", key + "DATATRANSF, CODIGOESTAB, CLASSIFORGAN", {{1, contract, admission, 1, "01"}});
  InsertRows("FUNCSINDICATO", key + "DATAINICIAL, CODIGOSIND", {{1, contract, admission, 90}});
  InsertRows("FUNCESCALA", key + "DATAINICIAL, CODIGOESCALA", {{1, contract, admission, 1}});
  InsertRows("FUNCSALARIO", key + "DATAINICIAL, VALORSAL", {{1, contract, admission, 2200}});
  // COMPLEMENTAR is left to the table's default here, while AddComplement sets it explicitly.
  InsertRows("RESCISAO",
             key +
                 "CODIGOCAUSA, DATARESC, DATAPGTORESC, DIASTRAB, DIASSALDOSALARIO, DIASAVINDEN, "
                 "AVOSFERIASPROP, SALFINAL, REMUNRESCISAOVALOR, SALDOFGTS",
             {{1, contract, 1, Date(2025, 9, 15), Date(2025, 9, 22), 15, 14, 33, 8, 2200, 2500, 4000}});
}

void StatementTest::AddComplement(int complement) {
  InsertRows("RESCISAO", "CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOCAUSA, DATARESC, DATAPGTORESC",
             {{1, kWorker, complement, 1, Date(2025, 9, 15), Date(2025, 10, 20)}});
}

void StatementTest::AddCurrency() {
  Sql("INSERT INTO MOEDA VALUES (90, 'Ducado');"
      "INSERT INTO COTACAO VALUES (90, '2025-09-15', 2), (90, '2025-09-22', 5)");
}

void StatementTest::Pay(const std::vector<StoredEvent>& events, int contract, int complement) {
  double earnings = 0;
  double deductions = 0;
  Rows rows;
  const auto store = [&](const StoredEvent& event) {
    rows.push_back({1, contract, complement, event.code, event.value, event.reference, event.base});
  };
  for (const StoredEvent& event : events) {
    // The type comes from the EVENTO table, so an event that a test invents has to be inserted
    // there before Pay. An event that is neither an earning nor a discount is stored but enters
    // neither sum.
    const int type =
        QueryValue("SELECT TIPOEVENTO FROM EVENTO WHERE CODIGOEVENTO = :code", {event.code}).AsInteger();
    if (tipo_evento::IsEarning(type)) earnings += event.value;
    if (type == tipo_evento::kDesconto) deductions += event.value;
    store(event);
  }
  // The totals are rows like the events and follow the loop because they need its final sums: 600
  // of earnings and 45 of deductions give a net of 555. A second Pay for the same contract and
  // complement adds a second set, so tests delete the first one before paying again.
  store({evento::kTotalProventos, earnings});
  store({evento::kTotalDescontos, deductions});
  store({evento::kLiquido, earnings - deductions});
  InsertRows(
      "RESCISAOEVENTO",
      "CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, VALOREVENTO, REFEREVENTO, BASEEVENTO",
      rows);
}

void StatementTest::SettlePeriod(int year, double days, const std::vector<StoredEvent>& events) {
  const Date first(year, 1, 1);
  // The receipt starts and ends on this one day, the day after the termination; its length comes
  // from `days`, not from the two dates. FERIASEVENTO repeats `first` and `start` to tie each
  // event to its receipt.
  const Date start(2025, 9, 16);
  const std::string key = "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, ";
  InsertRows("PERIODOAQUIS", key + "DATAFINAL, SITPERIODO",
             {{1, kWorker, first, Date(year, 12, 31), sit_periodo::kQuitadoRescisao}});
  InsertRows("RECIBOFERIAS", key + "DATAINICIALFERIAS, DATAFINALFERIAS, DIASFERIAS, TIPORECIBO",
             {{1, kWorker, first, start, start, days, tipo_recibo::kRescisao}});
  for (const StoredEvent& event : events) {
    InsertRows("FERIASEVENTO", key + "DATAINICIALFERIAS, CODIGOEVENTO, VALOREVENTO",
               {{1, kWorker, first, start, event.code, event.value}});
  }
}

void StatementTest::MoveToSimulation() {
  // The events are copied before they are deleted, while the RESCISAO row stays. The simulated
  // events also carry both dates, so their columns are spelled out, and the dates have to match
  // those that AddWorker wrote.
  Sql(R"(INSERT INTO RESCISAOSIMUL SELECT * FROM RESCISAO WHERE CODIGOFUNCCONTR = 9001;
         INSERT INTO RESCISAOEVENTOSIMUL
         SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATE '2025-09-15', DATE '2025-09-22', CODIGOEVENTO,
                BASEEVENTO, REFEREVENTO, VALOREVENTO, ORIGEMDADO
           FROM RESCISAOEVENTO WHERE CODIGOFUNCCONTR = 9001;
         DELETE FROM RESCISAOEVENTO WHERE CODIGOFUNCCONTR = 9001)");
}

void StatementTest::MoveToReintegration() {
  Sql(R"(INSERT INTO RESCISAOREINT SELECT * FROM RESCISAO WHERE CODIGOFUNCCONTR = 9001;
         INSERT INTO RESCISAOEVENTOREINT SELECT * FROM RESCISAOEVENTO WHERE CODIGOFUNCCONTR = 9001;
         DELETE FROM RESCISAOEVENTO WHERE CODIGOFUNCCONTR = 9001)");
}

Printout StatementTest::Statement(const Texts& params, const std::string& report) {
  // The caller's parameters follow the defaults, and tests count on the later one winning, as when
  // they pass pDemonstMed=1 or two contracts.
  Texts all{"pCodigoEmpresa=1", "pCodigoFuncContr=9001", "pDemonstMed=0"};
  all.insert(all.end(), params.begin(), params.end());
  return Print(report, all);
}

Texts StatementTest::EventLines(const Printout& printout) {
  return printout.Lines(10, {"C4", "C5", "C0", "C1", "C2", "C3"});
}

}  // namespace folha::test
