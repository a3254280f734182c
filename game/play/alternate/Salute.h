// The celebration of a passed level: a burst of confetti that falls from the top of its object and
// fades out. Play starts a burst; Stop removes whatever is still falling.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace game {

class Salute : public engine::Component {
 public:
  static constexpr int kPieces = 36;
  std::vector<engine::Color> colors;
  /// The area the pieces fall through, centred on this object.
  engine::Vec2 area{1000.0f, 1400.0f};

  void Play();
  void Stop();

 private:
  void Drop(engine::Node& piece);
  std::vector<engine::Node*> pieces_;
};

}  // namespace game
