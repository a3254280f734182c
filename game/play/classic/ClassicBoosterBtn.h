// The classic level's booster buttons: paid with energy, the first use of each ever free, so the
// button shows "Free" until its first-use key is stored and the price from then on. The item count
// is shown but nothing in the classic play adds to it, so the badge stays hidden.
#pragma once

#include "game/experiments/TestManager.h"
#include "game/play/BoosterBtn.h"
#include "game/play/classic/GameControl.h"
#include "game/state/MPlayerPrefs.h"

namespace game {

template <class Self>
class ClassicBoosterBtn : public BoosterBtnOf<Self, GameControl> {
 public:
  static constexpr int kStartItems = 0;

  /// The energy price: `Self::kPrice`, or `Self::kCheapPrice` in group 1 of the price experiment.
  static int price() {
    return TestManager::hasPriceTest() && TestManager::priceTestId() == 1 ? Self::kCheapPrice : Self::kPrice;
  }
  /// The next use is the free first one.
  static bool IsFree() { return !MPlayerPrefs::HasKey(Self::kFirstUseKey); }

 protected:
  using Tag = BoosterBtn::Tag;
  Tag PriceTag() const override { return IsFree() ? Tag::Free : Tag::Price; }
};

}  // namespace game
