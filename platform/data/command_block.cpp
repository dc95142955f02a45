/*
 * Runs collected statements in one transaction, and keeps a switch, shared by all blocks, that
 * decides whether a bare name may stand for a statement.
 */
#include "platform/data/command_block.h"

#include <utility>

#include "platform/data/sql.h"
#include "platform/data/transaction.h"

namespace folha {
namespace {

bool converting = true;

bool IsStatementName(std::string_view sql) { return sql.find_first_of(" \n") == std::string_view::npos; }

}  // namespace

void TAutoExecBlockCommand::Execute() {
  // The block is emptied first, so a statement that throws leaves nothing behind in it.
  const std::vector<SqlCommand> commands = std::exchange(commands_, {});
  Transaction transaction;
  for (const auto& [sql, values] : commands) {
    if (!PodeOnSQLConverte() && IsStatementName(sql)) throw EDatabaseError("Comando SQL inválido: " + sql);
    ExecutarSQLDireto(sql, values);
  }
  transaction.Commit();
}

bool PodeOnSQLConverte() { return converting; }

SqlConversionOff::SqlConversionOff() : wasOn_(std::exchange(converting, false)) {}

// Restoring the earlier state, rather than true, lets these objects nest.
SqlConversionOff::~SqlConversionOff() { converting = wasOn_; }

}  // namespace folha
