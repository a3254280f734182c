/*
 * Stores the ladder place as a fraction, so shrinks too small to change the shown whole number
 * still add up over later showings.
 */
#include "game/profile/RankData.h"

#include "engine/core/Random.h"
#include "game/state/MPlayerPrefs.h"

namespace game {

float RankData::rankPoint() {
  if (!MPlayerPrefs::HasKey(kRankPoint)) {
    MPlayerPrefs::SetFloat(kRankPoint, static_cast<float>(engine::Random::Range(kFirstLow, kFirstHigh)));
  }
  return MPlayerPrefs::GetFloat(kRankPoint);
}

int RankData::GetNowRankIndex() {
  const int index = static_cast<int>(rankPoint());
  return index <= 0 ? 1 : index;
}

RankData::FactorRange RankData::FactorFor(int level) {
  if (level <= 10) return {0.85f, 0.90f};
  if (level <= 25) return {0.90f, 0.95f};
  if (level <= 50) return {0.95f, 0.97f};
  if (level <= 100) return {0.97f, 0.99f};
  return {0.993f, 0.997f};
}

void RankData::UpdateRankPoint(int level) {
  const FactorRange range = FactorFor(level);
  // At level 5 a stored 48000 lands between about 40800 and 43200.
  MPlayerPrefs::SetFloat(kRankPoint, rankPoint() * engine::Random::Range(range.low, range.high));
}

}  // namespace game
