/*
 * Checks how statements get their values, are prepared, have their rows kept and are found by
 * name. Values come by position, by name or inside an SqlFragment, and reach the database bound to
 * parameters. CountingConnection tells how often a text was prepared, and KeptRows answers a
 * repeated read from memory while a KeepingRows is alive. The tests run on the table ITEM over the
 * fixture's connection, or over a second one that takes its place for a while.
 */
#include <fstream>

#include "platform/data/transaction.h"
#include "plugins/common/mapping.h"
#include "tests/platform/data/scratch_fixture.h"
#include "tests/support/counting.h"

namespace folha {
namespace {

using test::CountingConnection;

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;
using SqlTest = test::ScratchDatabaseTest;

TEST_F(SqlTest, ValuesAreBoundToDistinctNamesInOrderOfFirstAppearance) {
  for (const int code : {1, 2, 3, 4}) Insert(code);
  // The statement has two parameters: :ATE is :Ate again, and the names in the comment and in the
  // quoted text do not count.
  const char* sql = R"(
    SELECT COUNT(*) FROM ITEM  -- :comment
     WHERE CODIGO <= :Ate AND CODIGO >= :De AND CODIGO <> :ATE AND ':text' <> '')";

  // Ate is 4 and De is 2, which leaves codes 2 and 3.
  EXPECT_EQ(QueryValue(sql, {4, 2}), 2);
  // By name the order is free and a spare value is ignored; by position a spare value is refused.
  EXPECT_EQ(ExecutarSQL(sql, TParams{{"de", 1}, {"ate", 4}, {"unused", 0}})->Field(0).AsInteger(), 3);
  EXPECT_THROW(QueryValue(sql, {4, 2, 4}), EDatabaseError);
  EXPECT_THROW(ExecutarSQL(sql, TParams{{"de", 1}}), EDatabaseError);
}

TEST_F(SqlTest, AFragmentBindsItsValuesWhereTheyStandAmongTheCallersOwn) {
  for (const int code : {1, 2, 3, 4}) Insert(code);
  // The fragment brings the value of its own question mark, and the caller's 3 goes to :Codigo, so
  // row 3 gets the name.
  ExecutarSQLDireto(SqlFragment("UPDATE ITEM SET NOME = ? WHERE CODIGO = :Codigo", {"d'Ávila"}), {3});
  // The second piece stands first in the text, and its value is bound first.
  const SqlFragment sql = FormatSql(
      "SELECT COUNT(*) FROM ITEM WHERE CODIGO >= :De AND (%1:s OR %0:s) AND CODIGO <= :Ate AND ':5 ?' <> ''",
      {SqlFragment("CODIGO = ?", {4}), SqlFragment("NOME = ?", {"d'Ávila"})});

  // Row 3 matches by name and row 4 by code; each of the next two reads shuts one of them out by
  // its bounds.
  EXPECT_EQ(QueryValue(sql, {1, 4}), 2);
  EXPECT_EQ(QueryValue(sql, {4, 4}), 1);
  EXPECT_EQ(ExecutarSQL(sql, TParams{{"ate", 3}, {"de", 1}})->Field(0).AsInteger(), 1);
  EXPECT_THROW(QueryValue(sql, {1, 4, 3}), EDatabaseError);
  // Its text alone lacks the values.
  EXPECT_THROW(QueryValue(sql.Text(), {1, 4}), EDatabaseError);
}

TEST_F(SqlTest, RefusesANameThatStartsWithADigitAndATextWithANul) {
  for (const int code : {1, 2, 3, 4}) Insert(code);
  // Once read as the code 1 written in place, which selected every row below 3.
  EXPECT_THAT(
      [] {
        ExecutarSQL("SELECT CODIGO FROM ITEM WHERE CODIGO < :1", TParams{{"1", 2}});
      },
      ThrowsMessage<EDatabaseError>(HasSubstr("':1'")));
  // The length is given because the text would otherwise end at the NUL.
  EXPECT_THROW(SqlFragment("NOME = ?", {std::string("Jo\0ana", 6)}), EConvertError);
}

TEST_F(SqlTest, AStatementIsPreparedOnceWhateverCodesItSelects) {
  for (const int code : {1, 2, 3, 4, 5, 6}) Insert(code);
  CountingConnection counted(database.Get());
  // While it lives, this connection serves the free functions, so their statements pass through
  // the counter.
  const TnDMConexao shared(counted, repository);
  const auto count = [](const char* codes) {
    return PegarQtdRegistro("ITEM", "1 = 1" + FilterInterval("CODIGO", codes));
  };

  // Each employee of a report printed once a termination brings codes of their own.
  EXPECT_THAT((std::vector{count("1"), count("5"), count("1,3"), count("2,4,6"), count("1-2"), count("3-6")}),
              ElementsAre(1, 1, 2, 3, 2, 4));
  // Six lists make just three texts, so the codes must be bound; written in place, they would make
  // six.
  EXPECT_EQ(counted.prepared.size(), 3);
  for (const auto& [text, times] : counted.prepared) EXPECT_EQ(times, 1) << text;
}

TEST_F(SqlTest, AStatementInSteadyUseStaysPreparedWhileManyOthersComeAndGo) {
  Insert(1);
  CountingConnection counted(database.Get());
  const TnDMConexao shared(counted, repository);
  const std::string steady = "SELECT COUNT(*) FROM ITEM WHERE CODIGO = :Codigo";

  // Each round brings a text not seen before, while the steady one is read again and so must not
  // be let go.
  for (int other = 0; other < 2000; ++other) {
    EXPECT_EQ(QueryValue(steady, {1}), 1);
    QueryValue("SELECT " + std::to_string(other) + " FROM ITEM");
  }
  EXPECT_EQ(counted.prepared["SELECT COUNT(*) FROM ITEM WHERE CODIGO = $1"], 1);
  // Looking up a text that is not in the map gives 0, so this shows that the passing statements
  // were counted as well.
  EXPECT_EQ(counted.prepared["SELECT 1999 FROM ITEM"], 1);
}

/// Kept rows, and rows that reach the table behind the connection's back, which a kept query does not see.
class KeptRowsTest : public SqlTest {
 protected:
  // Writes directly on the database, past the connection that would let go of the kept rows.
  void SneakIn(int code, const Value& parent = Value()) {
    database.Get().ExecuteScript(Format("INSERT INTO ITEM (CODIGO, PAI) VALUES (%d, %s)",
                                        {code, parent.IsNull() ? "NULL" : parent.AsString()}));
  }
  static Value CountFrom(int code) {
    return QueryValue("SELECT COUNT(*) FROM ITEM WHERE CODIGO >= :De", {code});
  }
};

TEST_F(KeptRowsTest, KeptRowsAreReadAgainUntilSomethingIsWrittenOrUndone) {
  Insert(1);
  KeptRows kept;
  {
    const KeepingRows keeping(kept);
    EXPECT_EQ(CountFrom(1), 1);
    SneakIn(2);
    EXPECT_EQ(CountFrom(1), 1);
    // Another value makes another read: this one was not kept yet, and sees both rows.
    EXPECT_EQ(CountFrom(0), 2);
  }
  // With KeepingRows gone, the table itself is read.
  EXPECT_EQ(CountFrom(1), 2);
  {
    const KeepingRows keeping(kept);
    // The same KeptRows serves again and still has the count from the first block.
    EXPECT_EQ(CountFrom(1), 1);
    // A write through the connection drops what was kept, so the row sneaked in shows up too.
    Insert(3);
    EXPECT_EQ(CountFrom(1), 3);
    SneakIn(4);
    {
      Transaction transaction;
      // A commit with nothing written keeps the rows, while a transaction that ends without one
      // drops them: the count goes from 3 to 4.
      transaction.Commit();
    }
    EXPECT_EQ(CountFrom(1), 3);
    { Transaction transaction; }
    EXPECT_EQ(CountFrom(1), 4);
  }
}

TEST_F(KeptRowsTest, BoundedKeptRowsLetGoOfTheStatementReadLongestAgo) {
  Insert(1);
  // Has room for two statements, where the same text with another value counts as another.
  KeptRows kept(2);
  const KeepingRows keeping(kept);
  EXPECT_EQ(CountFrom(0), 1);
  EXPECT_EQ(CountFrom(1), 1);
  SneakIn(2);
  // Reading the first again makes the second the one read longest ago, which a third pushes out.
  EXPECT_EQ(CountFrom(0), 1);
  EXPECT_EQ(CountFrom(2), 1);
  EXPECT_EQ(CountFrom(0), 1);
  // Read from the table again, which now has codes 1 and 2; keeping it pushes out the read from 2.
  EXPECT_EQ(CountFrom(1), 2);
  SneakIn(3);
  // The first, read again every other time, stays; the third went when the second came back.
  EXPECT_EQ(CountFrom(0), 1);
  // Codes 2 and 3: the kept count of 1 is gone.
  EXPECT_EQ(CountFrom(2), 2);
}

TEST_F(KeptRowsTest, NarrowedReadsTakeTheirRowsInOrderFromOneReadOfTheWholeStatement) {
  const auto add = [](int code, const Value& parent) {
    ExecutarSQLDireto("INSERT INTO ITEM (CODIGO, PAI) VALUES (:Codigo, :Pai)", {code, parent});
  };
  const auto children = [](const Value& parent) {
    TnClientDataSet items;
    items.SetCommandText("SELECT CODIGO, PAI FROM ITEM ORDER BY CODIGO DESC");
    // The parent is passed beside the statement and not in its text, so one kept read can serve
    // each parent.
    items.Open(TParams{}, {{"Pai", parent}});
    std::vector<int> codes;
    for (const auto& item : items) codes.push_back(item["Codigo"].AsInteger());
    return codes;
  };
  // Odd codes get parent 1 and even codes parent 0; code 6 has none.
  for (const int code : {1, 2, 3, 4, 5}) add(code, code % 2);
  add(6, Value());

  EXPECT_THAT(children(1), ElementsAre(5, 3, 1));
  // A null parent finds the rows without one, which a comparison with = in SQL would not.
  EXPECT_THAT(children(Value()), ElementsAre(6));
  KeptRows kept(2);
  const KeepingRows keeping(kept);
  EXPECT_THAT(children(0), ElementsAre(4, 2));
  // Read once: what reaches the table afterwards is in no narrowing.
  SneakIn(7, 1);
  EXPECT_THAT(children(1), ElementsAre(5, 3, 1));
  EXPECT_THAT(children(0), ElementsAre(4, 2));
  // This write goes through the connection, so the statement is read anew and the 7 sneaked in
  // appears as well.
  add(8, 0);
  EXPECT_THAT(children(0), ElementsAre(8, 4, 2));
  EXPECT_THAT(children(1), ElementsAre(7, 5, 3, 1));

  TnClientDataSet unknown;
  unknown.SetCommandText("SELECT CODIGO FROM ITEM");
  // Rows cannot be narrowed by a column that the statement does not select.
  EXPECT_THROW(unknown.Open(TParams{}, {{"Pai", 1}}), EDatabaseError);
}

struct TMapItem : TnFieldMapper {
  TField& codigo = Field("CODIGO");
};

TEST_F(SqlTest, ARefreshKeepsFieldsMapperAndIndexAndDropsTheRange) {
  for (const int code : {1, 2, 3}) Insert(code);
  Cursor items;
  // The second column of the same name is called Codigo_1. It holds the negated code, so the index
  // on it puts the highest code first.
  OpenOrRefresh(items, "SELECT CODIGO, -CODIGO AS CODIGO FROM ITEM WHERE CODIGO <= :Ate ORDER BY 1", {2});
  const TField& code = items->FieldByName("Codigo");
  const TMapItem& mapper = ObterMapeamento<TMapItem>(*items);
  items->SetIndexFieldNames("Codigo_1");
  items->SetRange({-1});

  // The cursor is already open, so its own statement runs again with the new value, and the text
  // given here is ignored.
  OpenOrRefresh(items, "not run", {3});
  // With the range on -1 still in force, there would be one row.
  EXPECT_EQ(items->RecordCount(), 3);
  EXPECT_EQ(code.AsInteger(), 3);
  EXPECT_EQ(&ObterMapeamento<TMapItem>(*items), &mapper);
  EXPECT_EQ(mapper.codigo.AsInteger(), 3);
}

TEST_F(SqlTest, RepositoryStatementsRunByName) {
  const test::TempFolder folder;
  std::ofstream(folder / "items.sql")
      << "-- Items.\n\n-- name: Item01\n-- Takes 100% of them.\n"
         "SELECT CODIGO\n  FROM ITEM;\n\n-- name: ItemDel\nDELETE FROM ITEM\n";
  // The connection was built on this very object, so it finds the statements loaded into it now.
  repository = SqlRepository::Load(folder.Path());
  Insert(5);

  // The remark under the name and the closing semicolon are not part of the statement.
  EXPECT_EQ(PegarSQL("ITEM01"), "SELECT CODIGO\n  FROM ITEM");
  EXPECT_EQ(QueryValue("Item01"), 5);
  EXPECT_EQ(ExecutarSQLDireto("itemdel"), 1);
  EXPECT_THROW(ExecutarSQL("Item02"), EDatabaseError);
}

TEST_F(SqlTest, ALiteralFindsTheValueThatWasBound) {
  // The name holds a quote, the end of a VALUES list, a comment mark and a backslash, each of
  // which could break a literal.
  const Values row{-7, "d'Ávila'); --\\", Date(2025, 3, 1)};
  ExecutarSQLDireto("INSERT INTO ITEM (CODIGO, NOME, DATA) VALUES (:a, :b, :c)", row);
  // The minus sign before the first place is deliberate: -7 written bare would make "--", which
  // starts a comment. Read properly, 0 - (-7) - 14 is -7 again. The 0.5 must have a decimal point,
  // though the program's own texts use a comma.
  const std::string same =
      Format("CODIGO = 0-%s-14 AND NOME = %s AND DATA = %s AND CODIGO < %s",
             {ValorParaSQL(row[0]), ValorParaSQL(row[1]), ValorParaSQL(row[2]), ValorParaSQL(0.5)});

  EXPECT_EQ(PegarQtdRegistro("ITEM", same), 1);
  EXPECT_TRUE(PegarTemRegistro("ITEM", same));
  // No row has code 7, and a missing row reads as null.
  EXPECT_TRUE(PegarValorCampo("ITEM", "NOME", "CODIGO = :Codigo", {7}).IsNull());
}

TEST_F(SqlTest, AProcessingGroupNarrowsTheCompaniesAndNeverWidensThem) {
  database.Get().ExecuteScript(R"(
    CREATE TABLE GRUPOPROCEMPRESA (CODIGOGRUPOPROC INTEGER, CODIGOEMPRESA INTEGER);
    INSERT INTO GRUPOPROCEMPRESA VALUES (1, 1), (1, 3))");
  for (const int code : {1, 2, 3}) Insert(code);
  const auto selected = [](int group, const char* companies) {
    return PegarQtdRegistro("ITEM",
                            "1 = 1" + FilterInterval("CODIGO", EmpresasGrupoCalculo(group, companies)));
  };

  // Group 0 sets no limit, and group 1 has companies 1 and 3. With "2-3" that leaves 3, and with
  // "2" it leaves none, which must not turn into an empty list, since that would select all.
  EXPECT_THAT((std::vector{selected(0, ""), selected(1, ""), selected(1, "2-3"), selected(1, "2")}),
              ElementsAre(3, 2, 1, 0));
}

}  // namespace
}  // namespace folha
