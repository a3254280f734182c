// Card files are read by people's editors and damaged disks too: a number that is no int makes the card
// unreadable (found by fuzzing: 1e41 as a level was an undefined conversion).
#include <gtest/gtest.h>

#include "game/experts/Expert.h"

namespace {

TEST(ExpertCardNumbersTest, OnlyWholeNumbersInIntRangeRead) {
  struct Case {
    const char* level;
    bool reads;
  };
  const Case cases[] = {{"3", true},        {"0", true},      {"-2147483648", true}, {"2147483648", false},
                        {"1e41", false},    {"2.5", false},   {"18446744073709551615", false},
                        {"\"3\"", false},   {"true", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    const std::string card = std::string(R"({"name":"Cleo","level":)") + c.level +
                             R"(,"quality":1,"skills":[{"category":"Art","level":1,"maxlevel":)" + c.level + "}]}";
    std::string why;
    const auto expert = game::Expert::FromJson(card, &why);
    EXPECT_EQ(expert.has_value(), c.reads) << why;
    if (expert) {
      EXPECT_EQ(game::Expert::FromJson(expert->ToJson())->ToJson(), expert->ToJson());
    }
  }
}

}  // namespace
