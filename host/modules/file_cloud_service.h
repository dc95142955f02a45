#pragma once

#include <filesystem>

#include "platform/data/json.h"
#include "platform/payroll/cloud_service.h"

namespace folha::host {

/// Stands in for the cloud service: each notice becomes a line of JSON at the end of a local file.
class FileCloudService : public InWebServiceTaviServicoDecorrente {
 public:
  /// The host global gArquivoSincronizacao, else a file in the user's temporary folder.
  static std::filesystem::path File();

  Service& Iniciar(std::string_view type, Callback onAnswer, Date due, Date start) override;
  Service& Empresa(int code) override { return With("empresa", code); }
  Service& Estabelecimento(int code) override { return With("estabelecimento", code); }
  Service& InscricaoFederal(std::string_view registration) override {
    return With("inscricao", registration);
  }
  Service& Automatico() override { return With("automatico", true); }
  Service& Referencia(std::string_view text) override { return With("referencia", text); }
  Service& Chave(std::string_view key) override { return With("chave", key); }
  Service& Substituir() override { return With("substituir", true); }
  Service& Concluido() override { return With("concluido", true); }
  void Enviar() override;

 private:
  Service& With(std::string_view name, const Value& value);

  JsonObject notice_;
  Callback onAnswer_;
};

}  // namespace folha::host
