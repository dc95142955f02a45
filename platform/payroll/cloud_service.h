#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/container.h"
#include "platform/core/date.h"

namespace folha {

/// Tells the cloud service of something that the payroll has done. A notice is built up call by call,
/// from Iniciar to Enviar.
class InWebServiceTaviServicoDecorrente : public IInterface {
 public:
  using Service = InWebServiceTaviServicoDecorrente;

  struct Answer {
    bool success = false;
    std::string text;
    std::vector<std::string> messages;
  };
  using Callback = std::function<void(const Answer&)>;

  static constexpr std::string_view kGuid = "{6B1D0F52-93A4-4C7E-8E15-2F7A5C40D9B3}";

  ~InWebServiceTaviServicoDecorrente() override;

  virtual Service& Iniciar(std::string_view type, Callback onAnswer, Date due, Date start) = 0;
  virtual Service& Empresa(int code) = 0;
  virtual Service& Estabelecimento(int code) = 0;
  virtual Service& InscricaoFederal(std::string_view registration) = 0;
  /// Marks the notice as raised by the payroll itself, not by a person.
  virtual Service& Automatico() = 0;
  /// The date by which people know the notice.
  virtual Service& Referencia(std::string_view text) = 0;
  virtual Service& Chave(std::string_view key) = 0;
  /// Lets the notice replace an earlier one of the same key.
  virtual Service& Substituir() = 0;
  /// Marks what it tells of as done.
  virtual Service& Concluido() = 0;
  /// Sends the notice and reports the outcome to the callback.
  virtual void Enviar() = 0;
};

}  // namespace folha
