// The scene switcher: every scene change after boot goes through it. It closes five pieces over the
// screen, loads the next scene behind them with activation held back, lets it activate and opens the
// pieces again, and remembers the scene that was left for "back". Lives for the whole run on a
// persistent canvas, which the engine draws above the active scene; a second copy destroys its own
// object.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneManager.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace game {

class CutAnim : public engine::Component {
 public:
  static constexpr int kPieceCount = 5;
  /// Seconds of the closing moves, and the closing wait before the load starts.
  static constexpr float kCloseTime = 0.35f;
  /// Seconds between the start of the load and allowing it to activate.
  static constexpr float kLoadWait = 0.3f;
  /// Seconds of the opening moves, and the opening wait before touches are let through.
  static constexpr float kOpenTime = 0.3f;
  static constexpr float kOpenWait = 0.35f;

  static inline CutAnim* single = nullptr;

  /// The transition pieces; pics[i] shows "CutAnim/<theme>" + kPicSuffix[i].
  std::array<engine::Handle<engine::Image>, kPieceCount> pics;
  static constexpr std::array<const char*, kPieceCount> kPicSuffix{"/5", "/4", "/1", "/2", "/3"};
  /// Resting local positions and rotations (degrees) of the pieces, saved at start-up.
  std::array<engine::Vec2, kPieceCount> trans{};
  std::array<float, kPieceCount> rots{};
  /// Full-screen touch blocker, shown while a transition runs.
  engine::Handle<engine::Node> mask;
  /// The load in progress.
  std::shared_ptr<engine::AsyncOperation> async;
  /// The scene that was active when the most recent load began.
  std::string lastScene;

  /// A closing transition begins (scene name).
  static inline engine::Event<const std::string&> onEndAnimStart;
  /// The closing transition and the load wait are over.
  static inline engine::Event<> onEndAnimEnd;
  /// The opening transition has finished.
  static inline engine::Event<> onNewSceneLoaded;

  // Each starts the closing sequence towards the named scene of the current theme; the change
  // happens later.
  void LoadScene_Start();
  void LoadScene_NewStart();
  void LoadScene_Game();
  void LoadScene_NewGame();
  void LoadScene_Profile();
  void LoadScene_Expert();
  void LoadScene_DailyTrivia();
  void LoadScene_DailyChallenge();
  void LoadScene(const std::string& scenename);
  /// Back to `lastScene`; nothing before the first change through the switcher.
  void LoadLastScene();

  /// Shows the current theme's art on the pieces.
  void LoadPic();
  /// Handler of the engine's active-scene-changed notification.
  void OnSceneChanged(const std::string& previous, const std::string& next);

  /// `base` for theme id 0, `base` + "2" for theme id 1, read now.
  static std::string ThemeSceneName(const std::string& base);
  /// Players of the alternate-play experiment in a group other than "Default".
  static bool InAlternatePlay();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Sequence EndAnim(std::string name);
  engine::Sequence BeginLoad(std::string name);
  engine::Sequence StartAnim();

  std::vector<engine::Subscription> subscriptions_;
};

/// Builds the switcher under `parent` (the boot scene's root): a full-screen canvas with the five
/// pieces at their resting places off screen and the hidden mask on top. Its Awake moves the canvas
/// to the persistent scene.
CutAnim& AddCutAnim(engine::Node& parent);

}  // namespace game
