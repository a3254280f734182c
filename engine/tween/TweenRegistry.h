// Storage and stepping of every tween. Slots are reused; a generation per slot tells a handle whether
// it still names the tween it was made for. Used by Tween and Tweens, not by game code.
//
// The step runs in FramePhase::Tweens. Each tween:
//   - bound to a node that is gone (or whose target component is gone): killed, no OnComplete;
//   - bound to a node inactive in the hierarchy: paused, its time does not advance;
//   - created during this step: waits for the next one.
// Engine::Reset drops every tween.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenTrack.h"

namespace engine {

class Node;

struct TweenSettings {
  float duration = 0.0f;
  float delay = 0.0f;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  engine::Ease ease = Ease::OutQuad;
  float overshoot = kDefaultOvershoot;
  std::optional<AnimationCurve> curve;
  bool unscaled = false;
  std::function<void()> onStart, onUpdate, onComplete;
};

class TweenRegistry {
 public:
  /// Registers a tween of `track`; `node` (may be null) binds it, `target` is the component it
  /// writes to (expired token = target gone), or empty when the node itself is the target.
  static Tween Add(std::unique_ptr<TweenTrack> track, float duration, Node* node, std::weak_ptr<void> target = {});
  /// The settings of a live tween, or null.
  static TweenSettings* Settings(Tween tween);
  static void Bind(Tween tween, Node& node);
  static bool IsActive(Tween tween);
  static bool IsStarted(Tween tween);
  /// Filled in with how the tween ended once it does; null when `tween` names no live tween.
  static std::shared_ptr<const std::optional<TweenEnd>> Watch(Tween tween);
  static void Kill(Tween tween, bool complete);
  static int KillBoundTo(const Node& node, bool complete);
  static size_t Count();
  static void Clear();
  static void Step();
};

}  // namespace engine
