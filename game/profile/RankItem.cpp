/*
 * Fills a ladder row with either the player's look or a competitor's, whose name and flag are
 * computed from the position and not stored. Init decides which look applies and does the full
 * binding, while RefreshIndex changes the number alone, so a row can move a place and keep its
 * identity. Both the name and the flag start a fresh sequence from the same seed.
 */
#include "game/profile/RankItem.h"

#include <cstdint>

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/WebPResources.h"
#include "game/i18n/LanguageService.h"
#include "game/i18n/PlaceholderText.h"
#include "game/shell/DialogLook.h"
#include "game/state/GameCommon.h"

namespace game {
namespace {

constexpr int kNameLow = 100;
constexpr int kNameHigh = 999999;

/// SplitMix64: a small generator of our own, so naming a row never reseeds or advances the game's
/// shared random source, and the same seed gives the same draws on every platform.
class RowSequence {
 public:
  explicit RowSequence(int seed) : state_(static_cast<uint64_t>(static_cast<int64_t>(seed))) {}
  /// An integer in [low, high).
  int Range(int low, int high) {
    const uint64_t span = static_cast<uint64_t>(high - low);
    // high must be greater than low: equal bounds would make the span zero and the remainder
    // undefined.
    return low + static_cast<int>(Next() % span);
  }

 private:
  uint64_t Next() {
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }
  uint64_t state_;
};

RowSequence SequenceFor(int index, int nowRankIndex) {
  // With the player at 5, the competitor at place 4 has index 3 and seed 3. Once the player takes
  // place 4, that competitor is at place 5 with index 4, and 4 - 1 gives seed 3 again.
  return RowSequence(index + 1 > nowRankIndex ? index - 1 : index);
}

std::string SixDigits(int n) {
  std::string digits = std::to_string(n);
  // 742 becomes "000742". The min keeps the unsigned subtraction from wrapping for longer numbers.
  return std::string(6 - std::min<size_t>(6, digits.size()), '0') + digits;
}

}  // namespace

std::string RankItem::GetName(int index, int nowRankIndex) {
  RowSequence sequence = SequenceFor(index, nowRankIndex);
  const int n = sequence.Range(kNameLow, kNameHigh);
  return LanguageService::GetStringByKey("PLAYER", "Player") + "#1" + SixDigits(n);
}

size_t RankItem::FlagOf(int index, int nowRankIndex, size_t flagCount) {
  RowSequence sequence = SequenceFor(index, nowRankIndex);
  // The name's draw is repeated and dropped, so the flag uses the second number of the sequence.
  // flagCount must not be zero; Init checks for an empty list first.
  sequence.Range(kNameLow, kNameHigh);
  return static_cast<size_t>(sequence.Range(0, static_cast<int>(flagCount)));
}

void RankItem::Init(int newIndex, int nowRankIndex, bool autoChange) {
  // A change of nowRankIndex or autoChange alone does not repaint a row. To force a repaint, set
  // index to -1 first.
  if (index == newIndex) return;
  lastIndex = index;
  index = newIndex;
  if (rankNum) rankNum->text = std::to_string(index + 1);
  if (index + 1 == nowRankIndex && autoChange) {
    if (colorImg) PaintRoundedBox(*colorImg, orange);
    if (flag) flag->sprite = WebPResources::GetSprite(identityFlag);
    if (nameTxt) nameTxt->text = LanguageService::GetStringByKey("YOU", "YOU");
    ShowLevel();
    return;
  }
  if (colorImg) PaintRoundedBox(*colorImg, green);
  if (nameTxt) nameTxt->text = GetName(index, nowRankIndex);
  if (flag && !flagList.empty()) {
    flag->sprite = WebPResources::GetSprite(flagList[FlagOf(index, nowRankIndex, flagList.size())]);
  }
  // A recycled row may have been the player's before, so its level text has to be hidden again.
  if (levelTxt) levelTxt->node().SetActive(false);
}

void RankItem::RefreshIndex(int newIndex) {
  index = newIndex;
  if (rankNum) rankNum->text = std::to_string(index + 1);
  if (levelTxt && levelTxt->node().activeSelf()) ShowLevel();
}

void RankItem::ShowLevel() {
  if (!levelTxt) return;
  levelTxt->node().SetActive(true);
  // The current level is not yet passed: at level 8 the row shows 7.
  levelTxt->text = FormatText(LanguageService::GetStringByKey("home_level", "LEVEL {0}"),
                              {std::to_string(GameCommon::level() - 1)});
}

void RankItem::SetActiveAlpha(bool active) {
  if (group) group->alpha = active ? 1.0f : 0.0f;
}

}  // namespace game
