// One row of the ranking ladder: a position number, a flag and a name, in the player's look on the
// player's row and in a competitor's look elsewhere. A competitor's name and flag come from its own
// generator seeded by the position, so they stay the same between showings and runs.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class RankItem : public engine::Component {
 public:
  /// 0-based; the row shows position index + 1. -1 before the first bind.
  int index = -1;
  int lastIndex = -1;
  engine::Text* rankNum = nullptr;
  /// Background colours of a competitor's row and the player's.
  engine::Color green = engine::Color::White();
  engine::Color orange = engine::Color::White();
  /// The background, whose pieces take green or orange.
  engine::Node* colorImg = nullptr;
  engine::Text* nameTxt = nullptr;
  /// The player's passed levels, on the player's row only.
  engine::Text* levelTxt = nullptr;
  engine::Image* flag = nullptr;
  /// The flag of the player's row; competitors draw theirs from flagList.
  std::string identityFlag;
  std::vector<std::string> flagList;
  /// Makes the row see-through while the floating copy stands for it.
  engine::CanvasGroup* group = nullptr;

  /// Binds the row to `newIndex` (nothing when it already shows it). The player's row is the one at
  /// position `nowRankIndex`, and only while `autoChange` holds.
  void Init(int newIndex, int nowRankIndex, bool autoChange);
  /// The number goes to `newIndex` + 1; name and flag stay.
  void RefreshIndex(int newIndex);
  void SetActiveAlpha(bool active);

  /// "PLAYER#1" followed by six digits; rows below the player are seeded one row higher, so a
  /// competitor the player passes keeps its name one place lower.
  static std::string GetName(int index, int nowRankIndex);
  /// The competitor flag of the same seeded sequence as the name.
  static size_t FlagOf(int index, int nowRankIndex, size_t flagCount);

 private:
  void ShowLevel();
};

}  // namespace game
