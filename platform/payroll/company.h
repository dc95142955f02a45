#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/data/sql_fragment.h"

namespace folha {

/// The company's name; empty for an unknown code.
std::string NomeEmpresa(int company);

/// The companies' own settings of the events.
class TnPylEventoEmpUtil {
 public:
  /// Loads the settings that meet `filter`: empty, or " AND " and a condition on CODIGOEMPRESA.
  void CarregaCursorEventoEmp(const SqlFragment& filter);

  /// Whether the event may be split among service takers or class types. Unless the company has said
  /// otherwise, all may but the taxes, which are worked out on the employee's whole pay.
  bool PermiteRateio(int company, int event, std::string_view structure) const;

 private:
  std::map<std::pair<int, int>, bool> apportionable_;
};

}  // namespace folha
