/*
 * Writes the staff into the personal, contract and history tables, after the registers of contract
 * types, banks and jobs that they refer to. Details that Employee does not hold, such as
 * documents, addresses and bank accounts, are derived from the contract number. Each derived
 * detail passes its own salt to Pick or Digits, from 20 to 35 in this code. A new detail needs an
 * unused salt, or it would follow the pattern of another.
 */
#include <array>

#include "host/database/sample/documents.h"
#include "host/database/sample/topics.h"
#include "platform/core/text.h"

namespace folha::host::sample {
namespace {

// These values are the keys of TIPOCONTRATO and also go into the contract rows.
enum ContractType { kSalaried = 1, kTeaching = 2 };

constexpr int kEmployeeCategory = 1;
constexpr int kHoursAMonth = 220;
// The names in AddRegisters follow this order. ContractRow picks by remainder, so even contract
// numbers get the first bank and odd ones the second.
constexpr std::array kBanks{1, 104};
constexpr std::array kStreets{"das Acácias", "dos Ipês",       "Sete de Abril", "das Andorinhas",
                              "do Rosário",  "dos Imigrantes", "da Figueira"};
constexpr std::array kDistricts{"Bom Retiro", "Boa Vista", "Vila Nova", "Santa Cândida", "Jardim das Flores"};

/// Seven to twelve digits, of which the last six differ for each of the first million contracts.
std::string Digits(int contract, int salt, std::size_t count) {
  // `count` must lie between 7 and 12: the six-digit number supplies the first `count` - 6 digits,
  // three of them for a CPF base of nine.
  const std::string leading = std::to_string(100'000 + Pick(contract, salt, 900'000)).substr(0, count - 6);
  // The factor shares no divisor with 1,000,000, so the last six digits do not repeat within a
  // million consecutive contracts. Contract 1 with salt 23 gives 738,317 + 1,212,353 = 1,950,670,
  // hence "950670". The LL suffix matters, because a 32-bit product would overflow from about
  // contract 2,900 on.
  return leading +
         PreencherEsquerda(std::to_string((contract * 738'317LL + salt * 52'711) % 1'000'000), 6, '0');
}

Values Person(const Employee& employee) {
  const int code = employee.contract;
  const bool first = employee.company == 1;
  const char* state = first ? "PR" : "SC";
  // The year of birth is 20 to 37 years before that of admission. Days stop at 28, so the date is
  // valid in February too.
  const Date birth(employee.admission.Year() - 20 - Pick(code, 20, 18), 1 + Pick(code, 21, 12),
                   1 + Pick(code, 22, 28));
  // The values follow the column list of FUNCPESSOA in AddPeople by position alone.
  return {code,
          employee.name,
          employee.role == Role::SocialName ? Value("Alex" + employee.name.substr(employee.name.find(' ')))
                                            : Value(),
          NameOfRelative(employee, 0, true),
          birth,
          employee.Has(kTeaches) ? 9 : 7,
          Cpf(Digits(code, 23, 9)),
          Pis("1" + Digits(code, 24, 9)),
          Digits(code, 25, 7),
          "00" + std::to_string(10 + Pick(code, 26, 90)),
          state,
          kStreet,
          kStreets[Pick(code, 27, kStreets.size())],
          std::to_string(10 + Pick(code, 28, 1900)),
          kDistricts[Pick(code, 29, kDistricts.size())],
          state,
          1,
          Format("%d-%d0", {(first ? 81'000 : 89'200) + Pick(code, 30, 39), 10 + Pick(code, 31, 80)})};
}

Values ContractRow(const Employee& employee) {
  const int code = employee.contract;
  // The contract number is written twice, as contract and as person, so each contract has exactly
  // one person with the same code.
  return {employee.company,
          code,
          code,
          employee.Has(kTeaches) ? kTeaching : kSalaried,
          employee.admission,
          DateOrNull(employee.dismissal),
          kEmployeeCategory,
          1000 + code,
          code,
          employee.dependants,
          modo_pgto::kDepositoEmConta,
          kBanks[code % kBanks.size()],
          std::to_string(1000 + Pick(code, 32, 4000)),
          std::to_string(Pick(code, 33, 10)),
          Digits(code, 34, 7),
          std::to_string(Pick(code, 35, 10))};
}

void AddRegisters() {
  constexpr std::string_view kOpenEnded = "Contrato de trabalho por prazo indeterminado";
  InsertRows("TIPOCONTRATO",
             "CODIGOTIPOCONTR, DESCRTIPOCONTR, FORMACALCULO, TIPOCONTRHOMOLOGNET_CODIGO, TIPOCONTRHOMOLOGNET",
             {{kSalaried, "Empregado", forma_calculo::kNormal, 1, kOpenEnded},
              {kTeaching, "Professor", forma_calculo::kProfessor, 1, kOpenEnded}});
  InsertRows("BANCO", "CODIGOBANCO, NOMEBANCO", {{kBanks[0], "Banco do Brasil"}, {kBanks[1], "Caixa"}});

  Rows jobs;
  // The size is read before the row is added, so the codes start at 1 and follow the order of
  // Jobs(). Employee::job holds such a code, and reordering the jobs would change what people do.
  for (const Job& job : Jobs()) jobs.push_back({jobs.size() + 1, job.title, job.cbo});
  InsertRows("CARGO", "CODIGOCARGO, DESCRCARGO, CBO", jobs);
}

void AddSalaries(const Staff& staff) {
  Rows rows;
  for (const Employee& employee : staff) {
    const bool hourly = employee.role == Role::Hourly;
    const int type = hourly ? tipo_salario::kHorista : tipo_salario::kMensalista;
    // Employee::salary is a monthly amount in either case. An hourly worker's is divided by 220,
    // so 2,200.00 becomes 10.00 an hour.
    const double wage = hourly ? employee.salary / kHoursAMonth : employee.salary;
    // The salary held by Employee is the one after the raise. Someone admitted earlier gets two
    // rows, the lower wage from admission and the present one from the raise. Someone admitted on
    // the day of the raise gets a single row, which avoids two with the same starting date.
    const bool raised = employee.admission < RaiseDate();
    rows.push_back({employee.company, employee.contract, employee.admission, type,
                    raised ? BeforeRaise(wage) : wage, motivo_salario::kAdmissao});
    if (raised) {
      rows.push_back(
          {employee.company, employee.contract, RaiseDate(), type, wage, motivo_salario::kReajuste});
    }
  }
  InsertRows("FUNCSALARIO",
             "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, TIPOSALARIO, VALORSAL, CODIGOMOTIVO", rows);
}

void AddPlaces(const Staff& staff) {
  Rows rows;
  for (const Employee& employee : staff) {
    Date since = employee.admission;
    // A transferred employee starts in unit "01.01" of establishment 1 and reaches the present
    // place on 1 April 2025, so the admission has to be earlier. Others have been in the present
    // place since admission.
    if (employee.role == Role::Transferred) {
      rows.push_back({employee.company, employee.contract, since, 1, "01.01"});
      since = Date(2025, 4, 1);
    }
    rows.push_back({employee.company, employee.contract, since, employee.establishment, employee.unit});
  }
  InsertRows("FUNCLOCAL", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN", rows);
}

/// A history that has had one row since the admission.
void AddHistory(const Staff& staff, std::string_view table, const std::string& column,
                auto Employee::*member) {
  // The pointer to member picks the field to store, so one function serves jobs, unions and
  // schedules. `column` has to name the column that suits it.
  Rows rows;
  for (const Employee& employee : staff) {
    rows.push_back({employee.company, employee.contract, employee.admission, employee.*member});
  }
  InsertRows(table, "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, " + column, rows);
}

}  // namespace

void AddPeople(const Staff& staff) {
  // Contract types, banks and jobs come first, since the rows below carry their codes.
  AddRegisters();

  Rows people;
  Rows contracts;
  for (const Employee& employee : staff) {
    people.push_back(Person(employee));
    contracts.push_back(ContractRow(employee));
  }
  InsertRows(
      "FUNCPESSOA",
      "CODIGOFUNCPESSOA, NOMEFUNC, NOMESOCIAL, NOMEMAE, DATANASC, GRAUINSTR, CPFFUNC, PISFUNC, NUMEROCTPS, "
      "SERIECTPS, SIGLAESTADOCTPS, CODIGOTIPOLOGRAD, ENDERFUNC, NUMEROENDER, BAIRROFUNC, SIGLAESTADO, "
      "CODIGOMUNIC, CEP",
      people);
  InsertRows(
      "FUNCCONTRATO",
      "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, DATADEM, CATEGORIA, "
      "CHAPEIRA, FICHAREG, DEPENDIRRF, MODOPGTO, CODIGOBANCO, NUMEROAGENCIA, DIGITOAGENCIA, NUMEROCONTA, "
      "DIGITOCONTA",
      contracts);

  // The histories follow the contracts, because their rows are keyed by company and contract.
  AddSalaries(staff);
  AddPlaces(staff);
  AddHistory(staff, "FUNCCARGO", "CODIGOCARGO", &Employee::job);
  AddHistory(staff, "FUNCSINDICATO", "CODIGOSIND", &Employee::labourUnion);
  AddHistory(staff, "FUNCESCALA", "CODIGOESCALA", &Employee::schedule);
}

}  // namespace folha::host::sample
