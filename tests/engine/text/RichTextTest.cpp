/*
 * Runs tagged strings through RichText::Parse and compares the resulting spans, in order, with a
 * table of expected ones. Each span carries its text, a colour flag, a colour and a size, so a row
 * shows both where the text is split and which style each piece ends up with. Several rows hold
 * malformed or unknown tags, which must come back as ordinary text.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/text/RichText.h"

using namespace engine;

namespace {

struct RichCase {
  const char* name;
  const char* input;
  std::vector<TextSpan> expected;
};

/// gtest names the failing case by its name instead of a byte dump.
void PrintTo(const RichCase& c, std::ostream* os) { *os << c.name; }

const Color kRed = Color::Hex(0xff0000);
const Color kGreen = Color::Hex(0x00ff00);

class RichTextParse : public ::testing::TestWithParam<RichCase> {};

TEST_P(RichTextParse, SplitsIntoStyledSpans) {
  const RichCase& c = GetParam();
  // 40 is the base size: text outside every size tag comes back with it, as z does in the nested
  // case.
  EXPECT_EQ(RichText::Parse(c.input, 40), c.expected) << c.name;
}

// In the crossed case the closing colour tag ends the colour while size 10 is still open, so c is
// uncoloured but keeps 10. In the alpha case the last two hex digits, 80, are 128 of 255, about
// 0.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextParse,
    ::testing::Values(
        RichCase{"plain", "Hello", {{"Hello", false, Color::White(), 40}}},
        RichCase{"colour", "a<color=#ff0000>b</color>c",
                 {{"a", false, Color::White(), 40}, {"b", true, kRed, 40}, {"c", false, Color::White(), 40}}},
        RichCase{"nested",
                 "<size=60>x<color=#00ff00>y</color></size>z",
                 {{"x", false, Color::White(), 60}, {"y", true, kGreen, 60}, {"z", false, Color::White(), 40}}},
        RichCase{"inner colour wins", "<color=#ff0000>r<color=#00ff00>g</color>r</color>",
                 {{"r", true, kRed, 40}, {"g", true, kGreen, 40}, {"r", true, kRed, 40}}},
        RichCase{"alpha", "<color=#ff000080>a</color>", {{"a", true, Color::Hex(0xff0000, 128.0f / 255.0f), 40}}},
        RichCase{"named colour is not a tag", "<color=red>a</color>", {{"<color=red>a</color>", false, Color::White(), 40}}},
        RichCase{"unclosed tag stays literal", "<size=20>abc", {{"<size=20>abc", false, Color::White(), 40}}},
        RichCase{"stray closing tag stays literal", "a</color>b", {{"a</color>b", false, Color::White(), 40}}},
        RichCase{"unknown tag", "<b>bold</b>", {{"<b>bold</b>", false, Color::White(), 40}}},
        RichCase{"bad size", "<size=abc>x</size>", {{"<size=abc>x</size>", false, Color::White(), 40}}},
        RichCase{"lone angle bracket", "1 < 2 <color=#ff0000>x</color>",
                 {{"1 < 2 ", false, Color::White(), 40}, {"x", true, kRed, 40}}},
        RichCase{"crossed tags close by kind", "<color=#ff0000>a<size=10>b</color>c</size>",
                 {{"a", true, kRed, 40}, {"b", true, kRed, 10}, {"c", false, Color::White(), 10}}}),
    [](const auto& tp) {
      std::string n = tp.param.name;
      for (char& ch : n) {
        // isalnum is undefined for negative values, hence the cast. gtest accepts only letters,
        // digits and underscores here, so "bad size" becomes bad_size.
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return n;
    });

TEST(RichText, DisabledKeepsTagsAsText) {
  const auto spans = RichText::Parse("<color=#ff0000>a</color>", 40, false);
  ASSERT_EQ(spans.size(), 1u);
  EXPECT_EQ(spans[0].text, "<color=#ff0000>a</color>");
  EXPECT_FALSE(spans[0].hasColor);
}

}  // namespace
