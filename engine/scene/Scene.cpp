/*
 * Ties a node tree to a live flag that its nodes read when deciding whether components are on.
 */
#include "engine/scene/Scene.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)), root_(std::make_unique<Node>(name_)) {
  root_->SetSceneRoot(this);
  root_->rect().sizeDelta = canvasSize;
}

Scene::~Scene() { TearDown(); }

void Scene::GoLive() {
  if (live_) return;
  // Must precede the refresh, which would otherwise find the scene not live.
  live_ = true;
  root_->RefreshLifecycle();
}

void Scene::TearDown() {
  if (!root_) return;
  root_->TearDown();
  live_ = false;
}

}  // namespace engine
