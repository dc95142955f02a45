#pragma once

#include <functional>
#include <string_view>

#include "platform/data/data_module.h"

namespace folha {

/// `LOGOPERACAO.ETAPA`.
enum class LogStep { Started = 1, Succeeded = 2, Failed = 3 };

/// Records a step of a module's long operation in the database.
void LogDB(const TnDM& module, LogStep step, int code, std::string_view text);

/// Runs `work`; for a module with the logging flag, between a record of its start and one of its outcome.
void RunLogged(const TnDMClientDataSet& module, int code, std::string_view text,
               const std::function<void()>& work);

}  // namespace folha
