// One flying fame icon: flies like a coin, and wears the picture and sparkle of the player's level.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/outcome/Theme_CoinAnim.h"

namespace game {

class Theme_FameAnim : public Theme_CoinAnim {
 public:
  /// Sprite pictures and sparkle pictures, one per player level.
  std::vector<std::string> icons;
  std::vector<std::string> effects;
  /// The fame icons' own quadrant counter.
  static inline int quadrant = 0;

  /// Takes the pictures of the current player level (clamped to the lists).
  void SetIcon();

  /// The entry of a per-level list for `level`, clamped to the list; nullptr for an empty list.
  static const std::string* PictureFor(const std::vector<std::string>& list, int level);

 protected:
  int& QuadrantCounter() override { return quadrant; }
};

/// Makes one flying fame icon under a parent; stands for the fame counter's sprite template.
using FameMaker = std::function<Theme_FameAnim&(engine::Node& parent)>;

}  // namespace game
