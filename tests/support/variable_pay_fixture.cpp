/*
 * Fills the tables that reports on variable pay read: companies, units, a schedule and a union
 * first, then employees and what they were paid. The constructor lays the common ground, Hire adds
 * a contract with its histories, and the Pay methods add payments to it, so Hire comes before
 * them. Rows that several calls share, such as a payroll period, go through Ensure, which lets a
 * test call the methods in a row without checking what is there already.
 */
#include "tests/support/variable_pay_fixture.h"

#include "host/database/sample/staff.h"
#include "platform/data/insert_rows.h"

namespace folha::test {
namespace {

// Start of the histories, early enough to cover the dates that tests pay in.
const Date kLongAgo(2010, 1, 1);
const Date kAcquisitionStart(2024, 1, 1);

/// Inserts a row unless an earlier call has.
void Ensure(const std::string& table, const std::string& columns, const Values& row) {
  std::vector<std::string> literals;
  for (const Value& value : row) literals.push_back(ValorParaSQL(value));
  // A row that clashes with an existing key is dropped without a word. Calling again with other
  // values therefore does not update the row: the first one stays.
  ExecutarSQLDireto(Format("INSERT INTO %s (%s) VALUES (%s) ON CONFLICT DO NOTHING",
                           {table, columns, Join(literals, ", ")}));
}

}  // namespace

VariablePayTest::VariablePayTest() {
  for (const int company : {kCompany, kOtherCompany}) {
    Ensure("EMPRESA", "CODIGOEMPRESA, NOMEEMPRESA", {company, "Empresa"});
    InsertRows("ESTAB", "CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB",
               {{company, 1, "Matriz"}, {company, 2, "Loja"}});
  }
  // The code carries the tree: 1.01 and 1.02 lie under 1, and 2.01 under 2. Only kCompany gets
  // these units.
  InsertRows("ORGANOGRAMA", "CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, DESCRORGAN",
             {{kCompany, 1, "1", "Escritório"},
              {kCompany, 1, "1.01", "Contas"},
              {kCompany, 1, "1.02", "Pessoal"},
              {kCompany, 1, "2", "Vendas"},
              {kCompany, 1, "2.01", "Balcão"}});
  InsertRows("PROFTIPOAULA", "CODIGOEMPRESA, CODIGOPROFTIPOAULA, DESCRPROFTIPOAULA",
             {{kCompany, 1, "Médio"}, {kCompany, 2, "Superior"}, {kCompany, 3, "Sem aulas"}});
  // The hours are kept in minutes: 220 * 60 = 13200 a month, which is 30 days of 440.
  Ensure("ESCALA", "CODIGOESCALA, DESCRESCALA, CARGAHORMENSAL, CARGAHORDIARIA",
         {kSchedule, "220 h", 220 * 60, 440});
  Ensure("SINDCONVENCAO", "CODIGOSIND, DATAINICIAL", {kUnion, kLongAgo});
}

VariablePayTest::Employee VariablePayTest::Hire(const Employee& employee) {
  // Company 1 with contract 7 gives person 1007. Contracts must stay below 1000: contract 1001 of
  // company 1 would give 2001, the same as contract 1 of company 2, and Ensure would silently keep
  // the first person's name.
  const int person = employee.company * 1000 + employee.contract;
  // Several contract types may share a form of calculation; MIN settles on one, so the choice is
  // the same on every run.
  const Value type = QueryValue("SELECT MIN(CODIGOTIPOCONTR) FROM TIPOCONTRATO WHERE FORMACALCULO = :Forma",
                                {employee.teacher ? forma_calculo::kProfessor : forma_calculo::kNormal});
  const auto add = [&](const std::string& table, const std::string& columns, Values row) {
    // Puts the contract's key in front, in the order in which the column list below names it.
    row.insert(row.begin(), {employee.company, employee.contract});
    Ensure(table, "CODIGOEMPRESA, CODIGOFUNCCONTR, " + columns, row);
  };

  // The person goes in before the contract that refers to it, and the contract before its
  // histories.
  Ensure("FUNCPESSOA", "CODIGOFUNCPESSOA, NOMEFUNC", {person, employee.name});
  add("FUNCCONTRATO", "CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM", {person, type, employee.admission});
  add("FUNCLOCAL", "DATATRANSF, CODIGOESTAB, CLASSIFORGAN",
      {kLongAgo, employee.establishment, employee.unit});
  // 2200 over the 220 hours of the schedule makes 10 an hour, which keeps expected values easy to
  // work out.
  add("FUNCSALARIO", "DATAINICIAL, VALORSAL", {kLongAgo, 2200});
  add("FUNCSINDICATO", "DATAINICIAL, CODIGOSIND", {kLongAgo, kUnion});
  add("FUNCESCALA", "DATAINICIAL, CODIGOESCALA", {kLongAgo, kSchedule});
  if (employee.teacher) {
    // Class types 1 and 2 get different rates, 30 and 50, so that a mix-up shows in the result.
    // Type 3 gets none.
    add("FUNCSALARIOPROF", "CODIGOPROFTIPOAULA, DATAINICIAL, VALORAULA", {1, kLongAgo, 30});
    add("FUNCSALARIOPROF", "CODIGOPROFTIPOAULA, DATAINICIAL, VALORAULA", {2, kLongAgo, 50});
  }
  return employee;
}

void VariablePayTest::PayMonths(const Employee& employee, Date first, int months, const Pay& pay) {
  for (int month = 0; month < months; ++month) {
    // Counts from `first` each time: three months from 01/01/2025 pay January, February and March.
    // With `months` at 0 nothing is written.
    PayInPayroll(employee, first.AddMonths(month), tipo_calculo::kMensal, pay);
  }
}

int VariablePayTest::PayInPayroll(const Employee& employee, Date competence, int type, const Pay& pay) {
  // The code follows from month and type, so employees of one company paid in the same payroll
  // share a single period row. `competence` should be the first day of its month, since it is also
  // stored as the start of the payroll.
  const int period = host::sample::PeriodCode(competence, type);
  const Date last = competence.LastOfMonth();
  Ensure(
      "PERIODOCALCULO",
      "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO",
      {employee.company, period, type, competence, competence, last, last});

  const std::string key = "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, ";
  Ensure("FUNCPERCALCULO", key + "DATALOCAL, DATACARGO, DATASALARIO, CODIGOSIND",
         {employee.company, employee.contract, period, kLongAgo, kLongAgo, kLongAgo, kUnion});
  // An amount of 0 leaves a payroll that was calculated for the employee but holds no event, which
  // differs from a month without any payroll.
  if (pay.amount == 0) return period;

  const std::string columns = key + "CODIGOEVENTO, REFEREVENTO, VALOREVENTO";
  // The reference is 60 times the amount: an amount of 10 is stored with the reference 600.
  Values row = {employee.company, employee.contract, period, pay.event, pay.amount * 60, pay.amount};
  // Class type 0 means ordinary pay. Any other value sends the payment to the table for teachers,
  // which also needs the class type and a sequence number.
  if (pay.classType == 0) {
    Ensure("CALCULOEVENTO", columns, row);
  } else {
    row.insert(row.end(), {pay.classType, 1});
    Ensure("CALCULOPROF", columns + ", CODIGOPROFTIPOAULA, SEQ", row);
  }
  return period;
}

void VariablePayTest::PayInVacation(const Employee& employee, Date start, const Pay& pay) {
  const std::string key = "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, ";
  const auto add = [&](const std::string& table, const std::string& columns, Values row) {
    // Acquisition start and receipt number are fixed, so the employee's vacations differ only by
    // their start date.
    row.insert(row.begin(), {employee.company, employee.contract, kAcquisitionStart, start, 1});
    Ensure(table, key + columns, row);
  };

  // Both ends count: 30 days from 01/03/2025 end on 30/03/2025, hence the 29. Payment falls two
  // days before the start, on 27/02/2025.
  add("RECIBOFERIAS", "DATAFINALFERIAS, DIASFERIAS, DATAPGTO", {start + 29, 30, start - 2});
  if (pay.classType == 0) {
    add("FERIASEVENTO", "CODIGOEVENTO, VALOREVENTO", {pay.event, pay.amount});
  } else {
    // The same table as for a teacher's payroll, but keyed by the vacation's dates instead of a
    // period code.
    add("CALCULOPROF", "CODIGOEVENTO, VALOREVENTO, CODIGOPROFTIPOAULA, SEQ",
        {pay.event, pay.amount, pay.classType, 1});
  }
}

void VariablePayTest::AddException(int months, int event) {
  const std::string key = "CODIGOSIND, SEQEXCECAOMEDIA";
  // Counts up here, and the statements below reuse the number. A further call thus adds an
  // exception of its own instead of being dropped by Ensure.
  Ensure("SINDEXCECAOMEDIA", key, {kUnion, ++exceptions_});
  Ensure("SINDEXCECAOMEDIADET", key + ", MESESMEDIA", {kUnion, exceptions_, months});
  // With event 0 the exception is stored without an event row.
  if (event != 0) Ensure("SINDEXCECAOMEDIAEVENTO", key + ", CODIGOEVENTO", {kUnion, exceptions_, event});
}

void VariablePayTest::AddIndex(Date since, Date rise) {
  constexpr int kIndex = 90;
  Ensure("MOEDA", "CODIGOMOEDA, DESCRMOEDA", {kIndex, "Índice de preços"});
  // From 100 to 110 is a rise of 10%, so an amount of 200 corrected over both dates becomes 220.
  InsertRows("COTACAO", "CODIGOMOEDA, DATACOTACAO, VALORCOTACAO",
             {{kIndex, since, 100}, {kIndex, rise, 110}});
  // Needs the union's row that the constructor wrote; an update without a match would change
  // nothing and raise no error.
  ExecutarSQLDireto("UPDATE SINDCONVENCAO SET CODIGOMOEDAMEDIA = :Moeda WHERE CODIGOSIND = :Sindicato",
                    {kIndex, kUnion});
}

}  // namespace folha::test
