// Shared test entry: quiet console log, a clean engine before every test.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/scene/Engine.h"

namespace {

// OnTestStart runs before the fixture is built and OnTestEnd after it is destroyed, so a fixture's
// SetUp already finds a fresh engine.
class CleanEngine : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    engine::Engine::Reset();
    engine::WallClock::UseSystem();
  }
  void OnTestEnd(const ::testing::TestInfo&) override { engine::Engine::Reset(); }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Set before any test runs. The listener appended next belongs to GoogleTest, which deletes it.
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  ::testing::UnitTest::GetInstance()->listeners().Append(new CleanEngine);
  return RUN_ALL_TESTS();
}
