// The manager as a run-long component: it loads the catalogue once, survives scene changes and a
// later scene's copy removes itself; players of the alternate play load nothing.
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/experts/ExpertFixture.h"

using game::ExpertManager;

namespace {

// Both scenes add a manager of their own, so opening the second one creates the copy that has to
// give way.
class ExpertManagerLifetimeTest : public ExpertFixture {
 protected:
  void SetUp() override {
    ExpertFixture::SetUp();
    engine::SceneManager::ClearRegistry();
    for (const char* name : {"First", "Second"}) {
      engine::SceneManager::Register(name, [](engine::Scene& scene) { game::AddExpertManager(scene.root()); });
    }
  }
  // The first frame brings the scene live and the second starts its components, so a single tick
  // would be too few.
  static void Open(const char* scene) {
    engine::SceneManager::LoadScene(scene);
    engine::Engine::Tick(1.0f / 60);
    engine::Engine::Tick(1.0f / 60);
  }
};

TEST_F(ExpertManagerLifetimeTest, LoadsOnceAndOutlivesScenes) {
  Open("First");
  ExpertManager* first = ExpertManager::single;
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(std::filesystem::exists(CardFile("German", "Wizard")));
  EXPECT_EQ(ExpertManager::Language_ExpertList_name_expert["German"].size(), 4u);

  // Level 5 exists in memory only; the card file still says 0. If the second manager read the
  // files again, the level would fall back to 0 and the last check would fail.
  ExpertManager::Language_ExpertList_name_expert["German"].at("Wizard").level = 5;  // a live change
  Open("Second");
  EXPECT_EQ(ExpertManager::single, first);
  EXPECT_EQ(engine::SceneManager::ActiveScene()->root().Find("ExpertManager"), nullptr)
      << "the second scene's copy destroyed its object";
  EXPECT_EQ(ExpertManager::Language_ExpertList_name_expert["German"].at("Wizard").level, 5)
      << "the copy did not load the tables again";
}

// The setting must be stored before the scene opens, because the manager decides about loading as
// it comes up. The component itself still exists; only its tables and card files are missing.
TEST_F(ExpertManagerLifetimeTest, TheAlternatePlayLoadsNoExperts) {
  game::MPlayerPrefs::SetInt("NewGameTest", 1);
  Open("First");
  ASSERT_NE(ExpertManager::single, nullptr);
  EXPECT_TRUE(ExpertManager::Language_expertList.empty());
  EXPECT_FALSE(std::filesystem::exists(root_ / "data/ExpertCard"));
}

}  // namespace
