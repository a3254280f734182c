/*
 * Drives the scene switcher one fixed tick at a time and checks a change from the call, through
 * closing, loading and the swap, to the end of the opening. The fixture loads "Loading", which
 * brings the switcher, and then a first screen; from there each test starts a change and follows
 * it through the events, whose counts and times the fixture records. Most checks need that first
 * opening to be over, because the counter of openings is what tells a finished change. A derived
 * fixture repeats the geometry checks on several canvas sizes, and one test compares the art files
 * with the pieces.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Raycaster.h"
#include "game/shell/Backbtn.h"
#include "game/shell/CutAnim.h"
#include "game/state/MPlayerPrefs.h"
#include "tests/game/shell/PanelTestScene.h"

namespace fs = std::filesystem;
using namespace engine;
using game::CutAnim;
using game::MPlayerPrefs;

namespace {

// With a fixed step each moment falls on a known frame, so the timing checks can allow their slack
// in whole frames.
constexpr float kDt = 1.0f / 60.0f;

// The names come in pairs: the plain one for theme 0 and the one ending in 2 for theme 1. All have
// to be registered, because the switcher refuses a name the scene manager does not know.
constexpr const char* kScreens[] = {"Start",  "Start2",  "NewStart", "NewStart2", "Game",   "Game2",
                                    "NewGame", "NewGame2", "Profile", "Profile2",  "Expert", "Expert2",
                                    "Trivia", "Trivia2", "DailyGame", "DailyGame2"};

/// A screen: a full-screen image that takes touches, and a back button in its corner.
void BuildScreen(Scene& scene) {
  Node& screen = scene.root().AddChild("Screen");
  screen.rect().Stretch();
  // This image is what a touch in the middle of the screen reaches when the switcher's mask is
  // down.
  screen.AddComponent<Image>();
  Node& back = screen.AddChild("Back");
  back.rect().SetAnchor({0, 1});
  back.rect().sizeDelta = {160, 160};
  back.AddComponent<game::Backbtn>();
  back.AddComponent<Image>();
  back.AddComponent<Button>();
}

// The boot scene "Loading" carries the switcher (and the audio manager, as the game's does); every
// screen name is registered. The switcher's events are recorded with the time they fired.
class CutAnimTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Store::UseInMemory();
    Input::Reset();
    MPlayerPrefs::SetInt("ThemeType", 0);
    SceneManager::ClearRegistry();
    panel_test::RegisterBootStandIn();
    for (const char* name : kScreens) SceneManager::Register(name, BuildScreen);
    // Subscribed before any scene loads, so the opening of the first screen is already counted and
    // Boot can wait for it.
    subs.push_back(CutAnim::onEndAnimStart.Subscribe([this](const std::string& name) {
      started.push_back(name);
      startedAt = Time::time;
    }));
    subs.push_back(CutAnim::onEndAnimEnd.Subscribe([this] { endedAt = Time::time; }));
    subs.push_back(CutAnim::onNewSceneLoaded.Subscribe([this] {
      ++opened;
      openedAt = Time::time;
    }));
    subs.push_back(SceneManager::ActiveSceneChanged().Subscribe([this](const std::string&, const std::string&) {
      changedAt = Time::time;
    }));
  }
  void TearDown() override { Input::Reset(); }

  /// As the boot scene does: the switcher comes with the boot scene, and the first screen is loaded
  /// without it. Returns once that screen's opening sequence is over.
  void Boot(const std::string& first = "Start") {
    SceneManager::LoadScene("Loading");
    // The frame makes the boot scene live and lets the switcher start up before the first screen
    // is requested.
    Frames(1);
    SceneManager::LoadScene(first);
    // Assumes no opening has run yet in this test, so Boot is called once and before any change.
    RunUntil([&] { return opened == 1; });
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Engine::Tick(kDt);
  }
  void RunFor(double seconds) {
    // The small margin in the loop keeps the rounding error of many added steps from costing one
    // extra frame.
    const double until = Time::time + seconds;
    while (Time::time < until - 1e-9) Frames(1);
  }
  void RunUntil(const std::function<bool()>& done, double limit = 5.0) {
    // The limit is game time, so 5 s means about 300 ticks however slow the machine is. A failed
    // assertion leaves only this helper, and the calling test carries on to its own checks.
    const double until = Time::time + limit;
    while (!done() && Time::time < until) Frames(1);
    ASSERT_TRUE(done()) << "not reached within " << limit << " s";
  }
  /// Starts a change with `op` and runs until the new scene's opening sequence is over.
  void Change(const std::function<void(CutAnim&)>& op) {
    // The count is read before the call, so the wait is for exactly one further opening. The
    // previous change must be over, or its opening would be taken for this one.
    const int before = opened;
    op(cut());
    RunUntil([&] { return opened == before + 1; });
  }

  // Valid only once the boot scene has gone live; before that there is no switcher to refer to.
  CutAnim& cut() { return *CutAnim::single; }
  Node& Piece(int i) { return cut().pics[i]->node(); }
  bool MaskShown() { return cut().mask->activeSelf(); }
  // Calls where(i) for the position and rotation expected of each piece, and allows a difference
  // of 0.001 for float arithmetic.
  bool AllAt(const std::function<std::pair<Vec2, float>(int)>& where) {
    for (int i = 0; i < CutAnim::kPieceCount; ++i) {
      const auto [pos, rot] = where(i);
      const RectTransform& r = Piece(i).rect();
      if (std::abs(r.anchoredPosition.x - pos.x) > 1e-3f || std::abs(r.anchoredPosition.y - pos.y) > 1e-3f ||
          std::abs(r.localRotation - rot) > 1e-3f) {
        return false;
      }
    }
    return true;
  }
  // The resting places are the ones the switcher saved itself at start-up, so this means something
  // only after its first frame.
  bool AtRest() {
    return AllAt([this](int i) { return std::pair{cut().trans[i], cut().rots[i]}; });
  }
  // Closed pieces all sit at their anchors, unturned, whatever their resting place was.
  bool Closed() {
    return AllAt([](int) { return std::pair{Vec2{0, 0}, 0.0f}; });
  }

  // The handlers capture this fixture while the events are static, so the subscriptions are held
  // as members and end with it.
  std::vector<Subscription> subs;
  std::vector<std::string> started;
  // Minus one stands for an event that has not fired; game time does not go below zero.
  double startedAt = -1, endedAt = -1, openedAt = -1, changedAt = -1;
  int opened = 0;
};

// The start event fires inside the call itself, so the chosen name can be checked without running
// a frame.
TEST_F(CutAnimTest, OperationsPickTheSceneOfTheThemeAndThePlay) {
  using Op = void (CutAnim::*)();
  constexpr int kNoGroup = -1;  // not in the alternate-play experiment
  struct Case {
    Op op;
    int theme;
    int group;  // "NewGameTest": 0 "Default", 1 "Test"
    const char* scene;
  };
  // Theme 1 selects the names ending in 2. Group 1 turns Start and Game into their New forms,
  // while Profile stays Profile even in that group, and the explicit NewStart and NewGame need no
  // group at all.
  const Case cases[] = {
      {&CutAnim::LoadScene_Start, 0, kNoGroup, "Start"},
      {&CutAnim::LoadScene_Start, 1, kNoGroup, "Start2"},
      {&CutAnim::LoadScene_Start, 0, 0, "Start"},
      {&CutAnim::LoadScene_Start, 1, 0, "Start2"},
      {&CutAnim::LoadScene_Start, 0, 1, "NewStart"},
      {&CutAnim::LoadScene_Start, 1, 1, "NewStart2"},
      {&CutAnim::LoadScene_Game, 0, kNoGroup, "Game"},
      {&CutAnim::LoadScene_Game, 1, kNoGroup, "Game2"},
      {&CutAnim::LoadScene_Game, 0, 0, "Game"},
      {&CutAnim::LoadScene_Game, 0, 1, "NewGame"},
      {&CutAnim::LoadScene_Game, 1, 1, "NewGame2"},
      {&CutAnim::LoadScene_NewStart, 0, kNoGroup, "NewStart"},
      {&CutAnim::LoadScene_NewStart, 1, kNoGroup, "NewStart2"},
      {&CutAnim::LoadScene_NewGame, 0, kNoGroup, "NewGame"},
      {&CutAnim::LoadScene_NewGame, 1, 1, "NewGame2"},
      {&CutAnim::LoadScene_Profile, 0, 1, "Profile"},
      {&CutAnim::LoadScene_Profile, 1, 1, "Profile2"},
      {&CutAnim::LoadScene_Expert, 0, kNoGroup, "Expert"},
      {&CutAnim::LoadScene_Expert, 1, kNoGroup, "Expert2"},
      {&CutAnim::LoadScene_DailyTrivia, 0, kNoGroup, "Trivia"},
      {&CutAnim::LoadScene_DailyTrivia, 1, kNoGroup, "Trivia2"},
      {&CutAnim::LoadScene_DailyChallenge, 0, kNoGroup, "DailyGame"},
      {&CutAnim::LoadScene_DailyChallenge, 1, kNoGroup, "DailyGame2"},
  };
  Boot();
  for (const Case& c : cases) {
    // Both are read when the operation is called.
    MPlayerPrefs::SetInt("ThemeType", c.theme);
    if (c.group == kNoGroup) {
      // Being outside the experiment means having no stored value, which differs from group 0, so
      // the key is removed instead of being set.
      MPlayerPrefs::DeleteKey("NewGameTest");
    } else {
      MPlayerPrefs::SetInt("NewGameTest", c.group);
    }
    started.clear();
    (cut().*c.op)();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], c.scene) << "theme " << c.theme << ", group " << c.group;
    // Ends the change just started before it loads anything, so the next case begins from the same
    // screen and its call is not taken as a second one during a transition.
    Sequences::StopOwnedBy(&cut());
  }
}

TEST_F(CutAnimTest, AnUnregisteredSceneNameIsLoggedAndTheScreenStays) {
  MPlayerPrefs::SetInt("ThemeType", 1);
  Boot("Start2");
  engine::LogCapture log;
  started.clear();
  cut().LoadScene("Nowhere");
  bool maskSeen = false;
  // 120 frames are 2 s, twice the length of a full change, so a late closing would be seen as
  // well.
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    maskSeen = maskSeen || MaskShown();
  }
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Start2");
  EXPECT_FALSE(maskSeen) << "the switcher never closes over a scene that cannot load";
  EXPECT_TRUE(started.empty());
  EXPECT_TRUE(log.Contains("Nowhere"));
}

// The first opening runs its full sequence and raises its event, but with pieces that are already
// at rest, so nothing may be visible of it.
TEST_F(CutAnimTest, TheFirstSceneAfterBootMovesNothingAndNeverShowsTheMask) {
  SceneManager::LoadScene("Loading");
  Frames(1);
  ASSERT_NE(CutAnim::single, nullptr);
  SceneManager::LoadScene("Start");
  bool maskSeen = false, moved = false;
  Frames(1);  // the switcher's start-up saves the resting places, then "Start" goes live
  ASSERT_EQ(SceneManager::ActiveSceneName(), "Start");
  while (opened == 0 && Time::time < 2.0) {
    Frames(1);
    // Looked at after every frame rather than once at the end, because a mask or a piece that
    // moved briefly and came back would otherwise go unnoticed.
    maskSeen = maskSeen || MaskShown();
    moved = moved || !AtRest();
  }
  EXPECT_EQ(opened, 1) << "the opening sequence ran for the first scene";
  EXPECT_FALSE(maskSeen);
  EXPECT_FALSE(moved);
  EXPECT_TRUE(started.empty());
  EXPECT_TRUE(cut().lastScene.empty()) << "the boot's own load is not a change through the switcher";
}

// A change takes at least 0.35 s of closing, 0.3 s of held-back loading and 0.35 s of opening, so
// about 1 s. Each stage is measured from the recorded time of the one before and may run late by
// up to two frames.
TEST_F(CutAnimTest, ClosingLoadWaitAndOpeningKeepTheirTimes) {
  Boot();
  const double t0 = Time::time;
  bool maskAlwaysShown = true;
  double loadBeganAt = -1;
  cut().LoadScene_Profile();
  EXPECT_TRUE(MaskShown()) << "touches are blocked from the first step";
  ASSERT_EQ(started, std::vector<std::string>{"Profile"});
  while (opened == 1 && Time::time < t0 + 3) {
    Frames(1);
    // The mask goes down in the same frame that raises the opened count, so that frame is left
    // out.
    if (opened == 1) maskAlwaysShown = maskAlwaysShown && MaskShown();
    // The load handle appears when loading begins; the test on the negative time makes this block
    // run once.
    if (loadBeganAt < 0 && cut().async) {
      loadBeganAt = Time::time;
      EXPECT_EQ(cut().lastScene, "Start");
      EXPECT_FALSE(cut().async->allowSceneActivation) << "activation is held back at first";
      EXPECT_EQ(SceneManager::ActiveSceneName(), "Start");
    }
  }
  ASSERT_EQ(opened, 2);
  EXPECT_TRUE(maskAlwaysShown);
  EXPECT_FALSE(MaskShown());
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Profile");
  // The call's frame ends, then 0.35 s of closing; then the load starts at the end of that frame.
  EXPECT_GE(loadBeganAt, t0 + 0.35 - 1e-6);
  // Two frames are about 0.033 s, so the load has to begin between 0.350 and 0.383 s after the
  // call.
  EXPECT_LE(loadBeganAt, t0 + 0.35 + 2 * kDt);
  // Activation is held for 0.3 s from the start of the load, even though the scene itself is built
  // sooner.
  EXPECT_GE(endedAt, loadBeganAt + 0.3 - 1e-6);
  EXPECT_LE(endedAt, loadBeganAt + 0.3 + 2 * kDt);
  EXPECT_DOUBLE_EQ(changedAt, endedAt) << "the built scene activates as soon as it is allowed to";
  // Opening: the end of the change's frame, then 0.35 s.
  EXPECT_GE(openedAt, changedAt + 0.35 - 1e-6);
  EXPECT_LE(openedAt, changedAt + 0.35 + 2 * kDt);
}

TEST_F(CutAnimTest, PiecesCloseAndOpenInTheirStaggeredOrder) {
  Boot();
  // True only between the two ends: a piece still at its resting place or already closed does not
  // count as moving.
  auto moving = [this](int i) {
    const RectTransform& r = Piece(i).rect();
    return r.anchoredPosition != cut().trans[i] && r.anchoredPosition != Vec2{0, 0};
  };
  cut().LoadScene_Expert();
  // The first of the three frames only ends the frame of the call, which leaves 2/60 s, or 0.033
  // s, of movement.
  Frames(3);  // 2 frames of moving: pieces 0 and 1 only; piece 2 waits 0.05 s
  EXPECT_TRUE(moving(0));
  EXPECT_TRUE(moving(1));
  for (int i = 2; i < CutAnim::kPieceCount; ++i) EXPECT_EQ(Piece(i).rect().anchoredPosition, cut().trans[i]) << i;
  // Six frames of movement make 0.1 s, so the last piece, which waits 0.0833 s, is on its way and
  // the first ones have not arrived yet.
  Frames(4);  // 0.1 s: piece 4 (0.0833 s) has set off too
  for (int i = 0; i < CutAnim::kPieceCount; ++i) EXPECT_TRUE(moving(i)) << i;

  bool closedAtChange = false;
  // The pieces are checked inside the scene change event, the exact moment of the swap; a check
  // after the frame could come too late.
  auto sub = SceneManager::ActiveSceneChanged().Subscribe(
      [&](const std::string&, const std::string&) { closedAtChange = Closed(); });
  RunUntil([&] { return SceneManager::ActiveSceneName() == "Expert"; });
  EXPECT_TRUE(closedAtChange) << "every piece is in place while the scenes swap";

  // Opening runs in the reverse order. Three frames are 0.05 s, short of the 0.083 s wait of piece
  // 1 and the 0.117 s wait of piece 0.
  Frames(4);  // the change's end of frame, then 3 frames of opening: pieces 4, 3 and 2 only
  for (int i = 2; i < CutAnim::kPieceCount; ++i) EXPECT_TRUE(moving(i)) << i;
  EXPECT_EQ(Piece(1).rect().anchoredPosition, (Vec2{0, 0})) << "piece 1 waits 5/60 s";
  EXPECT_EQ(Piece(0).rect().anchoredPosition, (Vec2{0, 0})) << "piece 0 waits 7/60 s";
  // Longer than the whole 0.35 s opening, so every piece must be back at its saved place.
  RunFor(0.5);
  EXPECT_TRUE(AtRest());
}

TEST_F(CutAnimTest, BackReturnsToTheSceneLeftAndRemembersOneSceneOnly) {
  Boot();
  // No scene has been left through the switcher yet, so the call must do nothing rather than load
  // an empty name.
  cut().LoadLastScene();
  EXPECT_TRUE(started.empty()) << "nothing to go back to before the first change";
  Change([](CutAnim& c) { c.LoadScene_Profile(); });
  EXPECT_EQ(cut().lastScene, "Start");
  Change([](CutAnim& c) { c.LoadLastScene(); });
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Start");
  // Going back is itself a change and stores the scene it leaves, so there is no history to walk:
  // repeated calls alternate between Start and Profile.
  EXPECT_EQ(cut().lastScene, "Profile");
  Change([](CutAnim& c) { c.LoadLastScene(); });
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Profile") << "a second back undoes the first";
}

TEST_F(CutAnimTest, ArtFollowsTheThemeAndTheReloadBeforeTheStartScreenUsesTheNewOne) {
  Boot();
  // A sprite name is built from the theme number and the suffix of the piece, so piece 0 in theme
  // 0 uses "CutAnim/0/5". The suffixes do not follow the piece order.
  for (int i = 0; i < CutAnim::kPieceCount; ++i) {
    EXPECT_EQ(cut().pics[i]->sprite, std::string("CutAnim/0") + CutAnim::kPicSuffix[i]);
  }
  EXPECT_EQ(cut().pics[0]->sprite, "CutAnim/0/5");
  EXPECT_EQ(cut().pics[2]->sprite, "CutAnim/0/1");

  // As the theme panel does: store the theme, reload the art, reload the start screen.
  std::vector<std::string> spritesAtClose;
  // The names are copied when the closing starts, since that is when the player first sees the
  // pieces; a check after the change would miss old art used for the closing.
  auto sub = CutAnim::onEndAnimStart.Subscribe([&](const std::string&) {
    for (auto& pic : cut().pics) spritesAtClose.push_back(pic->sprite);
  });
  // LoadPic takes no theme argument, so the new value has to be stored before it is called.
  MPlayerPrefs::SetInt("ThemeType", 1);
  cut().LoadPic();
  Change([](CutAnim& c) { c.LoadScene_Start(); });
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Start2");
  ASSERT_EQ(spritesAtClose.size(), static_cast<size_t>(CutAnim::kPieceCount));
  for (int i = 0; i < CutAnim::kPieceCount; ++i) {
    EXPECT_EQ(spritesAtClose[i], std::string("CutAnim/1") + CutAnim::kPicSuffix[i]);
  }
}

TEST_F(CutAnimTest, TheMaskTakesEveryTouchWhileATransitionRuns) {
  Boot();
  const Vec2 middle{0, 0};
  // A function and not a stored pointer, because the active scene is replaced during the test and
  // the last check needs the image of the new screen.
  auto screenImage = [] { return SceneManager::ActiveScene()->root().Find("Screen")->GetComponent<Image>(); };
  EXPECT_EQ(Raycaster::HitTest(middle), screenImage());
  cut().LoadScene_Profile();
  // The mask must take touches at once, without a frame in between, or a quick second tap could
  // reach the old screen.
  EXPECT_EQ(Raycaster::HitTest(middle), cut().mask->GetComponent<Image>());
  RunUntil([&] { return SceneManager::ActiveSceneName() == "Profile"; });
  EXPECT_EQ(Raycaster::HitTest(middle), cut().mask->GetComponent<Image>()) << "still blocked while opening";
  RunUntil([&] { return opened == 2; });
  EXPECT_EQ(Raycaster::HitTest(middle), screenImage());
}

TEST_F(CutAnimTest, TheSwitcherDrawsAboveTheSceneAndEverythingElseThatPersists) {
  Boot();
  // This node joins the persistent scene after the switcher and would be drawn above it if the
  // order of arrival decided. The change that follows has to bring the switcher back to the end.
  Node& later = SceneManager::ActiveScene()->root().AddChild("LaterOverlay");
  later.AddComponent<Image>();
  Node::DontDestroyOnLoad(&later);
  Change([](CutAnim& c) { c.LoadScene_Expert(); });
  const auto roots = Canvas::RootsInDrawOrder();
  ASSERT_FALSE(roots.empty());
  Node& persistent = SceneManager::PersistentScene().root();
  EXPECT_EQ(roots.back(), &persistent);
  EXPECT_EQ(persistent.child(persistent.childCount() - 1), &cut().node());
  EXPECT_EQ(cut().mask->siblingIndex(), static_cast<int>(cut().node().childCount()) - 1) << "the mask above the pieces";
}

TEST_F(CutAnimTest, ASecondSwitcherDestroysItsOwnObject) {
  // This scene carries a switcher of its own, as the boot scene does, so opening it creates a
  // second one while the first is still running the change.
  SceneManager::Register("WithSwitcher", [](Scene& s) {
    BuildScreen(s);
    game::AddCutAnim(s.root());
  });
  Boot();
  CutAnim* first = &cut();
  Change([](CutAnim& c) { c.LoadScene("WithSwitcher"); });
  EXPECT_EQ(CutAnim::single, first);
  EXPECT_EQ(SceneManager::ActiveScene()->root().Find("CutAnim"), nullptr);
  int switchers = 0;
  Node& persistent = SceneManager::PersistentScene().root();
  // Counted among the persistent children, since a second switcher that had moved itself there
  // would no longer be found in its scene.
  for (size_t i = 0; i < persistent.childCount(); ++i) switchers += persistent.child(i)->GetComponent<CutAnim>() ? 1 : 0;
  EXPECT_EQ(switchers, 1);
  Change([](CutAnim& c) { c.LoadLastScene(); });
  // Leaves time for the opening of a leftover switcher to finish. Boot, the change and the way
  // back make three openings, and a second listener would add more.
  RunFor(0.5);
  EXPECT_EQ(opened, 3) << "one opening per change, not one per switcher";
}

// Canvas sizes of the design, a tall phone and a tablet (the canvas fits the height beyond 9:16).
class CutAnimCanvasTest : public CutAnimTest, public ::testing::WithParamInterface<Vec2> {
 protected:
  void SetUp() override {
    // The canvas size is shared by all scenes, so it is saved here and put back in TearDown for
    // the tests that follow.
    saved = Scene::canvasSize;
    Scene::canvasSize = GetParam();
    // The order matters: size first, then the reset, then the base set-up, whose scenes are built
    // for the new size.
    Engine::Reset();  // the persistent scene takes the canvas size when it is made
    CutAnimTest::SetUp();
  }
  void TearDown() override {
    Scene::canvasSize = saved;
    CutAnimTest::TearDown();
  }
  Vec2 saved;
};

TEST_P(CutAnimCanvasTest, RestingPiecesAreOffScreenAndTheClosedHalvesCoverIt) {
  Boot();
  const Vec2 size = GetParam();
  // World coordinates have their origin in the middle of the canvas, so 1080 by 1920 runs from
  // -540 to 540 and from -960 to 960.
  const Rect screen{-size.x / 2, -size.y / 2, size.x, size.y};
  for (int i = 0; i < CutAnim::kPieceCount; ++i) {
    const Rect b = Piece(i).WorldBounds();
    // The overlap is negative when the two spans lie apart. A piece is off the screen if either
    // axis has no overlap, with half a unit allowed for turned or rounded edges.
    const float overlapX = std::min(b.x + b.width, screen.x + screen.width) - std::max(b.x, screen.x);
    const float overlapY = std::min(b.y + b.height, screen.y + screen.height) - std::max(b.y, screen.y);
    EXPECT_TRUE(overlapX <= 0.5f || overlapY <= 0.5f) << "piece " << i << " shows at rest";
  }
  cut().LoadScene_Profile();
  // Stops on the frame of the swap, when the pieces are still closed because the opening waits for
  // that frame to end.
  RunUntil([&] { return SceneManager::ActiveSceneName() == "Profile"; });
  const Rect upper = Piece(0).WorldBounds(), lower = Piece(1).WorldBounds();
  for (const Rect& half : {upper, lower}) {
    EXPECT_LE(half.x, screen.x + 0.5f);
    EXPECT_GE(half.x + half.width, screen.x + screen.width - 0.5f);
  }
  // Y grows upwards, so the upper half has to reach the top edge, 960 on the design canvas, and
  // the lower half the bottom edge at -960.
  EXPECT_GE(upper.y + upper.height, screen.y + screen.height - 0.5f);
  EXPECT_LE(lower.y, screen.y + 0.5f);
  EXPECT_LT(upper.y, lower.y + lower.height) << "the halves overlap in the middle";
}

INSTANTIATE_TEST_SUITE_P(Canvases, CutAnimCanvasTest,
                         ::testing::Values(Vec2{1080, 1920}, Vec2{1080, 2400}, Vec2{1440, 1920}),
                         [](const ::testing::TestParamInfo<Vec2>& p) {
                           // The sizes become whole numbers first, because gtest accepts only
                           // letters, digits and underscores in these names and a decimal point
                           // would be refused.
                           return std::to_string(static_cast<int>(p.param.x)) + "x" +
                                  std::to_string(static_cast<int>(p.param.y));
                         });

/// Width and height from a PNG's header; {0, 0} when the file is not a PNG.
Vec2 PngSize(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  // A missing file, or one shorter than the 24 bytes asked for, leaves the stream in a failed
  // state and ends here too.
  if (!in || header[1] != 'P' || header[2] != 'N' || header[3] != 'G') return {0, 0};
  auto be32 = [&](int at) {
    // PNG stores its numbers with the highest byte first: the bytes 0, 0, 4, 56 give 4 * 256 + 56
    // = 1080.
    return static_cast<float>((header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3]);
  };
  // The header chunk follows the 8-byte signature and its own length and type, 4 bytes each, which
  // puts the width at 16 and the height at 20.
  return {be32(16), be32(20)};
}

TEST_F(CutAnimTest, EveryThemeHasArtSizedToItsClosedPiece) {
  Boot();
  // Pieces depend on the canvas, so their sizes can be compared with the art only on the design
  // size.
  ASSERT_EQ(Scene::canvasSize, (Vec2{1080, 1920}));
  for (int theme : {0, 1}) {
    for (int i = 0; i < CutAnim::kPieceCount; ++i) {
      const fs::path file =
          fs::path(test_support::BuiltAssets()) / "sprites" / (std::string("CutAnim/") + std::to_string(theme) + CutAnim::kPicSuffix[i] + ".png");
      // An absent image gives {0, 0}, which matches no piece, so a theme with missing art fails
      // here and the file is named.
      EXPECT_EQ(PngSize(file), Piece(i).Size()) << file;
    }
  }
}

TEST_F(CutAnimTest, TheBackButtonClicksAndGoesBack) {
  auto clips = std::make_shared<std::vector<std::string>>();
  Audio::Begin(AudioOutput::Silent, test_support::BuiltAssets());
  Audio::UseBackend(std::make_unique<test_support::RecordingAudio>(clips));
  Boot();
  Change([](CutAnim& c) { c.LoadScene_Profile(); });
  // Looked up after the change, because each screen builds its own back button and the one of
  // Start is gone by now.
  Node* back = SceneManager::ActiveScene()->root().Find("Screen/Back");
  ASSERT_NE(back, nullptr);
  const Rect b = back->WorldBounds();
  const Vec2 at{b.x + b.width / 2, b.y + b.height / 2};
  // Press and release arrive in separate frames at the same point, as a real touch would.
  Input::Push(PointerEvent{PointerPhase::Down, at});
  Frames(1);
  Input::Push(PointerEvent{PointerPhase::Up, at});
  Frames(1);
  // The whole list is compared, so a second click sound for one press would fail as well.
  EXPECT_EQ(*clips, std::vector<std::string>{"click"});
  EXPECT_EQ(started.back(), "Start");
  // The third opening is the way back, after those of the boot and of Profile.
  RunUntil([&] { return opened == 3; });
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Start");
  Audio::End();
}

}  // namespace
