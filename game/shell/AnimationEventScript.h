// Reports the phases of its node's frame animation: start, half-way and end, the end also through
// onAnimationEnd. Hiding the node rewinds the animation to its first frame.
// Add it after the FrameAnimation of the same node: it takes the animation when created.
#pragma once

#include "engine/core/Event.h"
#include "engine/render/FrameAnimation.h"
#include "engine/scene/Component.h"

namespace game {

class AnimationEventScript : public engine::Component {
 public:
  engine::Handle<engine::FrameAnimation> clip;
  engine::Event<> onAnimationEnd;

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void StartEvent();
  void HalfEvent();
  void EndEvent();

  engine::Subscription start_, half_, end_;
  bool rewinding_ = false;  // the rewind on hiding shows frame 0 without playing it
};

}  // namespace game
