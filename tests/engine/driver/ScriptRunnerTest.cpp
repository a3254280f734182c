/*
 * Runs short text scripts through a ScriptRunner against a small scene and checks the status, the
 * message and the side effects of each run. The fixture gives the runner a callback that ticks the
 * engine, so waits in a script become engine frames in virtual time. Leading set lines go into the
 * store first, then the script runs. The dump tests write to a temporary directory and read the
 * files back as JSON.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/driver/ScriptRunner.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// A scene with a button that counts clicks into the store, a label, a hidden node and a button
// covered by a full-screen panel.
class ScriptRunnerTest : public ::testing::Test {
 protected:
  // The resets come first because store, input and scene registry are static and would carry over
  // from the previous test. Play sits at the canvas centre. Cover is 400 by 400 units and is added
  // after Under at the same position, so it lies above that button and stays clear of Play.
  void SetUp() override {
    Store::UseInMemory();
    Input::Reset();
    SceneManager::ClearRegistry();
    SceneManager::Register("Menu", [](Scene& s) {
      Node& canvas = s.root().AddChild("Canvas");
      canvas.rect().Stretch();
      Node& play = canvas.AddChild("Play");
      play.rect().sizeDelta = {300, 120};
      play.AddComponent<Image>();
      play.AddComponent<Button>();
      Node& label = canvas.AddChild("Label");
      label.rect().anchoredPosition = {0, 500};
      auto& text = label.AddComponent<Text>();
      text.text = "Hello world";
      canvas.AddChild("Hidden").SetActive(false);
      Node& under = canvas.AddChild("Under");
      under.rect().anchoredPosition = {0, -600};
      under.AddComponent<Image>();
      under.AddComponent<Button>();
      Node& cover = canvas.AddChild("Cover");
      cover.rect().anchoredPosition = {0, -600};
      cover.rect().sizeDelta = {400, 400};
      cover.AddComponent<Image>();
    });
    SceneManager::Register("Other", [](Scene&) {});
    SceneManager::LoadScene("Menu");
  }

  // Passes the same text twice: first to put its leading sets into the store, then to run it. The
  // first result is dropped, so a malformed set must also be reported by the second call for the
  // cases below to see it.
  ScriptResult Run(const std::string& script) {
    runner.ApplyLeadingSets(script);
    return runner.Run(script);
  }

  int frames = 0;
  ScriptRunner runner{[this](float dt) {
    ++frames;
    Engine::Tick(dt);
  }};
};

TEST_F(ScriptRunnerTest, SplitsWordsWithQuotesAndComments) {
  EXPECT_EQ(ScriptRunner::SplitWords("tap Canvas/Play   # go"), (std::vector<std::string>{"tap", "Canvas/Play"}));
  EXPECT_EQ(ScriptRunner::SplitWords("expect-text A \"two  words\""),
            (std::vector<std::string>{"expect-text", "A", "two  words"}));
  // Inside quotes a # is plain text and a backslash keeps the next quote from ending the word;
  // outside them a # drops the rest of the line.
  EXPECT_EQ(ScriptRunner::SplitWords("set k string \"say \\\"hi\\\" # not a comment\""),
            (std::vector<std::string>{"set", "k", "string", "say \"hi\" # not a comment"}));
  EXPECT_TRUE(ScriptRunner::SplitWords("   # only a comment").empty());
}

TEST_F(ScriptRunnerTest, WaitAndFramesAdvanceVirtualTime) {
  const ScriptResult r = Run("wait 0.5\nframes 3\n");
  EXPECT_EQ(r.status, ScriptStatus::Completed) << r.message;
  // At 60 frames a second, 0.5 s is 30 frames; the 3 explicit ones make 33, or 0.55 s.
  EXPECT_EQ(frames, 33);
  EXPECT_NEAR(Time::time, 33.0 / 60.0, 1e-4);
}

TEST_F(ScriptRunnerTest, LeadingSetsReachTheStoreBeforeTheFirstFrame) {
  int32_t seenAtFirstFrame = -1;
  ScriptRunner probe([&](float dt) {
    // Samples until a value is not negative, so the 70 of the first frame is kept. The default of
    // -2 tells a missing key from a callback that did not run, which would leave -1.
    if (seenAtFirstFrame < 0) seenAtFirstFrame = Store::Current().GetInt("Coins", -2);
    Engine::Tick(dt);
  });
  // The leading block ends at the wait, so the second Coins line is not applied early. A string
  // value takes all remaining words, which gives Ann Lee without quotes.
  const std::string script = "set Coins int 70\nwait 0.1\nset Coins int 5\nset Name string Ann Lee\n";
  ASSERT_EQ(probe.ApplyLeadingSets(script).status, ScriptStatus::Completed);
  EXPECT_EQ(Store::Current().GetInt("Coins"), 70) << "applied before any frame";
  const ScriptResult r = probe.Run(script);
  ASSERT_EQ(r.status, ScriptStatus::Completed) << r.message;
  EXPECT_EQ(seenAtFirstFrame, 70);
  EXPECT_EQ(Store::Current().GetInt("Coins"), 5);
  EXPECT_EQ(Store::Current().GetString("Name"), "Ann Lee");
}

struct Case {
  const char* script;
  ScriptStatus status;
  // Text the message must contain; an empty one matches any message, because find returns 0 for
  // it.
  const char* messageFragment;
};

/// gtest names the failing case by this instead of a byte dump.
void PrintTo(const Case& c, std::ostream* os) { *os << "script \"" << c.script << "\""; }

class ScriptOutcomeTest : public ScriptRunnerTest, public ::testing::WithParamInterface<Case> {};

TEST_P(ScriptOutcomeTest, ReportsTheFailingLine) {
  const Case& c = GetParam();
  const ScriptResult r = Run(c.script);
  EXPECT_EQ(r.status, c.status) << r.message;
  EXPECT_NE(r.message.find(c.messageFragment), std::string::npos) << r.message;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ScriptOutcomeTest,
    ::testing::Values(
        Case{"frames 1\nexpect-scene Menu\nexpect-text Canvas/Label Hello world\nexpect-active Canvas/Hidden false\n",
             ScriptStatus::Completed, ""},
        Case{"frames 1\n\n# comment\nexpect-scene Other\n", ScriptStatus::ExpectationFailed, "line 4:"},
        Case{"frames 1\nexpect-text Canvas/Label Goodbye\n", ScriptStatus::ExpectationFailed, "line 2: text of"},
        Case{"frames 1\nexpect-active Canvas/Nope true\n", ScriptStatus::ExpectationFailed, "no node"},
        Case{"frames 1\ntap Canvas/Missing\n", ScriptStatus::ExpectationFailed, "no node at \"Canvas/Missing\""},
        Case{"frames 1\ntap Canvas/Hidden\n", ScriptStatus::ExpectationFailed, "hidden"},
        Case{"frames 1\ntap Canvas/Under\n", ScriptStatus::ExpectationFailed, "covered"},
        Case{"frames 1\ntap Canvas/Play\n", ScriptStatus::Completed, ""},
        Case{"set K int 3\nframes 1\nexpect-store K 4\n", ScriptStatus::ExpectationFailed, "is 3, expected 4"},
        Case{"set F float 0.25\nexpect-store F 0.25\nexpect-store Missing 1\n", ScriptStatus::ExpectationFailed,
             "line 3: store has no key"},
        Case{"jump 3\n", ScriptStatus::UsageError, "line 1: unknown command \"jump\""},
        Case{"set K int notanumber\n", ScriptStatus::UsageError, "not a 32-bit integer"},
        Case{"set K int 4294967296\n", ScriptStatus::UsageError, "not a 32-bit integer"},
        Case{"wait\n", ScriptStatus::UsageError, "usage: wait"},
        Case{"wait nan\n", ScriptStatus::UsageError, "seconds from 0"},
        Case{"wait inf\n", ScriptStatus::UsageError, "seconds from 0"},
        Case{"wait -1\n", ScriptStatus::UsageError, "seconds from 0"},
        Case{"screenshot a.png\n", ScriptStatus::UsageError, "needs --offscreen"},
        Case{"expect-active Canvas/Hidden maybe\n", ScriptStatus::UsageError, "true or false"}));

TEST_F(ScriptRunnerTest, TapClicksTheButtonAndQuitStops) {
  int clicks = 0;
  Engine::Tick(1.0f / 60);
  Node* play = SceneManager::FindNode("Canvas/Play");
  auto sub = play->GetComponent<Button>()->onClick.Subscribe([&] { ++clicks; });
  // Both first taps land on Play, one by path and one by design coordinates, as 540, 960 is the
  // middle of 1080 by 1920. The tap after quit would raise the count to 3.
  const ScriptResult r = Run("tap Canvas/Play\ntapxy 540 960\nquit\ntap Canvas/Play\n");
  EXPECT_EQ(r.status, ScriptStatus::Completed) << r.message;
  EXPECT_TRUE(r.quit);
  EXPECT_EQ(clicks, 2) << "the design centre is the button's centre; nothing runs after quit";
}

TEST_F(ScriptRunnerTest, DumpsTreeAndStoreAsJson) {
  // The process id keeps test processes that run at the same time out of each other's files.
  const auto dir = std::filesystem::temp_directory_path() / ("driver-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string tree = (dir / "tree.json").string(), store = (dir / "store.json").string();
  const ScriptResult r = Run("set Language string English\nset Coins int 50\nset Volume float 0.5\nframes 1\n"
                             "dump-tree " + tree + "\ndump-store " + store + "\n");
  ASSERT_EQ(r.status, ScriptStatus::Completed) << r.message;
  const auto t = nlohmann::json::parse(std::ifstream(tree));
  EXPECT_EQ(t["scene"], "Menu");
  // The checks below sit behind path matches, so an empty node list would pass them all; this flag
  // makes the label's presence a requirement.
  bool sawLabel = false;
  for (const auto& n : t["nodes"]) {
    if (n["path"] == "Canvas/Label") {
      sawLabel = true;
      EXPECT_EQ(n["text"], "Hello world");
      EXPECT_EQ(n["active"], true);
    }
    if (n["path"] == "Canvas/Hidden") {
      EXPECT_EQ(n["active"], false);
    }
    if (n["path"] == "Canvas/Play") {
      EXPECT_FLOAT_EQ(n["rect"]["width"].get<float>(), 300.0f);
    }
  }
  EXPECT_TRUE(sawLabel);
  const auto s = nlohmann::json::parse(std::ifstream(store));
  EXPECT_EQ(s["Coins"]["type"], "int");
  EXPECT_EQ(s["Coins"]["value"], 50);
  EXPECT_EQ(s["Volume"]["type"], "float");
  EXPECT_FLOAT_EQ(s["Volume"]["value"].get<float>(), 0.5f);
  EXPECT_EQ(s["Language"]["value"], "English");
  std::filesystem::remove_all(dir);
}

TEST_F(ScriptRunnerTest, AScriptEndsWhenTheGameQuitsUnderIt) {
  // The window closing (or a stop signal) asks the engine to quit in the middle of a wait.
  ScriptRunner closing([&](float dt) {
    Engine::Tick(dt);
    // The request comes in the third of the 60 frames that wait 1 asks for. A fourth frame would
    // show in the count, and reaching expect-scene Other would fail because Menu is loaded.
    if (++frames == 3) Engine::RequestQuit();
  });
  const ScriptResult r = closing.Run("wait 1\nexpect-scene Other\n");
  EXPECT_EQ(r.status, ScriptStatus::Completed) << r.message;
  EXPECT_TRUE(r.quit);
  EXPECT_EQ(frames, 3);
}

TEST_F(ScriptRunnerTest, ASecondScriptOnTheSameRunnerAppliesItsOwnSets) {
  ASSERT_EQ(Run("set A int 1\nset B int 2\nset C int 3\nframes 1\n").status, ScriptStatus::Completed);
  // Goes to the runner without ApplyLeadingSets, so Run itself must apply the set. If the three
  // sets of the first script still counted as done here, Coins would stay unset and expect-store
  // would fail.
  const ScriptResult r = runner.Run("set Coins int 5\nframes 1\nexpect-store Coins 5\n");
  EXPECT_EQ(r.status, ScriptStatus::Completed) << r.message;
}

TEST_F(ScriptRunnerTest, DumpsSurviveTextThatIsNotUtf8) {
  const auto dir = std::filesystem::temp_directory_path() / ("driver-utf8-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string tree = (dir / "tree.json").string(), store = (dir / "store.json").string();
  Engine::Tick(1.0f / 60);
  // 0xC3 opens a two-byte UTF-8 sequence that is cut off here, and 0xFF and 0xFE occur nowhere in
  // UTF-8. By default nlohmann's dump throws on such text, so the runner has to handle it for the
  // script to complete.
  SceneManager::FindNode("Canvas/Label")->GetComponent<Text>()->text = "caf\xc3";
  Store::Current().SetString("Name", "\xff\xfe");
  const ScriptResult r = Run("dump-tree " + tree + "\ndump-store " + store + "\n");
  EXPECT_EQ(r.status, ScriptStatus::Completed) << r.message;
  EXPECT_TRUE(nlohmann::json::accept(std::ifstream(tree)));
  EXPECT_TRUE(nlohmann::json::parse(std::ifstream(store)).contains("Name"));
  std::filesystem::remove_all(dir);
}

}  // namespace
