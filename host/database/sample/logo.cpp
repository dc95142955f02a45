#include <cstdint>

#include "host/database/sample/topics.h"
#include "platform/data/sql.h"

namespace folha::host::sample {
namespace {

constexpr std::uint8_t kLogo[] = {
#include "logo_bytes.inc"
};

}  // namespace

// The second company has none, which a payslip that asks for it remarks on.
void AddLogo() {
  ExecutarSQLDireto("UPDATE EMPRESA SET LOGOTIPOEMPRESA = :pLogotipo WHERE CODIGOEMPRESA = 1",
                    Values{Value::Blob({reinterpret_cast<const char*>(kLogo), sizeof kLogo})});
}

}  // namespace folha::host::sample
