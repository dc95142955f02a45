/*
 * Gives the data tests a new database for every test, with the connection that ExecutarSQL and its
 * like use without being handed one. The helpers write and read codes through that same
 * connection.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/data/connection_module.h"
#include "platform/data/sql.h"
#include "tests/support/test_database.h"

namespace folha::test {

/// A shared connection to a database whose one table, ITEM, is empty.
class ScratchDatabaseTest : public ::testing::Test {
 protected:
  ScratchDatabaseTest() {
    database.Get().ExecuteScript(
        "CREATE TABLE ITEM (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40), DATA DATE, PAI INTEGER)");
  }

  // Leaves the other columns null.
  static void Insert(int code) { ExecutarSQLDireto("INSERT INTO ITEM (CODIGO) VALUES (:Codigo)", {code}); }

  static std::vector<int> Codes() {
    std::vector<int> codes;
    const Cursor items = ExecutarSQL("SELECT CODIGO FROM ITEM ORDER BY 1");
    for (const auto& item : *items) codes.push_back(item["Codigo"].AsInteger());
    return codes;
  }

  // The order matters: the connection is built from the database and the repository, and is
  // destroyed before them.
  TestDatabase database{TestDatabase::Content::Empty};
  SqlRepository repository;
  TnDMConexao connection{database.Get(), repository};
};

}  // namespace folha::test
