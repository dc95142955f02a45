/*
 * Writes the rows that describe the two sample employers, from the companies themselves down to
 * their establishments and departments. AddCompanies is the entry point and hands over to
 * AddEstablishments once the company rows exist. The company, establishment, state and town codes
 * are literals repeated from table to table, so a changed code has to be changed in each list that
 * carries it.
 */
#include "host/database/sample/documents.h"
#include "host/database/sample/topics.h"

namespace folha::host::sample {
namespace {

constexpr int kCnpj = 2;

void AddEstablishments() {
  // Cnpj adds a four-digit establishment number and two check digits to these roots, so the three
  // establishments of the first company share 73.948.215 and differ after the slash.
  constexpr std::string_view kFirst = "73948215";
  constexpr std::string_view kSecond = "86204731";
  InsertRows("TIPOLOGRAD", "CODIGOTIPOLOGRAD, DESCRTIPOLOGRAD", {{kStreet, "Rua"}, {kAvenue, "Avenida"}});
  // Town codes count within a state: 1 is Curitiba in PR but Joinville in SC. A row that names a
  // town therefore has to carry both SIGLAESTADO and CODIGOMUNIC.
  InsertRows("MUNICIPIO", "SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC",
             {{"PR", 1, "Curitiba"}, {"PR", 2, "São José dos Pinhais"}, {"SC", 1, "Joinville"}});
  InsertRows(
      "ESTAB",
      "CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL, CODIGOTIPOLOGRAD, ENDERESTAB, "
      "NUMERO, COMPLENDER, BAIRRO, SIGLAESTADO, CODIGOMUNIC, CEP, CODIGOATIVFEDERAL, CODIGOTABFERIADO",
      {{1, 1, "Araucária Livros - Matriz", kCnpj, Cnpj(kFirst, 1), kAvenue, "das Gralhas Azuis", "1250",
        "3º andar", "Centro", "PR", 1, "80010-120", "4761-0/01", kHolidayTable},
       {1, 2, "Araucária Livros - Loja e Depósito", kCnpj, Cnpj(kFirst, 2), kStreet, "dos Tropeiros", "480",
        Value(), "Afonso Pena", "PR", 2, "83045-210", "4761-0/01", kHolidayTable},
       {1, 3, "Araucária Livros - Centro de Ensino", kCnpj, Cnpj(kFirst, 3), kStreet, "das Pitangueiras",
        "77", Value(), "Água Verde", "PR", 1, "80240-310", "8599-6/04", kHolidayTable},
       {2, 1, "Metalúrgica Serra do Ipê - Fábrica", kCnpj, Cnpj(kSecond, 1), kStreet, "dos Ferreiros", "3100",
        "Galpão B", "Zona Industrial", "SC", 1, "89219-500", "2599-3/99", kHolidayTable}});
  // The dotted code is the path in the chart, so "01.02" lies under "01", and each parent is
  // listed before its children. Codes belong to one establishment: "02" is present in
  // establishments 1 and 2 of the first company, each with its own branches.
  InsertRows("ORGANOGRAMA", "CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, DESCRORGAN",
             {{1, 1, "01", "Administração"},
              {1, 1, "01.01", "Serviços Administrativos"},
              {1, 1, "01.02", "Financeiro"},
              {1, 1, "02", "Comercial"},
              {1, 1, "02.01", "Vendas Corporativas"},
              {1, 1, "02.02", "Suporte ao Cliente"},
              {1, 2, "02", "Comercial"},
              {1, 2, "02.01", "Loja"},
              {1, 2, "03", "Logística"},
              {1, 2, "03.01", "Estoque"},
              {1, 2, "03.02", "Expedição"},
              {1, 3, "04", "Ensino"},
              {1, 3, "04.01", "Corpo Docente"},
              {2, 1, "01", "Produção"},
              {2, 1, "01.01", "Usinagem"}});
}

}  // namespace

void AddCompanies() {
  constexpr int kCommerceFpas = 515;
  constexpr int kIndustryFpas = 507;
  const Date founded(2010, 1, 1);

  InsertRows("EMPRESA", "CODIGOEMPRESA, NOMEEMPRESA",
             {{1, "Araucária Livros e Cursos Ltda."}, {2, "Metalúrgica Serra do Ipê Ltda."}});
  // Only the first company has UTILRATEIO set, so the sample holds both settings.
  InsertRows("CFGEMPRESAPYL", "CODIGOEMPRESA, UTILRATEIO, PORTEEMP", {{1, 1, 1}, {2, 0, 1}});
  InsertRows("GRUPOPROCEMPRESA", "CODIGOGRUPOPROC, CODIGOEMPRESA", {{1, 1}, {1, 2}});
  InsertRows("GPS", "CODIGOEMPRESA, CODIGOTABGPS, DATAINICIAL, CODIGOFPAS",
             {{1, 1, founded, kCommerceFpas}, {2, 1, founded, kIndustryFpas}});
  // Comes after EMPRESA, because the establishment and department rows carry the company codes
  // inserted there.
  AddEstablishments();
}

}  // namespace folha::host::sample
