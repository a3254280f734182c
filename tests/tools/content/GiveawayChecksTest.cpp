/*
 * Tests the text comparisons behind the giveaway rules directly, without a content tree. One table
 * feeds questions with their options to EchoedWord and gives the word expected back, or none. The
 * remaining tests cover a lone bracketed option and the comparison of two questions by their words
 * and answers.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "tools/content/GiveawayChecks.h"

using namespace content;

namespace {

struct EchoCase {
  const char* question;
  // The right answer comes first; the other three are the wrong ones.
  Answers answers;
  // The question's word in lower case and in full, so "pasteurization" and not the shared
  // "pasteur"; nullopt when there is no echo.
  std::optional<std::string> echoed;
};

/// gtest names the failing case by this instead of a byte dump.
void PrintTo(const EchoCase& c, std::ostream* os) { *os << "\"" << c.question << "\""; }

class Echoes : public ::testing::TestWithParam<EchoCase> {};

TEST_P(Echoes, AreFoundOnlyWhereTheRightAnswerAloneRepeatsAWord) {
  EXPECT_EQ(EchoedWord(GetParam().question, GetParam().answers), GetParam().echoed) << GetParam().question;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Echoes,
    ::testing::Values(
        EchoCase{"Pasteurization is named after which scientist?", {"Louis Pasteur", "Robert Koch", "Joseph Lister", "Edward Jenner"}, "pasteurization"},
        EchoCase{"Which grain is used to make popcorn?", {"Corn", "Rice", "Wheat", "Oats"}, "popcorn"},
        EchoCase{"Welcher Baum liefert Kork?", {"Korkeiche", "Birke", "Olivenbaum", "Zeder"}, "kork"},
        EchoCase{"Какая РЫБА Немо?", {"Рыба-клоун", "Акула", "Тунец", "Скат"}, "рыба"},
        EchoCase{"Jakie ŻYCIE ma żółw?", {"Życie długie", "Krótkie", "Średnie", "Brak"}, "życie"},
        // Every option names an ocean, so the word tells nothing.
        EchoCase{"Which is the largest ocean?", {"Pacific Ocean", "Atlantic Ocean", "Indian Ocean", "Arctic Ocean"}, std::nullopt},
        // Words of three letters are too common to count.
        EchoCase{"Which sea is the saltiest?", {"Dead Sea", "Red Sea", "Black Sea", "North Sea"}, std::nullopt},
        EchoCase{"Which sea lies below sea level?", {"Dead Sea", "Baltic", "Caspian", "Aral"}, std::nullopt},
        // A word inside another one, not at its start or end, is no echo.
        EchoCase{"Which metal is used in tins?", {"Tin", "Sting", "Lead", "Zinc"}, std::nullopt}));

// Full-width brackets count like ASCII ones, and the lone gloss may be on any option, not just the
// right one.
TEST(LoneGloss, MarksOneBracketedOptionButNotTwo) {
  EXPECT_TRUE(LoneGloss({"Corn (maize)", "Rice", "Wheat", "Oats"}));
  EXPECT_TRUE(LoneGloss({"Rice", "オーク（ナラ）", "Wheat", "Oats"}));
  EXPECT_FALSE(LoneGloss({"Johann Strauss (son)", "Johann Strauss (father)", "Franz Lehár", "Joseph Haydn"}));
  EXPECT_FALSE(LoneGloss({"Corn", "Rice", "Wheat", "Oats"}));
}

TEST(WordOverlap, CountsTheFactWordsTwoQuestionsShare) {
  const WordSet a = FactWords("What is the capital of France?");
  EXPECT_EQ(a, (WordSet{"capital", "france"}));
  // The second question has the words city, capital and france. Two of the three distinct words
  // are shared, which gives 2/3.
  EXPECT_DOUBLE_EQ(WordOverlap(a, FactWords("Which city is the capital of France?")), 2.0 / 3.0);
  EXPECT_DOUBLE_EQ(WordOverlap(a, FactWords("How many legs does a spider have?")), 0.0);
  // Case and brackets make no difference to an answer, but a common beginning is not enough.
  EXPECT_TRUE(SameAnswer("Corn (maize)", "corn maize"));
  EXPECT_FALSE(SameAnswer("Corn", "Cornmeal"));
}

}  // namespace
