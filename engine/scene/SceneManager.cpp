/*
 * Holds the active scene, the persistent scene and at most one pending load in one shared state,
 * and swaps scenes only when ApplyPendingLoads runs. A load request merely fills the pending slot.
 * ApplyPendingLoads builds that scene and, once activation is allowed, hands it to Activate, which
 * tears the old scene down before the new one goes live. A name has to be registered before it is
 * requested.
 */
#include "engine/scene/SceneManager.h"

#include <map>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct PendingLoad {
  std::shared_ptr<AsyncOperation> op;
  // Null until the builder has run, which keeps a load held back over several frames from being
  // built twice.
  std::unique_ptr<Scene> built;  // built but not yet live
};

struct ManagerState {
  std::map<std::string, SceneBuilder> registry;
  std::unique_ptr<Scene> active;
  std::unique_ptr<Scene> persistent;
  std::unique_ptr<PendingLoad> pending;
  Event<const std::string&, const std::string&> activeSceneChanged;
  Event<const std::string&> sceneUnloading;
};

ManagerState& State() {
  static ManagerState state;
  return state;
}

std::unique_ptr<Scene> Build(const std::string& name) {
  auto scene = std::make_unique<Scene>(name);
  auto it = State().registry.find(name);
  if (it != State().registry.end() && it->second) it->second(*scene);
  return scene;
}

void Activate(std::unique_ptr<Scene> next) {
  ManagerState& s = State();
  // Copied because the old scene is freed before the last event needs its name; empty when no
  // scene was active.
  const std::string previous = s.active ? s.active->name() : std::string();
  if (s.active) {
    s.sceneUnloading.Emit(previous);
    s.active->TearDown();
    s.active.reset();
  }
  // Stored before GoLive, so an Awake that asks for ActiveScene gets the new scene.
  s.active = std::move(next);
  s.active->GoLive();
  s.activeSceneChanged.Emit(previous, s.active->name());
}

}  // namespace

void SceneManager::Register(const std::string& name, SceneBuilder builder) { State().registry[name] = std::move(builder); }

bool SceneManager::IsRegistered(const std::string& name) { return State().registry.count(name) > 0; }

std::vector<std::string> SceneManager::RegisteredNames() {
  std::vector<std::string> names;
  for (const auto& [name, builder] : State().registry) names.push_back(name);
  return names;
}

void SceneManager::LoadScene(const std::string& name) {
  auto op = LoadSceneAsync(name);
  // With the flag set, one ApplyPendingLoads call both builds and activates: progress goes 0, 0.9,
  // 1.
  op->allowSceneActivation = true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  ManagerState& s = State();
  if (!IsRegistered(name)) {
    // An empty scene in place of a misspelt one would leave the player on a blank screen.
    Log::Error("scene \"" + name + "\" is not registered; nothing is loaded (register it before loading it)");
    auto skipped = std::make_shared<AsyncOperation>();
    skipped->sceneName = name;
    skipped->isDone = true;
    return skipped;
  }
  if (s.pending && !s.pending->op->isDone) {
    Log::Warning("scene \"" + s.pending->op->sceneName + "\" was still loading; \"" + name + "\" replaces it");
  }
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName = name;
  op->allowSceneActivation = false;
  // Overwriting the slot also frees a replaced load's scene, even if already built.
  s.pending = std::make_unique<PendingLoad>(PendingLoad{op, nullptr});
  return op;
}

void SceneManager::ApplyPendingLoads() {
  ManagerState& s = State();
  if (!s.pending) return;
  PendingLoad& load = *s.pending;
  if (!load.built) {
    load.built = Build(load.op->sceneName);
    load.op->progress = 0.9f;
  }
  if (!load.op->allowSceneActivation) return;
  // Emptied before activating, so a load requested by a hook or listener during Activate gets the
  // slot to itself and waits for the next call.
  auto pending = std::move(s.pending);
  Activate(std::move(pending->built));
  pending->op->progress = 1.0f;
  pending->op->isDone = true;
}

Scene* SceneManager::ActiveScene() { return State().active.get(); }

std::string SceneManager::ActiveSceneName() { return State().active ? State().active->name() : std::string(); }

Scene& SceneManager::PersistentScene() {
  ManagerState& s = State();
  if (!s.persistent) {
    s.persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    s.persistent->GoLive();
  }
  return *s.persistent;
}

Node* SceneManager::FindNode(const std::string& path) {
  ManagerState& s = State();
  // A path present in both scenes resolves to the active one.
  if (s.active) {
    if (Node* n = s.active->root().Find(path)) return n;
  }
  if (s.persistent) return s.persistent->root().Find(path);
  return nullptr;
}

Event<const std::string&, const std::string&>& SceneManager::ActiveSceneChanged() { return State().activeSceneChanged; }

Event<const std::string&>& SceneManager::SceneUnloading() { return State().sceneUnloading; }

void SceneManager::UnloadAll() {
  ManagerState& s = State();
  // Unlike Activate, this emits no scene events, and registered builders stay.
  s.pending.reset();
  if (s.active) s.active->TearDown();
  s.active.reset();
  if (s.persistent) s.persistent->TearDown();
  s.persistent.reset();
}

void SceneManager::ClearRegistry() { State().registry.clear(); }

}  // namespace engine
