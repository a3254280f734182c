// The alternate level's booster buttons: free items are spent first, so the badge shows while the
// player holds any and the price in coins only when there are none.
#pragma once

#include "game/play/BoosterBtn.h"
#include "game/play/alternate/NewGameControl.h"

namespace game {

template <class Self>
class NBoosterBtnOf : public BoosterBtnOf<Self, NewGameControl> {
 protected:
  using Tag = BoosterBtn::Tag;
  Tag PriceTag() const override { return this->Items() > 0 ? Tag::Items : Tag::Price; }
};

}  // namespace game
