// What the alternate level's three booster buttons share: the look that shows either the stock of
// free items (spent first) or the price in coins, the grey look while the booster is spent on the
// question in play, and the press that uses it.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "game/play/alternate/NewGameControl.h"
#include "game/state/MPlayerPrefs.h"
#include "game/state/ReadWithDefault.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace game {

class ButtonColor;

class NBoosterBtn : public engine::Component {
 public:
  /// The item badge, shown while the player holds items.
  engine::Node* corn = nullptr;
  engine::Text* nums = nullptr;
  engine::Text* priceText = nullptr;
  /// The price tag, shown when there are no items.
  engine::Node* priceObj = nullptr;
  engine::Button* button = nullptr;
  ButtonColor* color = nullptr;

  /// Refreshes the badge or the price tag; also runs each time the button is shown.
  void SetPrice();

 protected:
  virtual int Price() const = 0;
  virtual int Items() const = 0;
  /// The booster cannot be used again on the question in play; the button looks grey meanwhile.
  virtual bool IsSpent(const NewGameControl&) const { return false; }
  virtual void OnPress() = 0;

  void Awake() override;
  void OnEnable() override { SetPrice(); }
  /// The grey look follows the controller's flags, which the answer flow clears.
  void LateUpdate() override;

 private:
  engine::Subscription press_;
  bool grey_ = false;
};

/// One booster's button: `Self` names its price, its item key with the starting stock, and the
/// controller's booster it calls.
template <class Self>
class NBoosterBtnOf : public NBoosterBtn {
 public:
  static inline Self* single = nullptr;

  /// The free items left; the starting stock is written on the first read.
  static int itemNums() { return ReadInt(Self::kItemKey, Self::kStartItems); }
  static void SetItemCount(int count) { MPlayerPrefs::SetInt(Self::kItemKey, count); }

  void OnClick() {
    engine::Log::Debug("Click Button");
    if (NewGameControl::single) (NewGameControl::single->*Self::kBooster)(Self::kPrice);
    SetPrice();
  }

 protected:
  int Price() const override { return Self::kPrice; }
  int Items() const override { return itemNums(); }
  void OnPress() override { OnClick(); }
  void Awake() override {
    single = static_cast<Self*>(this);
    NBoosterBtn::Awake();
  }
  void OnDestroy() override {
    if (single == this) single = nullptr;
  }
};

}  // namespace game
