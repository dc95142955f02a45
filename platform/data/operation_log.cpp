#include "platform/data/operation_log.h"

#include "platform/core/environment.h"
#include "platform/data/connection_module.h"
#include "platform/data/sql.h"

namespace folha {

void LogDB(const TnDM& module, LogStep step, int code, std::string_view text) {
  ExecutarSQLDireto(R"(
      INSERT INTO LOGOPERACAO (DATAHORA, CODIGOUSUARIO, MODULO, CODIGOOPERACAO, DESCROPERACAO, ETAPA)
      VALUES (:Moment, :UserCode, :Module, :Code, :Text, :Step))",
                    {Now(), SharedConnection().CodigoUsuario(), module.Name(), code, text, step});
}

void RunLogged(const TnDMClientDataSet& module, int code, std::string_view text,
               const std::function<void()>& work) {
  if (!module.Flags().logging) return work();

  LogDB(module, LogStep::Started, code, text);
  try {
    work();
  } catch (const Exception&) {
    LogDB(module, LogStep::Failed, code, text);
    throw;
  }
  LogDB(module, LogStep::Succeeded, code, text);
}

}  // namespace folha
