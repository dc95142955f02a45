/*
 * Checks the data set held in memory: its indexes, ranges, filters, bookmarks, searches, edits,
 * clones and mappers. Every test starts from the same four people, appended out of order, and most
 * read back the names in the order in which the data set walks them. An index sets that order, a
 * range on it and a filter narrow the rows, and the Scoped types undo such a narrowing when they
 * go out of scope.
 */
#include "platform/data/data_set.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "plugins/common/mapping.h"

namespace folha {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DataSetTest : public ::testing::Test {
 protected:
  DataSetTest() {
    people.AppendRecord({2, 1, "Bruno"});
    people.AppendRecord({1, 7, "Érica"});
    people.AppendRecord({1, 3, "Álvaro"});
    people.AppendRecord({1, 5, "Fábio"});
  }

  static std::vector<std::string> Names(TnClientDataSet& dataSet) {
    std::vector<std::string> names;
    for (const auto& row : dataSet) names.push_back(row["nome"].AsString());
    return names;
  }

  // The true marks Contrato as required, so Post refuses a row that has it blank.
  TnClientDataSet people{{{"Empresa", ValueType::Integer},
                          {"Contrato", ValueType::Integer, true},
                          {"Nome", ValueType::Text},
                          {"Admissao", ValueType::Date}}};
};

TEST_F(DataSetTest, AnIndexSortsAsABrazilianReadsAndKeepsTheOrderOfEqualKeys) {
  people.SetIndexFieldNames("Nome");
  EXPECT_THAT(Names(people), ElementsAre("Álvaro", "Bruno", "Érica", "Fábio"));
  // Three people share company 1 and keep the order in which they were appended.
  people.SetIndexFieldNames("EMPRESA");
  EXPECT_THAT(Names(people), ElementsAre("Érica", "Álvaro", "Fábio", "Bruno"));
}

TEST_F(DataSetTest, TheEndsKeepTheirRowAndAnEmptyRangeReadsAsNull) {
  // Records count from 1, so this is the last of the four. Standing on it is not yet the end: Eof
  // turns true when Next finds no further row, and the last row stays readable.
  people.SetRecNo(4);
  EXPECT_FALSE(people.Eof());
  people.Next();
  EXPECT_TRUE(people.Eof());
  EXPECT_EQ(people["Nome"], "Fábio");

  people.SetIndexFieldNames("Empresa");
  people.SetRange({9});
  EXPECT_TRUE(people.Eof() && people.Bof() && people.IsEmpty());
  EXPECT_EQ(people.RecNo(), 0);
  EXPECT_TRUE(people["Nome"].IsNull());
}

TEST_F(DataSetTest, RangesFiltersAndBookmarksNestAndAreUndone) {
  people.SetIndexFieldNames("Empresa;Contrato");
  // The key may be shorter than the index: company alone leaves contracts 3, 5 and 7.
  const ScopedRange company(people, {1});
  ASSERT_TRUE(people.FindKey({1, 7}));
  {
    // Declared first, the bookmark is destroyed last, when the inner range and filter are gone and
    // Érica's row, contract 7, can be reached again.
    const ScopedBookmark back(people);
    // Both ends belong to the range, so contract 5 is in it. The filter below then takes out
    // contract 3.
    const ScopedRange contracts(people, {1, 2}, {1, 5});
    EXPECT_THAT(Names(people), ElementsAre("Álvaro", "Fábio"));
    const ScopedFilter later(people, {{"Contrato", 3, Relation::Greater}});
    EXPECT_THAT(Names(people), ElementsAre("Fábio"));
  }
  EXPECT_EQ(people["Nome"], "Érica");
  EXPECT_EQ(people.RecordCount(), 3);

  // Bruno is in company 2, outside the range still in force. A search that fails leaves the
  // current row where it was.
  EXPECT_FALSE(people.FindKey({2}));
  EXPECT_FALSE(people.Locate("Nome", {"Bruno"}));
  EXPECT_EQ(people["Nome"], "Érica");
}

TEST_F(DataSetTest, SearchesAmongManyRowsFollowLaterChanges) {
  // Adds 300 rows, so that the searches below have more than a handful to go through.
  for (int contract = 100; contract < 400; ++contract) people.AppendRecord({contract % 3, contract, "Outro"});
  people.SetIndexFieldNames("Nome");

  ASSERT_TRUE(people.Locate("Empresa", {1}));
  // Of the many rows of company 1, the search gives the first in index order and not the first
  // appended, which is Érica.
  EXPECT_EQ(people["Nome"], "Álvaro");
  ASSERT_TRUE(people.Locate("Contrato", {"250"}));
  people.Edit();
  // The row has just been found by its contract 250, so a search that remembered the old value
  // would still find it below.
  people.Set("Contrato", 7);
  people.Set("Nome", "Ana");
  people.Post();
  people.AppendRecord({3, 7.0, "Zeca"});
  ASSERT_TRUE(people.Locate("Contrato", {3}));
  people.Delete();

  EXPECT_FALSE(people.Locate("Contrato", {250}));
  EXPECT_FALSE(people.Locate("Contrato", {3}));
  people.SetFilter({{"Contrato", 7}});
  // Ana has taken contract 7 by the edit, Érica had it from the start, and Zeca's 7.0 was
  // converted on being appended.
  EXPECT_THAT(Names(people), ElementsAre("Ana", "Érica", "Zeca"));
}

TEST_F(DataSetTest, ACloneMovesOnItsOwnAndKeepsItsRows) {
  people.SetIndexFieldNames("Empresa");
  people.SetRange({2});
  // The clone takes the index along but not the range: it shows all four people, by company. The
  // row deleted next, Bruno's, stays in it.
  const auto clone = people.Clone();
  people.Delete();

  EXPECT_THAT(Names(people), IsEmpty());
  EXPECT_THAT(Names(*clone), ElementsAre("Érica", "Álvaro", "Fábio", "Bruno"));
}

TEST_F(DataSetTest, AnEditConvertsItsValuesAndCanBeRefusedOrCancelled) {
  people.First();
  people.Edit();
  people.Set("Admissao", "05/03/2024");
  EXPECT_EQ(people["Admissao"].Type(), ValueType::Date);
  // A zero date is stored as null.
  people.Set("Admissao", Date());
  EXPECT_TRUE(people["Admissao"].IsNull());
  EXPECT_THROW(people.Set("Contrato", "sete"), EConvertError);

  people.Set("Contrato", " ");
  EXPECT_EQ(people.FieldByName("Contrato").OldValue(), 1);
  // The refused Post leaves the edit open, so Cancel can still bring back the contract 1.
  EXPECT_THROW(people.Post(), EnField);
  people.Cancel();
  EXPECT_EQ(people["Contrato"], 1);
}

TEST_F(DataSetTest, MisuseIsRefused) {
  EXPECT_THROW(people["Salario"], EDatabaseError);
  EXPECT_THROW(people.SetIndexFieldNames("Empresa;%0:s"), EDatabaseError);
  // No index has been set, so there is no key for the range to apply to.
  EXPECT_THROW(people.SetRange({1}), EDatabaseError);
  // Set needs an Edit first.
  EXPECT_THROW(people.Set("Nome", "Ana"), EDatabaseError);
  people.Close();
  EXPECT_THROW(people.First(), EDatabaseError);
}

struct TMapPessoa : TnFieldMapper {
  TField& nome = Field("NOME");
};

TEST_F(DataSetTest, EachDataSetHasOneMapperOfAClass) {
  const auto clone = people.Clone();
  const auto& mapper = ObterMapeamento<TMapPessoa>(people);

  // Asking again gives the same object, so references to a mapper stay good between calls.
  EXPECT_EQ(&ObterMapeamento<TMapPessoa>(people), &mapper);
  EXPECT_EQ(mapper.nome.AsString(), "Fábio");
  // The clone stands on its first row, while the original stands on the last one appended.
  EXPECT_EQ(ObterMapeamento<TMapPessoa>(*clone).nome.AsString(), "Bruno");
}

}  // namespace
}  // namespace folha
