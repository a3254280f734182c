// Plays a list of sprites on the node's Image at a fixed rate. Events: started when the first frame
// shows, reachedMiddle when the middle frame shows, finished when the last frame has had its time
// (each cycle when looping; a non-looping animation then holds its last frame).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {

class FrameAnimation : public Component {
 public:
  std::vector<std::string> frames;
  float fps = 12.0f;
  bool loop = false;
  /// Starts from the first frame each time the component is enabled.
  bool playOnEnable = true;

  Event<> started;
  Event<> reachedMiddle;
  Event<> finished;

  void Play();
  void Stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }
  int currentFrame() const { return frame_; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Show(int frame);

  bool playing_ = false;
  int frame_ = 0;
  float elapsed_ = 0.0f;
};

}  // namespace engine
