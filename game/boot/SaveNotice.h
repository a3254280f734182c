// Tells the player, once per run and in their language, that progress cannot be saved right now and
// why. The store keeps what is played in memory and keeps trying on its own, so the notice only informs:
// it fades after a few seconds and never blocks play. Lives for the whole run above every scene.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/store/StoreProblem.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Node;
class Text;
}  // namespace engine

namespace game {

class SaveNotice : public engine::Component {
 public:
  /// Seconds the notice stays fully visible before its fade.
  static constexpr float kShowSeconds = 6.0f;
  static constexpr float kFadeSeconds = 0.5f;

  static inline SaveNotice* single = nullptr;

  engine::Handle<engine::Node> panel;
  engine::Handle<engine::CanvasGroup> group;
  engine::Handle<engine::Text> title;
  engine::Handle<engine::Text> reason;
  /// The notice has been shown in this run (it is not shown again).
  bool shown = false;

  /// The UI text key of the plain-words reason of a problem.
  static const char* ReasonKey(engine::StoreProblem problem);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Show(engine::StoreProblem problem);

  engine::Tween fade_;
};

/// Builds the notice (hidden) under `parent`; it moves itself to the persistent scene.
SaveNotice& AddSaveNotice(engine::Node& parent);

}  // namespace game
