#pragma once

#include "platform/data/connection_module.h"

namespace folha {

/// One level of the shared connection's transaction; rolled back when it ends without Commit.
class Transaction {
 public:
  Transaction();
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  /// Does nothing when CommitAll has committed the level already.
  void Commit();

 private:
  TnDMConexao& connection_;
  TnDMConexao::LevelId level_;
};

/// A level that is always rolled back. Nothing that runs inside it can commit it, not even CommitAll.
class SimulationTransaction {
 public:
  SimulationTransaction();
  ~SimulationTransaction();
  SimulationTransaction(const SimulationTransaction&) = delete;
  SimulationTransaction& operator=(const SimulationTransaction&) = delete;

 private:
  TnDMConexao& connection_;
  TnDMConexao::LevelId level_;
};

/// Switches the connection control off for its lifetime, where there is a connection module.
class ConnectionControlOff {
 public:
  ConnectionControlOff();
  ~ConnectionControlOff();
  ConnectionControlOff(const ConnectionControlOff&) = delete;
  ConnectionControlOff& operator=(const ConnectionControlOff&) = delete;

 private:
  TnDMConexao* connection_;
  bool wasOn_;
};

}  // namespace folha
