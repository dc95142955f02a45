/*
 * Pins down how nested transactions share one connection: an inner Transaction can undo its own
 * work but cannot make it final, and a SimulationTransaction takes back what is done inside it.
 * The tests judge by Codes(), the rows left in the scratch database.
 */
#include "platform/data/transaction.h"

#include "tests/platform/data/scratch_fixture.h"

namespace folha {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using TransactionTest = test::ScratchDatabaseTest;

TEST_F(TransactionTest, AnInnerRollbackOrFailureLeavesTheOuterWork) {
  Transaction outer;
  Insert(1);
  {
    const Transaction inner;
    Insert(2);
  }
  // The repeated code must fail without ending or spoiling the outer transaction, or row 3 could
  // not follow.
  EXPECT_THROW(Insert(1), EDatabaseError);
  Insert(3);
  outer.Commit();

  EXPECT_FALSE(connection.InTransaction());
  EXPECT_THAT(Codes(), ElementsAre(1, 3));
}

TEST_F(TransactionTest, AnOuterRollbackUndoesAnInnerCommit) {
  connection.StartTransaction();
  Transaction inner;
  Insert(1);
  inner.Commit();
  connection.RollBack();

  EXPECT_THAT(Codes(), IsEmpty());
}

TEST_F(TransactionTest, NothingInsideASimulationCanEndIt) {
  connection.StartTransaction();
  Insert(1);
  connection.CommitAll();
  {
    const SimulationTransaction simulation;
    connection.RollBackRO();
    connection.StartTransaction();
    Insert(2);
    connection.CommitAll();
    EXPECT_THROW(connection.Commit(), EDatabaseError);
    // Undoes nothing: CommitAll has already closed the level opened above, so row 2 stays visible
    // until the simulation goes.
    connection.RollBack();
    Insert(3);
    EXPECT_THAT(Codes(), ElementsAre(1, 2, 3));
  }
  EXPECT_FALSE(connection.InTransaction());
  EXPECT_THAT(Codes(), ElementsAre(1));
}

TEST_F(TransactionTest, OnlyAControlledTransactionThatHasNotWrittenIsEndedAsReadOnly) {
  connection.StartTransaction();
  {
    const ConnectionControlOff controlOff;
    connection.RollBackRO();
    EXPECT_TRUE(connection.InTransaction());
  }
  connection.RollBackRO();
  EXPECT_FALSE(connection.InTransaction());

  connection.StartTransaction();
  Insert(1);
  connection.RollBackRO();
  EXPECT_THAT(Codes(), ElementsAre(1));
}

TEST_F(TransactionTest, WorkThatCouldNotBeUndoneIsNeverCommitted) {
  {
    Transaction outer;
    {
      const Transaction inner;
      Insert(1);
      // Takes away the savepoint that the inner destructor has to roll back to, so row 1 can no
      // longer be undone alone.
      database.Get().ExecuteScript("RELEASE SAVEPOINT level_1");
    }
    EXPECT_THROW(Insert(2), EDatabaseError);
    EXPECT_THROW(outer.Commit(), EDatabaseError);
  }
  EXPECT_THAT(Codes(), IsEmpty());
}

}  // namespace
}  // namespace folha
