#include "host/database/sample/documents.h"
#include "host/database/sample/topics.h"
#include "platform/payroll/labour_law.h"

namespace folha::host::sample {
namespace {

// The law's days, for both kinds of notice.
void AddNoticeTable(int labourUnion) {
  Rows rows;
  for (const int noticeType : {1, 2}) {
    for (int years = 0, days = kBasicNotice; days <= kLongestNotice; ++years, days += kNoticePerYear) {
      rows.push_back({labourUnion, noticeType, years, days});
    }
  }
  InsertRows("SINDAVISO", "CODIGOSIND, TIPOAVISO, ANOSTRAB, DIAS", rows);
}

}  // namespace

void AddUnions() {
  const Date since(2010, 5, 1);
  InsertRows("SINDICATO", "CODIGOSIND, NOMESIND, CODIGOENTID, INSCRFEDERAL",
             {{kCommerceUnion, "Sindicato dos Comerciários do Planalto", "005.158.91234-7", Cnpj("61583927")},
              {kTeachersUnion, "Sindicato dos Professores do Planalto", "027.412.90876-2", Cnpj("52719384")},
              {kIndustryUnion, "Sindicato dos Metalúrgicos da Serra", "004.237.88140-5", Cnpj("48361052")}});
  InsertRows(
      "SINDCONVENCAO", "CODIGOSIND, DATAINICIAL, SALARIONORMATIVO",
      {{kCommerceUnion, since, 1850.0}, {kTeachersUnion, since, 0.0}, {kIndustryUnion, since, 2100.0}});
  AddNoticeTable(kCommerceUnion);

  // In industry, Christmas and New Year's Day do not count as vacation.
  InsertRows("SINDDIASDESCON", "CODIGOSIND, MES, DIA", {{kIndustryUnion, 12, 25}, {kIndustryUnion, 1, 1}});

  // Those who work in commerce may have their averages taken over the last six months, where that pays more.
  InsertRows("SINDEXCECAOMEDIA", "CODIGOSIND, SEQEXCECAOMEDIA", {{kCommerceUnion, 1}});
  InsertRows("SINDEXCECAOMEDIADET", "CODIGOSIND, SEQEXCECAOMEDIA, MESESMEDIA", {{kCommerceUnion, 1, 6}});
  Rows events;
  for (const int event : {evento::kMediaValorFerias, evento::kMediaValorAbono, evento::kMediaValorAviso}) {
    events.push_back({kCommerceUnion, 1, event});
  }
  InsertRows("SINDEXCECAOMEDIAEVENTO", "CODIGOSIND, SEQEXCECAOMEDIA, CODIGOEVENTO", events);
}

}  // namespace folha::host::sample
