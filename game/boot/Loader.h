// The boot component: chooses the first real scene, loads it with activation held back, and drives
// the loading screen while the question content is deciphered and parsed. When the bar is full it
// asks for the app-open ad and lets the scene activate. Lives for the whole run; a second copy
// destroys its own object.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneManager.h"

namespace engine {
class Text;
}

namespace game {

class ProgressImg;

class Loader : public engine::Component {
 public:
  static inline Loader* single = nullptr;

  /// The percentage text and the spinner of the loading screen (they go with the boot scene).
  engine::Handle<engine::Text> loadProgress;
  engine::Handle<ProgressImg> fillbar;
  /// Shown instead of the bar when content fails to load; its text names the resource.
  engine::Handle<engine::Node> errorPanel;
  engine::Handle<engine::Text> errorText;

  std::shared_ptr<engine::AsyncOperation> async;
  /// Last load progress read from the handle; 1 once the load reached 0.9.
  float progress = 0.0f;
  /// Displayed progress, 0 to 1.
  float p = 0.0f;
  /// Seconds since start, advanced each fixed step.
  float loadtime = 0.0f;
  /// True while the loading screen waits for the app-open ad.
  bool openadloading = false;

  /// The scene chosen at creation.
  const std::string& sceneName() const { return sceneName_; }
  /// Empty while content loads fine; otherwise what failed, naming the resource.
  static const std::string& failure() { return failure_; }

  /// The first scene for the stored state: "NewStart"/"NewStart2" in the new-game experiment,
  /// "Start"/"Start2" otherwise, by theme.
  static std::string ChooseScene();

 protected:
  void Awake() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  engine::Sequence SceneLoader();
  engine::Sequence DataLoader();
  void Advance();
  void HoldForAd();
  void ShowProgress();
  /// False (and the error screen shown) when a load step failed.
  bool Check(const struct LoadResult& result);

  std::string sceneName_;
  static inline std::string failure_;
};

}  // namespace game
