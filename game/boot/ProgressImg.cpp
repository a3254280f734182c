/*
 * Accumulates frame time and turns the node by at most one step per frame.
 */
#include "game/boot/ProgressImg.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace game {

void ProgressImg::UpdateProgress(float /*progress*/) {}

void ProgressImg::Awake() { node().rect().pivot = {0.5f, 0.5f}; }

void ProgressImg::Update() {
  dt += engine::Time::deltaTime;
  if (dt > 0.15f) {
    // Subtracting keeps the remainder: 0.16 leaves 0.01 towards the next step.
    dt -= 0.15f;
    rz += 45.0f;
    if (rz >= 360.0f) rz -= 360.0f;
    node().rect().localRotation = rz;
  }
}

}  // namespace game
