/*
 * Destroys a subtree in which one node reparents itself while it is being hidden, and checks that
 * its siblings still get OnDestroy. The scene callback gives Panel three children, and the first
 * moves itself to Home from OnDisable. The destroy falls between two ticks, and the tags collected
 * in the shared vector are compared after the second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

namespace {

std::vector<std::string> destroyed;

class Tracked : public Component {
 public:
  explicit Tracked(std::string tag) : tag_(std::move(tag)) {}

 protected:
  void OnDestroy() override { destroyed.push_back(tag_); }

 private:
  std::string tag_;
};

// Hands its node back to another parent when hidden, as pooled or lifted-up UI does.
class ReturnsHome : public Tracked {
 public:
  ReturnsHome(std::string tag, Node& home) : Tracked(std::move(tag)), home_(&home) {}

 protected:
  void OnDisable() override {
    // Takes the node out of Panel's children in the middle of Panel's teardown; a loop counting
    // through that list would step over Next.
    if (Node* home = home_.Get()) node().SetParent(*home);
  }

 private:
  Handle<Node> home_;
};

TEST(TeardownReparentTest, AChildMovedAwayDuringTeardownDoesNotHideItsSiblingsFromOnDestroy) {
  destroyed.clear();
  SceneManager::ClearRegistry();
  SceneManager::Register("S", [](Scene& s) {
    Node& home = s.root().AddChild("Home");
    Node& panel = s.root().AddChild("Panel");
    panel.AddChild("Lifted").AddComponent<ReturnsHome>("lifted", home);
    panel.AddChild("Next").AddComponent<Tracked>("next");
    panel.AddChild("Last").AddComponent<Tracked>("last");
  });
  SceneManager::LoadScene("S");
  Engine::Tick(1.0f / 60);

  Node::Destroy(SceneManager::FindNode("Panel"));
  Engine::Tick(1.0f / 60);
  EXPECT_EQ(destroyed, (std::vector<std::string>{"lifted", "next", "last"}));
}

}  // namespace
