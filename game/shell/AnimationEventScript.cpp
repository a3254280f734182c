/*
 * Listens to the FrameAnimation on its node and passes the end on through onAnimationEnd; on a
 * node without one the component stays idle.
 */
#include "game/shell/AnimationEventScript.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/render/FrameAnimation.h"

namespace game {

void AnimationEventScript::Awake() {
  clip = GetComponent<engine::FrameAnimation>();
  if (!clip) return;
  start_ = clip->started.Subscribe([this] { StartEvent(); });
  half_ = clip->reachedMiddle.Subscribe([this] { HalfEvent(); });
  end_ = clip->finished.Subscribe([this] { EndEvent(); });
  // An animation that plays on enable has already shown its first frame by now.
  if (clip->isPlaying() && clip->currentFrame() == 0) StartEvent();
}

void AnimationEventScript::StartEvent() {
  if (!rewinding_) engine::Log::Debug("开始播放动画");
}

void AnimationEventScript::HalfEvent() {
  if (!rewinding_) engine::Log::Debug("动画播放了一半");
}

void AnimationEventScript::EndEvent() {
  engine::Log::Debug("播放动画完毕");
  onAnimationEnd.Emit();
}

void AnimationEventScript::OnDisable() {
  if (!clip) return;
  // The flag keeps StartEvent and HalfEvent quiet if Play or Stop signals them during the rewind.
  rewinding_ = true;
  clip->Play();
  clip->Stop();
  rewinding_ = false;
}

void AnimationEventScript::OnDestroy() {
  if (!clip) return;
  // The callbacks capture `this`, so they must be cancelled before the component is gone.
  start_.Cancel();
  half_.Cancel();
  end_.Cancel();
  engine::Log::Debug("清除所有事件");
}

}  // namespace game
