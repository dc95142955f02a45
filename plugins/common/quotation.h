#pragma once

#include <string>

#include "platform/data/sql.h"

namespace folha {

/// The quotation of a currency for that day: its latest on or before it. 0 without one.
inline double QuotationOn(int currency, Date date) {
  return QueryValue("Cotacao02", {currency, date}).AsFloat();
}

inline std::string NoQuotationMessage(Date date) { return "Não existe cotação para " + DateToStr(date); }

}  // namespace folha
