// The moving sky of the theme id 1 screens other than the start screen: two sparkle backgrounds that
// scroll sideways and three star images that twinkle in turn, for as long as the screen shows.
#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace game {

class StarAnim : public engine::Component {
 public:
  engine::Node* bgstar1 = nullptr;
  engine::Node* bgstar2 = nullptr;
  std::array<engine::Image*, 3> starImg{};
  /// Scroll speed of the backgrounds, units per second.
  float ds = 20.0f;

 protected:
  void Start() override;
  void Update() override;
};

/// The two scrolling backgrounds under `bands` and the three star images at `places` under `stars`, in
/// the theme id 1 art.
struct StarField {
  engine::Node* bgstar1 = nullptr;
  engine::Node* bgstar2 = nullptr;
  std::array<engine::Image*, 3> starImg{};
};
StarField AddStarField(engine::Node& bands, engine::Node& stars, const std::array<engine::Vec2, 3>& places);

/// A full-screen sky with its StarAnim under `canvas`.
StarAnim& AddStarAnim(engine::Node& canvas);

}  // namespace game
