// The player's place on the simulated ranking ladder: one stored number that shrinks by a random
// factor each time the ladder is shown after a passed level. Only its whole part is shown.
#pragma once

namespace game {

class RankData {
 public:
  static constexpr const char* kRankPoint = "Rank_Point";
  /// A new player starts somewhere from 45000 to just under 50000.
  static constexpr int kFirstLow = 45000;
  static constexpr int kFirstHigh = 50000;

  /// "Rank_Point", written with a random start the first time it is read.
  static float rankPoint();
  /// The whole part of rankPoint, never below 1.
  static int GetNowRankIndex();
  /// Multiplies the stored place by a factor drawn from the range of the player's `level`: large
  /// steps for beginners, tiny ones past level 100.
  static void UpdateRankPoint(int level);

  struct FactorRange {
    float low;
    float high;
  };
  static FactorRange FactorFor(int level);
};

}  // namespace game
