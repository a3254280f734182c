/*
 * Pins down the order in which the engine calls component hooks as scenes load, nodes are hidden
 * or destroyed, and the application pauses. Recorder components append their calls to a shared
 * journal, which the tests compare with exact sequences and clear between steps. Scene loads and
 * node destruction are requested first and take effect inside a later Engine::Tick, whereas
 * SetActive and SetPaused reach the hooks at once, so where a Tick stands matters in these tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

namespace {

// Shared by the recorders of a test; entries read "tag.Hook", such as "a.Awake", in call order.
std::vector<std::string> journal;

class Recorder : public Component {
 public:
  explicit Recorder(std::string tag) : tag_(std::move(tag)) {}

 protected:
  void Awake() override { journal.push_back(tag_ + ".Awake"); }
  void OnEnable() override { journal.push_back(tag_ + ".OnEnable"); }
  void Start() override { journal.push_back(tag_ + ".Start"); }
  void Update() override { journal.push_back(tag_ + ".Update"); }
  void LateUpdate() override { journal.push_back(tag_ + ".LateUpdate"); }
  void OnDisable() override { journal.push_back(tag_ + ".OnDisable"); }
  void OnDestroy() override { journal.push_back(tag_ + ".OnDestroy"); }
  void OnApplicationPause(bool p) override { journal.push_back(tag_ + (p ? ".Pause" : ".Resume")); }

 private:
  std::string tag_;
};

class LifecycleTest : public ::testing::Test {
 protected:
  // Journal and scene registry are global and would otherwise carry entries over from the test
  // before.
  void SetUp() override {
    journal.clear();
    SceneManager::ClearRegistry();
  }
};

TEST_F(LifecycleTest, SceneLoadRunsAwakeEnableThenStartBeforeFirstUpdate) {
  SceneManager::Register("A", [](Scene& s) {
    s.root().AddChild("one").AddComponent<Recorder>("a");
    Node& two = s.root().AddChild("two");
    two.AddComponent<Recorder>("b");
    two.AddChild("hidden").AddComponent<Recorder>("c");
    // Hidden while the scene is still being built, so "c" has had no hook by the time the scene
    // goes live.
    two.Find("hidden")->SetActive(false);
  });
  SceneManager::LoadScene("A");
  EXPECT_TRUE(journal.empty()) << "a load applies at the frame's scene-change point";
  Engine::Tick(1.0f / 60);
  // Awake and OnEnable run as a pair per component, in tree order, rather than all Awakes first.
  // Start is left for the next frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  journal.clear();
  Engine::Tick(1.0f / 60);
  // Each phase finishes for both components before the next begins, so an Update can rely on both
  // Starts having run.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate",
                                               "b.LateUpdate"}));
  journal.clear();
  // The first activation delivers the postponed Awake, and does so inside SetActive, without a
  // Tick.
  SceneManager::FindNode("two/hidden")->SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
}

TEST_F(LifecycleTest, HidingDisablesAndDestroyIsDeferredToFrameEnd) {
  SceneManager::Register("A", [](Scene& s) { s.root().AddChild("p").AddChild("q").AddComponent<Recorder>("q"); });
  SceneManager::LoadScene("A");
  Engine::Tick(0.016f);
  Node* p = SceneManager::FindNode("p");
  journal.clear();
  p->SetActive(false);
  p->SetActive(true);
  // Awake is missing here because it ran when the scene went live; showing the node again repeats
  // OnEnable alone.
  EXPECT_EQ(journal, (std::vector<std::string>{"q.OnDisable", "q.OnEnable"}));
  journal.clear();
  Node::Destroy(p);
  EXPECT_TRUE(journal.empty()) << "destruction waits for the end of the frame";
  Engine::Tick(0.016f);
  EXPECT_EQ(SceneManager::FindNode("p"), nullptr);
  ASSERT_GE(journal.size(), 2u);
  // Looks at the last two entries because the node is still live during this frame, so Start and
  // update hooks may come before them.
  EXPECT_EQ(journal[journal.size() - 2], "q.OnDisable");
  EXPECT_EQ(journal.back(), "q.OnDestroy");
}

TEST_F(LifecycleTest, PersistentNodesSurviveSceneChangesAndEventsFire) {
  SceneManager::Register("A", [](Scene& s) {
    Node& keep = s.root().AddChild("keeper");
    keep.AddComponent<Recorder>("k");
    s.root().AddChild("local").AddComponent<Recorder>("l");
  });
  SceneManager::Register("B", [](Scene&) {});
  std::vector<std::string> changes;
  auto sub = SceneManager::ActiveSceneChanged().Subscribe(
      [&](const std::string& from, const std::string& to) { changes.push_back(from + ">" + to); });
  SceneManager::LoadScene("A");
  Engine::Tick(0.016f);
  // Marks the keeper only once its scene is live; "local" stays unmarked and shows what happens to
  // an ordinary node.
  Node::DontDestroyOnLoad(SceneManager::FindNode("keeper"));
  journal.clear();
  SceneManager::LoadScene("B");
  Engine::Tick(0.016f);
  // Entries are "from>to". The first load has no scene to leave, so its `from` is empty.
  EXPECT_EQ(changes, (std::vector<std::string>{">A", "A>B"}));
  EXPECT_NE(SceneManager::FindNode("keeper"), nullptr);
  EXPECT_EQ(SceneManager::FindNode("local"), nullptr);
  EXPECT_NE(std::find(journal.begin(), journal.end(), "l.OnDestroy"), journal.end());
  // Surviving means staying enabled: the keeper must not be switched off and on again across the
  // change.
  EXPECT_EQ(std::find(journal.begin(), journal.end(), "k.OnDisable"), journal.end());
  journal.clear();
  Engine::SetPaused(true);
  // Had anything of the old scene remained subscribed, "l.Pause" would appear here as well.
  EXPECT_EQ(journal, (std::vector<std::string>{"k.Pause"}));
}

TEST_F(LifecycleTest, AsyncLoadHoldsActivationUntilAllowed) {
  SceneManager::Register("Boot", [](Scene&) {});
  SceneManager::Register("Next", [](Scene& s) { s.root().AddChild("n").AddComponent<Recorder>("n"); });
  SceneManager::LoadScene("Boot");
  Engine::Tick(0.016f);
  auto op = SceneManager::LoadSceneAsync("Next");
  for (int i = 0; i < 5; ++i) Engine::Tick(0.016f);
  // Progress stops at 0.9 while activation is held back and reaches 1 on the Tick that activates
  // the scene. Holding back is the default here, as nothing has set the flag yet.
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Boot");
  EXPECT_TRUE(journal.empty()) << "a held-back scene gets no hooks";
  op->allowSceneActivation = true;
  Engine::Tick(0.016f);
  EXPECT_TRUE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 1.0f);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Next");
  EXPECT_EQ(journal, (std::vector<std::string>{"n.Awake", "n.OnEnable"}));
}

// A misspelt scene name once activated an empty scene; now it is logged and the screen stays, and a
// load already on its way is not replaced by it.
TEST_F(LifecycleTest, AnUnregisteredSceneIsLoggedAndSkipped) {
  SceneManager::Register("Boot", [](Scene& s) { s.root().AddChild("b"); });
  SceneManager::Register("Next", [](Scene&) {});
  SceneManager::LoadScene("Boot");
  Engine::Tick(0.016f);
  auto next = SceneManager::LoadSceneAsync("Next");
  LogCapture log;
  // The operation comes back already done, so code waiting for isDone does not hang on a misspelt
  // name.
  auto op = SceneManager::LoadSceneAsync("Nowhere");
  EXPECT_TRUE(op->isDone);
  EXPECT_TRUE(log.Contains("\"Nowhere\" is not registered"));
  SceneManager::LoadScene("Nowhere");
  for (int i = 0; i < 3; ++i) Engine::Tick(0.016f);
  // "Next" is still held back and both "Nowhere" requests were skipped, so three frames later the
  // first scene and its node are untouched.
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Boot");
  EXPECT_NE(SceneManager::FindNode("b"), nullptr);
  next->allowSceneActivation = true;
  Engine::Tick(0.016f);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Next") << "the load on its way still lands";
}

TEST_F(LifecycleTest, PathLookupAndHandlesOfDeadNodes) {
  SceneManager::Register("A", [](Scene& s) { s.root().AddChild("Canvas").AddChild("Panel").AddChild("Button"); });
  SceneManager::LoadScene("A");
  Engine::Tick(0.016f);
  Node* button = SceneManager::FindNode("Canvas/Panel/Button");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->Path(), "Canvas/Panel/Button");
  EXPECT_EQ(SceneManager::FindNode("Canvas/Nope"), nullptr);
  // Turns false once its node is gone, whereas the raw `button` pointer would dangle after the
  // next Tick.
  Handle<Node> weak(button);
  Node::Destroy(SceneManager::FindNode("Canvas/Panel"));
  EXPECT_EQ(SceneManager::FindNode("Canvas/Panel/Button"), nullptr) << "queued for destruction: gone from paths at once";
  EXPECT_TRUE(weak) << "the node itself lives until the frame's destroy step";
  Engine::Tick(0.016f);
  EXPECT_FALSE(weak);
}

}  // namespace
