// The play-time counter: one statistics minute per 60 s of frame time, across scene changes, with a
// single live copy.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Store.h"
#include "game/play/classic/GameTimer.h"
#include "game/profile/RecordData.h"

using game::GameTimer;
using game::RecordData;

namespace {

// Two scenes that each bring a timer, as the boot scene and a later scene would.
class GameTimerTest : public ::testing::Test {
 protected:
  // Order matters: the store and the scene registry are emptied before the first scene is loaded.
  void SetUp() override {
    engine::Store::UseInMemory();
    engine::SceneManager::ClearRegistry();
    for (const char* name : {"First", "Second"}) {
      engine::SceneManager::Register(name, [](engine::Scene& scene) {
        scene.root().AddChild("GameTimer").AddComponent<GameTimer>();
      });
    }
    engine::SceneManager::LoadScene("First");
    // A frame of zero length runs the new scene without adding to the time counted.
    engine::Engine::Tick(0.0f);
  }
  // Rounded, not cut off, since `seconds / frame` may fall just below a whole number; 125 s at
  // 1/60 s gives 7500 frames.
  static void Play(double seconds, float frame = 1.0f / 60.0f) {
    const auto frames = static_cast<int>(std::lround(seconds / frame));
    for (int i = 0; i < frames; ++i) engine::Engine::Tick(frame);
  }
};

TEST_F(GameTimerTest, CountsWholeMinutesAndKeepsTheRest) {
  ASSERT_NE(GameTimer::single, nullptr);
  Play(125.0);
  EXPECT_EQ(RecordData::GAME_DURATIONS(), 2);
  // The tolerance absorbs the rounding of 7500 small additions.
  EXPECT_NEAR(GameTimer::single->timeCount, 5.0f, 0.01f);
}

// All 150 seconds arrive in a single frame, so one update has to take out two minutes and keep 30
// seconds.
TEST_F(GameTimerTest, OneLongFrameCountsEveryMinuteItHolds) {
  Play(150.0, 150.0f);
  EXPECT_EQ(RecordData::GAME_DURATIONS(), 2);
  EXPECT_NEAR(GameTimer::single->timeCount, 30.0f, 0.01f);
}

// Neither 40 nor 30 seconds make a minute alone; only a counter that lives through the change
// reaches 70 and books one.
TEST_F(GameTimerTest, SurvivesSceneChangesAndALaterCopyGoes) {
  GameTimer* first = GameTimer::single;
  Play(40.0);
  engine::SceneManager::LoadScene("Second");
  Play(30.0);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Second");
  EXPECT_EQ(GameTimer::single, first);
  EXPECT_EQ(engine::SceneManager::ActiveScene()->root().Find("GameTimer"), nullptr)
      << "the second scene's copy destroyed its object";
  EXPECT_EQ(RecordData::GAME_DURATIONS(), 1) << "the time before and after the change adds up";
}

}  // namespace
