/*
 * Builds one notice as a JSON object, from Iniciar through the chained setters, until Enviar
 * appends it as a line to the local file and tells the callback, if there is one, how the write
 * went.
 */
#include "host/modules/file_cloud_service.h"

#include <fstream>

#include "platform/core/environment.h"

namespace folha::host {

std::filesystem::path FileCloudService::File() {
  const std::string chosen = ExternalVar("gArquivoSincronizacao");
  return chosen.empty() ? PegarDirTemp() / "sincronizacao.jsonl" : std::filesystem::path(chosen);
}

FileCloudService::Service& FileCloudService::Iniciar(std::string_view type, Callback onAnswer, Date due,
                                                     Date start) {
  notice_ = {{"tipo", type}, {"vencimento", due}, {"inicio", start}};
  onAnswer_ = std::move(onAnswer);
  return *this;
}

FileCloudService::Service& FileCloudService::With(std::string_view name, const Value& value) {
  notice_.Set(name, value);
  return *this;
}

void FileCloudService::Enviar() {
  std::ofstream out(File(), std::ios::app);
  out << notice_.ToJson() << std::endl;
  if (!onAnswer_) return;
  // std::endl has flushed by now, so the stream's state covers opening, writing and flushing
  // alike.
  onAnswer_(out ? Answer{.success = true}
                : Answer{.text = "Não foi possível gravar o arquivo:", .messages = {File().string()}});
}

}  // namespace folha::host
