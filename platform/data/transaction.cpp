/*
 * Ties transaction levels and the connection control to the lifetime of objects, so that leaving a
 * scope, by an exception too, undoes what its start did.
 */
#include "platform/data/transaction.h"

namespace folha {

Transaction::Transaction() : connection_(SharedConnection()), level_(connection_.StartLevel(false)) {}

// Runs after Commit as well, so RollBackThrough must accept a level that has already ended.
Transaction::~Transaction() { connection_.RollBackThrough(level_); }

void Transaction::Commit() { connection_.CommitThrough(level_); }

SimulationTransaction::SimulationTransaction()
    : connection_(SharedConnection()), level_(connection_.StartLevel(true)) {}

SimulationTransaction::~SimulationTransaction() { connection_.RollBackThrough(level_); }

// The old state is read before the switch, so a nested object finds the control off and leaves it
// off.
ConnectionControlOff::ConnectionControlOff()
    : connection_(nDMConexao()), wasOn_(connection_ && connection_->IsControlled()) {
  if (connection_) connection_->ControleConexao(false);
}

ConnectionControlOff::~ConnectionControlOff() {
  if (connection_) connection_->ControleConexao(wasOn_);
}

}  // namespace folha
