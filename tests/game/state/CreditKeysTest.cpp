// The keys the store syncs soon after a change: exactly those of what the player paid or played for.
#include <gtest/gtest.h>

#include "game/state/CreditKeys.h"

namespace {

TEST(CreditKeysTest, CreditsAreCoinsEnergyCardsAndTheNoAdsPurchase) {
  for (const char* key : {"Total Coin", "Energy", "Ad For Free", "Doctor_Card_Numbers", "Spanish_Doctor_Card_Numbers",
                          "Doctor_Card_TotalNumbers", "German_Doctor_Card_TotalNumbers"}) {
    EXPECT_TRUE(game::CreditKeys::IsCredit(key)) << key;
  }
  for (const char* key : {"Fame", "English_PlayingLevel", "Total_AdsCount", "Animal_Index", "Energy_Time",
                          "Doctor_Card_Numbers_Seen", "Language"}) {
    EXPECT_FALSE(game::CreditKeys::IsCredit(key)) << key;
  }
}

}  // namespace
