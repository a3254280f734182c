// A live scene with one node "box" under "parent", and virtual time in 1/60 s frames.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"

class TweenFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    engine::Tweens::Clear();
    engine::SceneManager::ClearRegistry();
    engine::SceneManager::Register("Tweens", [](engine::Scene& s) { s.root().AddChild("parent").AddChild("box"); });
    engine::SceneManager::LoadScene("Tweens");
    engine::Engine::Tick(kFrame);
    parent = engine::SceneManager::FindNode("parent");
    box = engine::SceneManager::FindNode("parent/box");
    ASSERT_NE(box, nullptr);
  }

  /// Advances whole frames covering `seconds`.
  static void Run(float seconds) {
    const auto frames = std::lround(seconds / kFrame);
    for (long i = 0; i < frames; ++i) engine::Engine::Tick(kFrame);
  }

  engine::Node* parent = nullptr;
  engine::Node* box = nullptr;
};
