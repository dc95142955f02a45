#include "host/drivers/drivers.h"

#include "host/drivers/postgres_connection.h"
#include "host/drivers/sqlite_connection.h"
#include "platform/core/error.h"

namespace folha::host {
namespace {

constexpr std::size_t kNone = std::string_view::npos;

/// The ":password" of "scheme://user:password@host". It runs to the last '@', whatever it holds.
std::string_view PasswordOfUser(std::string_view location) {
  const std::size_t scheme = location.find("://");
  const std::size_t colon = location.find(':', scheme == kNone ? 0 : scheme + 1);
  const std::size_t at = location.rfind('@');
  return at != kNone && colon < at ? location.substr(colon, at - colon) : std::string_view();
}

}  // namespace

bool IsPostgresUrl(std::string_view location) {
  return location.starts_with("postgresql://") || location.starts_with("postgres://");
}

std::string DescribeLocation(std::string_view location) {
  constexpr std::string_view kOption = "password=";
  const std::size_t option = location.find(kOption);
  const std::string_view shown = location.substr(0, option);

  std::string text(shown);
  if (const auto password = PasswordOfUser(shown); !password.empty()) {
    text.erase(static_cast<std::size_t>(password.data() - shown.data()), password.size());
  }
  return option == kNone ? text : text.append(kOption).append("***");
}

std::unique_ptr<Connection> OpenDatabase(const std::string& location, OpenMode mode) {
  try {
    return IsPostgresUrl(location) ? OpenPostgres(location) : OpenSqlite(location, mode);
  } catch (const EDatabaseError& error) {
    // An unescaped '@' or '/' makes libpq take a piece of the password for the server, and name it.
    const bool misread = IsPostgresUrl(location) && PasswordOfUser(location).find_first_of("@/") != kNone;
    throw EDatabaseError("Não foi possível abrir o banco de dados " + DescribeLocation(location) + ": " +
                         (misread ? "numa senha, '@' escreve-se %40 e '/' escreve-se %2F" : error.what()));
  }
}

}  // namespace folha::host
