// The back button of a screen: a click sound, then back to the scene this one was entered from
// through the scene switcher (on the profile, a category's question pages close first). Clicks come
// from the Button on the same node.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace game {

class Backbtn : public engine::Component {
 public:
  void OnClick();

 protected:
  /// Listens from Start on, when every component of the node exists, whatever order they were added in.
  void Start() override;

 private:
  engine::Subscription click_;
};

}  // namespace game
