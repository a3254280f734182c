// Scenes registered by name and built by a builder function. Loads are requests applied at one
// fixed point of the frame (after the end-of-frame step, before drawing).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Scene.h"

namespace engine {

using SceneBuilder = std::function<void(Scene&)>;

/// The handle of an asynchronous load: progress reaches 0.9 when the scene is built, and the scene
/// activates only once allowSceneActivation is true (progress 1, isDone).
struct AsyncOperation {
  std::string sceneName;
  float progress = 0.0f;
  bool allowSceneActivation = true;
  bool isDone = false;
};

class SceneManager {
 public:
  static void Register(const std::string& name, SceneBuilder builder);
  static bool IsRegistered(const std::string& name);
  static std::vector<std::string> RegisteredNames();

  /// Replaces the active scene at this frame's scene-change point.
  /// Loads and activates `name` at the frame's scene-change step. An unregistered name is logged and
  /// skipped: the active scene stays, and the returned operation is done without a scene.
  static void LoadScene(const std::string& name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

  static Scene* ActiveScene();
  static std::string ActiveSceneName();
  /// Holds the nodes that survive scene changes; always live.
  static Scene& PersistentScene();
  /// A node by path from a scene root: the active scene first, then the persistent one.
  static Node* FindNode(const std::string& path);

  /// (previous name, new name), after the new scene went live.
  static Event<const std::string&, const std::string&>& ActiveSceneChanged();
  /// Just before the active scene is torn down.
  static Event<const std::string&>& SceneUnloading();

  /// Applies pending loads; called by the frame loop.
  static void ApplyPendingLoads();
  /// Tears down every scene, the persistent one included, and forgets pending loads.
  static void UnloadAll();
  static void ClearRegistry();
};

}  // namespace engine
