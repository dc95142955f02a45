#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/report/parameters.h"

namespace folha {

/// Keeps a form's tax code within some groups of taxes, and its variation among those of that code. It
/// must live for as long as the user fills the form.
class TnControleImposto {
 public:
  void SetCodigoImposto(TnFraControle& editor) { code_ = &editor; }
  void SetVariacaoImposto(TnFraControle& editor) { variation_ = &editor; }
  /// Narrows the lookups of the two editors from now on.
  void CriarControleImposto();

  /// Without a group every tax is allowed.
  void LimparImpostoGrupo() { groups_.clear(); }
  void AddImpostoGrupo(std::string_view group) { groups_.emplace_back(group); }

 private:
  TnFraControle* code_ = nullptr;
  TnFraControle* variation_ = nullptr;
  std::vector<std::string> groups_;
};

}  // namespace folha
