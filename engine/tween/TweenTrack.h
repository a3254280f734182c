// What a tween drives: reads its start value when the tween starts and applies eased progress.
#pragma once

namespace engine {

class TweenTrack {
 public:
  virtual ~TweenTrack() = default;
  /// Called once, when the delay is over: reads the start value.
  virtual void Begin() = 0;
  /// `k` is the eased progress: 0 at the start value, 1 at the end (Back curves go beyond).
  virtual void Apply(float k) = 0;
};

}  // namespace engine
