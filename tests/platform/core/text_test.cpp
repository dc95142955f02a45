/*
 * Checks the text functions on UTF-8: padding, cutting, case, composition of accents, validity and
 * sort order. The sorting tests share one helper, which takes a list already in the expected order
 * and compares its names pair by pair.
 */
#include "platform/core/text.h"

#include <gtest/gtest.h>

namespace folha {
namespace {

TEST(Text, CountsCharactersAndNotBytes) {
  // "ação" has four characters in six bytes, so a width of 6 takes two dots, where a count of
  // bytes would add none.
  EXPECT_EQ(PreencherEsquerda("ação", 6, '.'), "..ação");
  EXPECT_EQ(PreencherDireita("ação", 3, '.'), "ação");
  // Positions start at 0: ç is character 6 and ã is character 7.
  EXPECT_EQ(Substring("Conceição", 6, 2), "çã");
  EXPECT_EQ(Substring("São", 5), "");
  EXPECT_EQ(UpperCase("Conceição 1º ÷"), "CONCEIÇÃO 1º ÷");
  EXPECT_EQ(LowerCase("ÁLVARO × Ü"), "álvaro × ü");
}

TEST(Text, ChangesTheCaseOfEveryScript) {
  const struct {
    std::string_view lower;
    std::string_view upper;
  } kCases[] = {
      {"nguyễn văn", "NGUYỄN VĂN"}, {"łukasz", "ŁUKASZ"}, {"çağlar", "ÇAĞLAR"},
      {"ørjan đặng", "ØRJAN ĐẶNG"}, {"σοφία", "ΣΟΦΊΑ"},   {"שרה 1º", "שרה 1º"},
  };
  for (const auto& [lower, upper] : kCases) {
    EXPECT_EQ(UpperCase(lower), upper);
    EXPECT_EQ(LowerCase(upper), lower);
  }
  // This stands outside the table because it does not come back: "STRASSE" has no ß to restore.
  EXPECT_EQ(UpperCase("Straße"), "STRASSE");
}

TEST(Text, ComposesAccentsThatArriveApart) {
  const std::string apart = "Jose\u0301 Conceic\u0327a\u0303o";
  EXPECT_FALSE(IsComposed(apart));
  EXPECT_EQ(Composed(apart), "José Conceição");
  EXPECT_TRUE(IsComposed("José Nguyễn 中文"));
  EXPECT_EQ(Composed("S\xE3o"), "S\uFFFDo");
}

TEST(Text, TellsStrayBytesFromCharacters) {
  EXPECT_TRUE(IsValidUtf8("São € 𝄞"));
  // In order: a Latin-1 byte, a lead byte without its continuation, two overlong forms and a
  // surrogate.
  for (const char* text : {"S\xE3o", "\xC3", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80"}) {
    EXPECT_FALSE(IsValidUtf8(text));
  }
  EXPECT_EQ(Length("S\xE3o"), 3);
}

void SortsInTheOrderGiven(const std::vector<std::string>& names) {
  for (std::size_t a = 0; a < names.size(); ++a) {
    for (std::size_t b = 0; b < names.size(); ++b) {
      // Both orders of each pair are tried, and each name against itself, so a comparison that is
      // not symmetric fails too.
      EXPECT_EQ(CompareText(names[a], names[b]) <=> 0, a <=> b) << names[a] << " and " << names[b];
    }
  }
}

TEST(Text, SortsAsABrazilianReads) {
  // Case and accents decide only between names that are otherwise equal, and a space sorts before
  // a letter, as in "Ana Paula" before "Anabela".
  const std::vector<std::string> names = {"",       "1.01",      "1.02",    "Alvaro", "álvaro",
                                          "Álvaro", "Ana Paula", "Anabela", "Ângela", "bruno",
                                          "Bruno",  "Çedilha",   "Célia",   "Zé"};
  SortsInTheOrderGiven(names);
}

TEST(Text, FilesALetterOfAnyScriptUnderItsBaseLetter) {
  SortsInTheOrderGiven({"Dalva", "Đặng", "Daniel", "Jose", "Jose\u0301", "José", "Josefa", "Lucas", "Łukasz",
                        "Luzia", "Olga", "Ørjan", "Orlando", "Saulo", "Şebnem", "Sílvia", "Yara"});
}

TEST(Text, FindsANameInAnyCase) {
  const NameMap<int> columns = {{"CodigoEmpresa", 1}};
  EXPECT_TRUE(columns.contains("CODIGOEMPRESA"));
  EXPECT_FALSE(columns.contains("CodigoEmpres"));
}

}  // namespace
}  // namespace folha
