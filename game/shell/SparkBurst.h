// A small particle burst: a ring of sparks that fly out from the node's centre and fade. The start
// screen's title plays one under each letter as it lands.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace game {

class SparkBurst : public engine::Component {
 public:
  static constexpr float kDuration = 0.55f;
  static constexpr float kReach = 130.0f;

  std::vector<engine::Image*> sparks;

  /// Puts every spark back at the centre and sends it out again; the sparks hide when they are done.
  void Play();

 protected:
  void Awake() override;
};

/// A burst of `count` sparks of `sprite` at `position` under `parent`.
SparkBurst& AddSparkBurst(engine::Node& parent, engine::Vec2 position, const std::string& sprite, int count);

}  // namespace game
