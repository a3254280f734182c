// Live scenes of plain boxes for UI and input tests.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"

namespace ui_test {

/// Registers, loads and makes live a scene built by `build`; returns its root (centred at the origin).
inline engine::Node& LoadScene(std::function<void(engine::Node& root)> build) {
  engine::SceneManager::ClearRegistry();
  engine::SceneManager::Register("Ui", [build](engine::Scene& s) { build(s.root()); });
  engine::SceneManager::LoadScene("Ui");
  engine::Engine::Tick(0.016f);
  return engine::SceneManager::ActiveScene()->root();
}

/// A child with an Image, its pivot at `pos` from the parent's centre.
inline engine::Node& Box(engine::Node& parent, std::string name, engine::Vec2 pos, engine::Vec2 size) {
  engine::Node& n = parent.AddChild(std::move(name));
  n.rect().anchoredPosition = pos;
  n.rect().sizeDelta = size;
  n.AddComponent<engine::Image>();
  return n;
}

}  // namespace ui_test
