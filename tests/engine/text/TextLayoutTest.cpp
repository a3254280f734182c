/*
 * Checks how text is split into lines and runs and where those are placed, using the fonts that
 * the TextFonts fixture registers once per suite. Most tests first measure a string with
 * MeasureLine, turn that into a wrap width, and then build a layout and read its lines back. Both
 * sides must therefore use the same font and size. The scripts covered are Latin, Arabic,
 * Devanagari, Thai, Japanese and Hangul, each for a rule of its own such as visual order,
 * conjuncts or breaking without spaces.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "TextFonts.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

using namespace engine;

namespace {

class TextLayoutTest : public TextFonts {
 protected:
  // Size 40 matches the size passed to MeasureLine in the wrapping tests, so the measured widths
  // apply to this layout. The tests that leave wrap at 0 expect a line to end only at a newline.
  static TextLayout Lay(const std::string& text, int wrap = 0, const std::string& font = "GameUI") {
    TextLayoutRequest r;
    r.text = text;
    r.font = font;
    r.size = 40;
    r.wrapWidth = wrap;
    return TextLayout::Build(r);
  }
  /// The text of a left-to-right line, runs joined.
  static std::string LineText(const TextLine& line) {
    // Runs are stored in visual order, so joining them gives back the source text only when the
    // whole line reads left to right.
    std::string s;
    for (const GlyphRun& r : line.runs) s += r.text;
    return s;
  }
};

TEST_F(TextLayoutTest, ArabicWithDigitsComesOutInVisualOrder) {
  // Logical: word1 "العدد", digits, word2 "هنا". Read right to left, so visually word2 is leftmost and
  // the digits keep their left-to-right order between the words.
  const TextLayout layout = Lay("العدد 123 هنا");
  ASSERT_EQ(layout.lines.size(), 1u);
  const auto& runs = layout.lines[0].runs;
  // The run count stands for "not found"; the ASSERT_LT after the loop turns it into a failure
  // before it is used as an index.
  size_t digits = runs.size();
  for (size_t i = 0; i < runs.size(); ++i) {
    if (runs[i].text.find("123") != std::string::npos) digits = i;
  }
  ASSERT_LT(digits, runs.size());
  EXPECT_EQ(runs[digits].text, "123");
  EXPECT_FALSE(runs[digits].rtl) << "digits shaped left to right";
  // Both neighbours are read below, so the digits must be neither the first nor the last run; at
  // 0, digits - 1 would wrap round to a huge index.
  ASSERT_GT(digits, 0u);
  ASSERT_LT(digits + 1, runs.size());
  EXPECT_NE(runs[digits - 1].text.find("هنا"), std::string::npos);
  EXPECT_TRUE(runs[digits - 1].rtl);
  EXPECT_NE(runs[digits + 1].text.find("العدد"), std::string::npos);
  EXPECT_EQ(runs[digits].script, Script::Arabic) << "digits shaped inside the Arabic run's script";
  // Runs touch without a gap: each one starts exactly where the one to its left ends.
  for (size_t i = 1; i < runs.size(); ++i) EXPECT_EQ(runs[i].x, runs[i - 1].x + runs[i - 1].width);
}

TEST_F(TextLayoutTest, LatinTextIsOneLeftToRightRun) {
  const TextLayout layout = Lay("Score 123!");
  ASSERT_EQ(layout.lines.size(), 1u);
  ASSERT_EQ(layout.lines[0].runs.size(), 1u);
  EXPECT_FALSE(layout.lines[0].runs[0].rtl);
  EXPECT_EQ(layout.lines[0].runs[0].text, "Score 123!");
}

TEST_F(TextLayoutTest, DevanagariConjunctShapesNarrowerThanItsLetters) {
  // क्ष (KA + VIRAMA + SSA) is one conjunct glyph; shaped apart, the virama alone would add a
  // dotted circle and KA and SSA would stand side by side.
  const float conjunct = TextLayout::MeasureLine("GameUI", 40, false, "क्ष");
  const float apart = TextLayout::MeasureLine("GameUI", 40, false, "क") + TextLayout::MeasureLine("GameUI", 40, false, "्") +
                      TextLayout::MeasureLine("GameUI", 40, false, "ष");
  // Leaving the virama out makes this the stricter bound: the conjunct must be narrower than the
  // two bare letters, not merely narrower than letters plus a dotted circle.
  const float letters = TextLayout::MeasureLine("GameUI", 40, false, "क") + TextLayout::MeasureLine("GameUI", 40, false, "ष");
  // A width of zero would satisfy both comparisons below, so it is ruled out first.
  EXPECT_GT(conjunct, 0.0f);
  EXPECT_LT(conjunct, apart);
  EXPECT_LT(conjunct, letters);
}

TEST_F(TextLayoutTest, MeasureLineIsTheSumOfAdvances) {
  const float a = TextLayout::MeasureLine("GameUI", 40, false, "Hello");
  const float b = TextLayout::MeasureLine("GameUI", 40, false, " world");
  const float ab = TextLayout::MeasureLine("GameUI", 40, false, "Hello world");
  EXPECT_GT(a, 0.0f);
  // The joined string may differ slightly from the sum, for instance by kerning where the parts
  // meet, so 2 is allowed.
  EXPECT_NEAR(ab, a + b, 2.0f);
  // Twice the size should give about twice the width; 1.8 leaves room for rounding of the
  // advances.
  EXPECT_GT(TextLayout::MeasureLine("GameUI", 80, false, "Hello"), 1.8f * a);
  EXPECT_GT(TextLayout::MeasureLine("GameUI", 40, true, "Hello"), a) << "bold is wider";
}

TEST_F(TextLayoutTest, LatinWrapsAtSpaces) {
  const std::string text = "The quick brown fox jumps over the lazy dog";
  // The cast drops the fraction, and the 5 gives it back with a little slack that is too small for
  // " fox" to fit as well.
  const int width = static_cast<int>(TextLayout::MeasureLine("GameUI", 40, false, "The quick brown")) + 5;
  const TextLayout layout = Lay(text, width);
  ASSERT_GE(layout.lines.size(), 3u);
  EXPECT_EQ(LineText(layout.lines[0]), "The quick brown");
  std::string joined;
  for (const TextLine& line : layout.lines) {
    EXPECT_LE(line.width, width);
    const std::string s = LineText(line);
    EXPECT_NE(s.front(), ' ');
    EXPECT_NE(s.back(), ' ');
    // The space at a break belongs to neither line, so one is put back per break. A break inside a
    // word would then show up as an extra space in the result.
    joined += (joined.empty() ? "" : " ") + s;
  }
  EXPECT_EQ(joined, text);
}

TEST_F(TextLayoutTest, WordLongerThanTheLineIsCut) {
  // Room for about four letters, so twelve letters need three lines or more.
  const int width = static_cast<int>(TextLayout::MeasureLine("GameUI", 40, false, "abcd"));
  const TextLayout layout = Lay("abcdefghijkl", width);
  ASSERT_GE(layout.lines.size(), 3u);
  std::string joined;
  for (const TextLine& line : layout.lines) {
    EXPECT_LE(line.width, width);
    joined += LineText(line);
  }
  // Joined without a separator, the pieces must equal the input: a cut neither loses a letter nor
  // adds a hyphen.
  EXPECT_EQ(joined, "abcdefghijkl");
}

struct NoSpaceCase {
  const char* name;
  const char* font;
  const char* text;
};

/// gtest names the failing case by its name instead of a byte dump.
void PrintTo(const NoSpaceCase& c, std::ostream* os) { *os << c.name; }

// TextLayoutTest already brings in ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would add a second Test base.
class NoSpaceWrap : public TextLayoutTest, public ::testing::WithParamInterface<NoSpaceCase> {};

TEST_P(NoSpaceWrap, BreaksBetweenClustersWithinTheWidth) {
  const NoSpaceCase& c = GetParam();
  const float full = TextLayout::MeasureLine(c.font, 40, false, c.text);
  // A third of the full width, rounded down, forces at least three lines.
  const int width = static_cast<int>(full / 3.0f);
  const TextLayout layout = Lay(c.text, width, c.font);
  ASSERT_GE(layout.lines.size(), 3u) << c.name;
  std::string joined;
  for (const TextLine& line : layout.lines) {
    EXPECT_LE(line.width, width) << c.name;
    // Decoded to code points because the first char of a UTF-8 string is only one byte of a Thai
    // or Japanese character.
    const std::u32string s = Utf8::Decode(LineText(line));
    ASSERT_FALSE(s.empty());
    EXPECT_FALSE(Scripts::IsMark(s.front())) << c.name << ": a line starts with a combining mark";
    // The ideographic comma and full stop must stay with the text before them and not open a line.
    // For the Thai row these two checks hold trivially.
    EXPECT_NE(s.front(), U'、');
    EXPECT_NE(s.front(), U'。');
    joined += LineText(line);
  }
  EXPECT_EQ(joined, c.text) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Scripts, NoSpaceWrap,
                         ::testing::Values(NoSpaceCase{"Thai", "GameUI", "ภาษาไทยเป็นภาษาที่สวยงามและมีประวัติยาวนาน"},
                                           NoSpaceCase{"Japanese", "GameUI-Japanese",
                                                       "日本語の文章は空白なしで、どこでも折り返せます。"}),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(TextLayoutTest, ThaiBreaksBetweenWords) {
  // "สวัสดี" (hello) and "ครับ" are words; a width that fits the first word only breaks between them.
  const int width = static_cast<int>(TextLayout::MeasureLine("GameUI", 40, false, "สวัสดี")) + 3;
  const TextLayout layout = Lay("สวัสดีครับ", width);
  ASSERT_EQ(layout.lines.size(), 2u);
  EXPECT_EQ(LineText(layout.lines[0]), "สวัสดี");
  EXPECT_EQ(LineText(layout.lines[1]), "ครับ");
}

TEST_F(TextLayoutTest, MissingGlyphsComeFromAnotherFamily) {
  const TextLayout layout = Lay("Hi 안녕");
  ASSERT_EQ(layout.lines.size(), 1u);
  const auto& runs = layout.lines[0].runs;
  // The space between the words joins one of the two runs instead of forming a third.
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].face.family, FontRegistry::FamilyIndex("GameUI"));
  EXPECT_EQ(runs[1].face.family, FontRegistry::FamilyIndex("GameUI-Korean"));
  EXPECT_EQ(runs[1].script, Script::Hangul);
}

TEST_F(TextLayoutTest, LineBreaksAndAlignment) {
  // Built by hand because Lay has no parameter for alignment.
  TextLayoutRequest r;
  r.text = "Wide line here\nab\n\nend";
  r.align = TextAlign::Center;
  const TextLayout layout = TextLayout::Build(r);
  ASSERT_EQ(layout.lines.size(), 4u);
  EXPECT_EQ(layout.width, layout.lines[0].width);
  // Lines are centred within the widest line: a 60 wide line in a 200 wide layout starts at 70.
  EXPECT_EQ(layout.lines[1].x, (layout.width - layout.lines[1].width) / 2);
  EXPECT_TRUE(layout.lines[2].runs.empty());
  EXPECT_GT(layout.lines[2].height, 0) << "an empty line keeps its height";
  // Lines stack without gaps, and the empty one takes its full height in the stack.
  EXPECT_EQ(layout.lines[3].y, layout.lines[2].y + layout.lines[2].height);
  EXPECT_EQ(layout.height, layout.lines[3].y + layout.lines[3].height);

  r.align = TextAlign::Right;
  const TextLayout right = TextLayout::Build(r);
  EXPECT_EQ(right.lines[1].x + right.lines[1].width, right.width);
}

TEST_F(TextLayoutTest, SizeTagsChangeRunSize) {
  const TextLayout layout = Lay("a<size=80>B</size>c");
  ASSERT_EQ(layout.lines.size(), 1u);
  ASSERT_EQ(layout.lines[0].runs.size(), 3u);
  EXPECT_EQ(layout.lines[0].runs[1].face.pixelSize, 80);
  // The tallest run sets the line height, so one letter at 80 makes the line higher than plain
  // text at 40.
  EXPECT_GT(layout.lines[0].height, Lay("abc").lines[0].height);
}

}  // namespace
