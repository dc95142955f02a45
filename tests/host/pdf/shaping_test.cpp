#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "host/pdf/typeface.h"

namespace folha::host {
namespace {

/// The width of the letters of a word, each drawn alone as it stands when nothing joins it.
double ApartWidth(Typeface& face, const std::vector<std::string_view>& letters) {
  return std::accumulate(letters.begin(), letters.end(), 0.0,
                         [&](double sum, std::string_view letter) { return sum + face.Width(letter); });
}

TEST(Shaping, JoinsLettersAndSetsMarksWhereTheScriptWantsThem) {
  std::vector<char32_t> missing;
  Typeface face(false, false, [&](char32_t character) { missing.push_back(character); });

  // क् + ष is the conjunct क्ष: one shape, with no visible virama.
  EXPECT_LT(face.Width("क्ष"), ApartWidth(face, {"क", "्", "ष"}) - 0.1);
  // Arabic letters take their joined forms, of other widths than the forms that stand alone.
  EXPECT_GT(std::abs(face.Width("محمد") - ApartWidth(face, {"م", "ح", "م", "د"})), 0.1);
  // Hebrew points and Thai tone marks sit on their letter and take no room of their own.
  EXPECT_NEAR(face.Width("שָׂ"), face.Width("ש"), 1e-6);
  EXPECT_NEAR(face.Width("ดี"), face.Width("ด"), 1e-6);
  // Latin text keeps the widths of the documents' font, a character at a time.
  EXPECT_NEAR(face.Width("Ana"), face.Width("A") + face.Width("n") + face.Width("a"), 1e-9);
  EXPECT_THAT(missing, ::testing::IsEmpty());
}

TEST(Shaping, PlacesARightToLeftNameFromItsEndAndKeepsItsTextForTheReader) {
  Typeface face(false, false, {});
  PlacedText placed;
  face.Place("Ana שרה", 10, 20, 10, placed);

  ASSERT_EQ(placed.shaped.size(), 2u);
  const ShapedRun& latin = placed.shaped[0];
  const ShapedRun& hebrew = placed.shaped[1];
  EXPECT_EQ(latin.text, "Ana ");
  EXPECT_DOUBLE_EQ(latin.glyphs.front().x, 10);
  // Readers turn a right-to-left run around, so its text goes as it is seen, from the left.
  EXPECT_EQ(hebrew.text, "הרש");
  EXPECT_GT(hebrew.glyphs.front().x, latin.glyphs.back().x);
  EXPECT_NEAR(hebrew.glyphs.back().x + face.Width("ש") * 10, 10 + face.Width("Ana שרה") * 10, 1e-6);
}

}  // namespace
}  // namespace folha::host
