/*
 * Fills the sample's tables for lessons, health plans, alimonies and service takers. AddBenefits
 * first inserts the outside companies, whose codes the later rows use, and then hands the same
 * staff to one function per topic. Each of these picks its employees by a trait or role, collects
 * the rows in memory and inserts them table by table.
 */
#include "host/database/sample/documents.h"
#include "host/database/sample/topics.h"

namespace folha::host::sample {
namespace {

// These numbers are stored as CODIGOOUTEMP, so the rows in AddBenefits and those of the plans and
// shares must use the same ones.
enum OtherCompany { kFirstTaker = 1, kSecondTaker = 2, kMedicalOperator = 11, kDentalOperator = 12 };
enum Beneficiary { kHolder = 1, kDependant = 2 };

// A month's pay is lessons times 5.25 times wage: 10 x 5.25 x 42.00 = 2205.00 and 10 x 5.25 x
// 48.00 = 2520.00. A teacher gets both types, 4725.00 in all.
struct ClassType {
  int code;
  std::string_view name;
  int weeklyLessons;
  double wage;
};

// With the weekly rest a month has 5.25 weeks, so these come to a teacher's salary.
constexpr ClassType kClassTypes[] = {{1, "Cursos Livres", 10, 42.00}, {2, "Cursos Técnicos", 10, 48.00}};

void AddLessons(const Staff& staff) {
  Rows types;
  Rows lessons;
  Rows wages;
  for (const ClassType& type : kClassTypes) {
    // The type is added once, outside the loop over the staff, or it would be repeated for each
    // teacher.
    types.push_back({1, type.code, type.name});
    for (const Employee& teacher : staff) {
      if (!teacher.Has(kTeaches)) continue;
      lessons.push_back(
          {teacher.company, teacher.contract, type.code, teacher.admission, type.weeklyLessons});
      // Two rows give each wage a history: a value worked back from type.wage holds from
      // admission, and type.wage itself from the raise on.
      wages.push_back(
          {teacher.company, teacher.contract, type.code, teacher.admission, BeforeRaise(type.wage)});
      wages.push_back({teacher.company, teacher.contract, type.code, RaiseDate(), type.wage});
    }
  }
  InsertRows("PROFTIPOAULA", "CODIGOEMPRESA, CODIGOPROFTIPOAULA, DESCRPROFTIPOAULA", types);
  InsertRows("FUNCCONTRATOPROF",
             "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPROFTIPOAULA, DATAINICIAL, AULASSEMANAIS", lessons);
  InsertRows("FUNCSALARIOPROF", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPROFTIPOAULA, DATAINICIAL, VALORAULA",
             wages);
}

void AddHealthPlans(const Staff& staff) {
  Rows rows;
  for (const Employee& employee : staff) {
    if (!employee.Has(kHealthPlan)) continue;
    // `seq` numbers the covers within one contract, so it must differ in each call below. The four
    // fees add up to 180.00 + 2 x 95.50 + 29.90 = 400.90 a month.
    const auto cover = [&](int seq, OtherCompany planOperator, Beneficiary kind, const std::string& name,
                           double fee) {
      rows.push_back({employee.company, employee.contract, seq, planOperator, kind, name, fee});
    };
    cover(1, kMedicalOperator, kHolder, employee.name, 180.00);
    cover(2, kMedicalOperator, kDependant, NameOfRelative(employee, 1, true), 95.50);
    cover(3, kMedicalOperator, kDependant, NameOfRelative(employee, 2, false), 95.50);
    cover(4, kDentalOperator, kHolder, employee.name, 29.90);
  }
  InsertRows("FUNCPLANOSAUDE",
             "CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOOUTEMP, TIPOBENEFICIARIO, NOMEBENEF, VALORMENSAL",
             rows);
}

void AddAlimonies(const Staff& staff) {
  const Date since(2023, 1, 1);
  Rows rows;
  for (const Employee& payer : staff) {
    if (!payer.Has(kAlimony)) continue;
    // The payment type decides how PERCVALOR is read: 15 is a percentage here, while the 350 of
    // the second beneficiary is a fixed amount. Each payer thus covers both kinds, one with a
    // share in PERCFGTS and one with 0.
    rows.push_back({payer.company, payer.contract, 1, NameOfRelative(payer, 3, true),
                    tipo_pgto_pensao::kPercentual, 15, 15, since});
    rows.push_back({payer.company, payer.contract, 2, NameOfRelative(payer, 4, false),
                    tipo_pgto_pensao::kValorFixo, 350, 0, since});
  }
  InsertRows(
      "PENSAOJUD",
      "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOBENEF, NOMEBENEF, TIPOPGTO, PERCVALOR, PERCFGTS, DATAINICIAL",
      rows);
}

void AddServiceTakers(const Staff& staff) {
  Rows rows;
  for (const Employee& employee : staff) {
    if (employee.role != Role::ServiceTakers) continue;
    // The two shares make up the whole, 60 + 40 = 100, so a change to one needs the opposite
    // change to the other.
    rows.push_back({employee.company, employee.contract, kFirstTaker, 60});
    rows.push_back({employee.company, employee.contract, kSecondTaker, 40});
  }
  InsertRows("FUNCRATEIO", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, PERCRATEIO", rows);
}

}  // namespace

void AddBenefits(const Staff& staff) {
  InsertRows("OUTRAEMPRESA", "CODIGOOUTEMP, NOMEOUTEMP, INSCRFEDERAL",
             {{kFirstTaker, "Colégio Vale do Pinhão", Cnpj("39471628")},
              {kSecondTaker, "Biblioteca Campo Aberto", Cnpj("57120846")},
              {kMedicalOperator, "Saúde Bem-te-vi", Cnpj("64835017")},
              {kDentalOperator, "Odonto Sabiá", Cnpj("91057263")}});
  AddLessons(staff);
  AddHealthPlans(staff);
  AddAlimonies(staff);
  AddServiceTakers(staff);
}

}  // namespace folha::host::sample
