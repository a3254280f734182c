#include "engine/render/FrameAnimation.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace engine {

void FrameAnimation::OnEnable() {
  if (playOnEnable) Play();
}

void FrameAnimation::Play() {
  if (frames.empty() || fps <= 0.0f) return;
  playing_ = true;
  elapsed_ = 0.0f;
  Show(0);
}

void FrameAnimation::Show(int frame) {
  frame_ = frame;
  if (Image* image = GetComponent<Image>()) image->sprite = frames[static_cast<size_t>(frame)];
  if (frame == 0) started.Emit();
  // With one frame the middle is the start; it still fires once per cycle.
  if (frame == static_cast<int>(frames.size()) / 2) reachedMiddle.Emit();
}

void FrameAnimation::Update() {
  if (!playing_) return;
  elapsed_ += Time::deltaTime;
  const float frameTime = 1.0f / fps;
  const int count = static_cast<int>(frames.size());
  // Large steps may cross several frames; each one crossed still raises its events.
  while (playing_ && elapsed_ >= frameTime) {
    elapsed_ -= frameTime;
    if (frame_ + 1 < count) {
      Show(frame_ + 1);
      continue;
    }
    finished.Emit();
    if (loop) {
      Show(0);
    } else {
      playing_ = false;
    }
  }
}

}  // namespace engine
