// One tile of the promotion strip: a sibling app's picture that opens the app's store page.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace game {

class Push : public engine::Component {
 public:
  std::string packageName;
  /// Runs after the store page has been asked for (the manager reports the click).
  std::function<void()> clicked;

  /// Opens the store page of packageName.
  void OnClick();

 protected:
  void Awake() override;

 private:
  engine::Subscription click_;
};

}  // namespace game
