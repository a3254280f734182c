// A named tree of nodes built by a registered builder. A scene is live once activated; only then do
// its components receive hooks.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  /// Size of every scene root: the canvas in canvas units. The canvas scaler sets it.
  static inline Vec2 canvasSize{1080.0f, 1920.0f};

  const std::string& name() const { return name_; }
  Node& root() { return *root_; }
  const Node& root() const { return *root_; }
  bool isLive() const { return live_; }

  /// Makes the scene live: Awake and OnEnable run for its active nodes in hierarchy order.
  void GoLive();
  /// Runs OnDisable and OnDestroy for every component; the nodes are freed with the scene.
  void TearDown();

 private:
  std::string name_;
  std::unique_ptr<Node> root_;
  bool live_ = false;
};

}  // namespace engine
