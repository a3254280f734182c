// What the booster buttons of both level screens share: the item badge, the price line (an icon and
// the price, or the word "Free" alone), the grey look while the booster is spent on the question in
// play, and the press that uses it.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "game/state/MPlayerPrefs.h"
#include "game/state/ReadWithDefault.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace game {

class ButtonColor;

class BoosterBtn : public engine::Component {
 public:
  /// The item badge, shown while the player holds items.
  engine::Node* corn = nullptr;
  engine::Text* nums = nullptr;
  /// The price, or "Free"; it stands beside the price icon, so it can show without it.
  engine::Text* priceText = nullptr;
  /// The label, placed by what the button shows under or beside it.
  engine::Node* label = nullptr;
  /// The price icon.
  engine::Node* priceObj = nullptr;
  engine::Button* button = nullptr;
  ButtonColor* color = nullptr;

  /// Refreshes the badge or the price line; also runs each time the button is shown.
  void SetPrice();
  /// What a press does outside the tutorial: the booster acts on the question in play.
  void Use() { OnPress(); }
  /// The key that marks this booster's tutorial step as shown, or nullptr when it has none.
  virtual const char* GuideKey() const { return nullptr; }
  /// The booster cannot be used again on the question in play; the button looks grey meanwhile.
  virtual bool IsSpent() const { return false; }

 protected:
  /// What the button shows beside its label.
  enum class Tag { Items, Price, Free };

  virtual int Price() const = 0;
  virtual int Items() const = 0;
  virtual Tag PriceTag() const = 0;
  virtual void OnPress() = 0;

  void Awake() override;
  void OnEnable() override { SetPrice(); }
  /// The grey look follows the controller's flags, which the answer flow clears.
  void LateUpdate() override;

 private:
  /// A press goes to the tutorial first, which may take it for the booster's step.
  void Press();

  engine::Subscription press_;
  bool grey_ = false;
};

/// One booster's button on the screen of `Control`: `Self` names its price (`price()`), its item key
/// with the starting stock, the controller's booster it calls and the controller's flag that marks it
/// spent (null when it is never spent).
template <class Self, class Control>
class BoosterBtnOf : public BoosterBtn {
 public:
  static inline Self* single = nullptr;

  /// The items held; the starting stock is written on the first read.
  static int itemNums() { return ReadInt(Self::kItemKey, Self::kStartItems); }
  static void SetItemCount(int count) { MPlayerPrefs::SetInt(Self::kItemKey, count); }

  void OnClick() {
    engine::Log::Debug("Click Button");
    if (Control::single) (Control::single->*Self::kBooster)(Self::price());
    SetPrice();
  }

 protected:
  int Price() const override { return Self::price(); }
  int Items() const override { return itemNums(); }
  const char* GuideKey() const override {
    if constexpr (requires { Self::kGuideKey; }) {
      return Self::kGuideKey;
    } else {
      return nullptr;
    }
  }
  bool IsSpent() const override {
    if constexpr (Self::kSpent == nullptr) {
      return false;
    } else {
      return Control::single && Control::single->*Self::kSpent;
    }
  }
  void OnPress() override { OnClick(); }
  void Awake() override {
    single = static_cast<Self*>(this);
    BoosterBtn::Awake();
  }
  void OnDestroy() override {
    if (single == this) single = nullptr;
  }
};

}  // namespace game
