/*
 * Checks the two text formats of the content. ContentLines turns tab-separated lines into question
 * records and passes over lines that are too short, whereas CategoryListText reads category names
 * with their levels and rejects the whole list for one bad line. Both stop at the first empty
 * line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/content/CategoryListText.h"
#include "game/content/ContentLines.h"

using game::CategoryListText;
using game::ContentLines;

namespace {

// Reduces records to their first field, enough to see which lines were kept and in what order.
std::vector<std::string> Ids(const game::QuestionList& records) {
  std::vector<std::string> ids;
  for (const auto& r : records) ids.push_back(r.Text(0));
  return ids;
}

TEST(ContentLines, ReadingStopsAtTheFirstEmptyLine) {
  const auto records = ContentLines::ParseRecords("1\tNONE\tq\ta\tb\tc\td\n2\tNONE\tq\ta\tb\tc\td\n\n3\tNONE\tq\ta\tb\tc\td");
  EXPECT_EQ(Ids(records), (std::vector<std::string>{"1", "2"}));
  EXPECT_TRUE(ContentLines::ParseRecords("\n1\tNONE\tq\ta\tb\tc\td").empty());
  EXPECT_TRUE(ContentLines::ParseRecords("").empty());
}

TEST(ContentLines, LinesOfThreeFieldsOrFewerAreSkipped) {
  // Three kinds of short line are mixed in: three fields, one and two. Skipping them does not end
  // the reading, so record 2 is still found after "plain".
  const auto records = ContentLines::ParseRecords("a\tb\tc\n1\tq\tr\tw\nplain\n2\tq\tr\tw1\tw2\tw3\nx\ty");
  EXPECT_EQ(Ids(records), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(records[0].size(), 4u);
  EXPECT_EQ(records[1].size(), 6u);
}

TEST(ContentLines, FieldsAreTheTabSeparatedTextsAndEmptyPastTheEnd) {
  const auto records = ContentLines::ParseRecords("7\tflags/fr\tWhose flag?\tFrance\t\tItaly\tIreland\textra");
  ASSERT_EQ(records.size(), 1u);
  const auto& r = records[0];
  EXPECT_EQ(r.size(), 8u);
  EXPECT_EQ(r[1], "flags/fr");
  EXPECT_EQ(r[3], "France");
  EXPECT_EQ(r[4], "") << "an empty field is still a field";
  EXPECT_EQ(r[7], "extra");
  // An index past the last field gives empty text instead of failing, and so does any index into a
  // default record.
  EXPECT_EQ(r[8], "");
  EXPECT_EQ(game::QuestionRecord()[0], "");
}

TEST(ContentLines, ARecordKeepsItsTextAfterTheListIsGone) {
  game::QuestionRecord kept;
  {
    // Both the source string and the list are gone after this block, so the record must keep its
    // text alive itself.
    auto records = ContentLines::ParseRecords(std::string("1\tNONE\tWhat is kept?\tThe text\tb\tc\td"));
    kept = records[0];
  }
  EXPECT_EQ(kept[2], "What is kept?");
}

TEST(CategoryListText, NameAndLevelAreSplitAtTwoSpaces) {
  std::string why;
  // One space stays part of a name, as in "Human Body". "Art   4" splits at the first two of its
  // three spaces and the number may keep the third, while "ignored" shows that a third part is
  // dropped.
  const auto list = CategoryListText::Parse("Animal  1\nHuman Body  12\nPop Music  3  ignored\nArt   4", &why);
  ASSERT_TRUE(list) << why;
  EXPECT_EQ(list->names, (std::vector<std::string>{"Animal", "Human Body", "Pop Music", "Art"}));
  EXPECT_EQ(list->levels.at("Human Body"), 12);
  EXPECT_EQ(list->levels.at("Pop Music"), 3);
  EXPECT_EQ(list->levels.at("Art"), 4);
}

TEST(CategoryListText, ListStopsAtTheFirstEmptyLine) {
  // "broken" alone would fail the list, but it comes after the empty line and is never looked at.
  const auto list = CategoryListText::Parse("Animal  1\n\nbroken");
  ASSERT_TRUE(list);
  EXPECT_EQ(list->names, (std::vector<std::string>{"Animal"}));
}

TEST(CategoryListText, ABadLineFailsTheWholeList) {
  // The four spaces in "Animal    1" are two separators in a row, which leaves the level empty.
  // The last text fails because Animal is named twice.
  for (const char* text : {"Animal  1\nMusic  x", "Animal  1\nMusic 3", "Animal  1.5", "Animal  ", "Animal    1",
                           "Animal  1\nFood  2\nAnimal  3"}) {
    std::string why;
    EXPECT_FALSE(CategoryListText::Parse(text, &why)) << text;
    EXPECT_FALSE(why.empty());
  }
}

TEST(CategoryListText, IntegersAreWholeDecimalNumbers) {
  EXPECT_EQ(CategoryListText::ParseInteger("12"), 12);
  EXPECT_EQ(CategoryListText::ParseInteger(" -3 "), -3);
  EXPECT_EQ(CategoryListText::ParseInteger("+7"), 7);
  // Surrounding spaces and one sign are accepted, but a fraction, an exponent, a hex prefix,
  // trailing letters, two signs or a value beyond 32 bits are not.
  for (const char* text : {"", " ", "1.0", "1e3", "0x10", "12a", "99999999999", "+-1"}) {
    EXPECT_FALSE(CategoryListText::ParseInteger(text)) << text;
  }
}

}  // namespace
