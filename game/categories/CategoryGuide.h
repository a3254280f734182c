// Three once-only hints that lead a player of category mode to it: after a failed and after a passed
// level the bubble sends them home, and on the start screen it points at the category button until
// the category grid is open. Only for players with category mode in one of the five question
// languages. The start hint keeps the start-up check (update notice, daily reward) away while it runs.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/SceneSingle.h"
#include "engine/seq/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/tutorial/LiftedNodes.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class Tips;

class CategoryGuide : public engine::SceneSingle<CategoryGuide> {
 public:
  static constexpr const char* kIngameKey = "CategoryIngameGuide";
  static constexpr const char* kStartKey = "CategoryStartGuide";

  /// The start hint runs.
  bool isguiding = false;
  /// The level screens' home button of the hints, on the dimming; hidden until a hint points at it.
  engine::Node* homeBtn = nullptr;
  /// The start screen's category button while it is lifted above the dimming.
  engine::Node* categoryBtn = nullptr;
  /// The full-screen dimming; what shows above it is its child.
  engine::Image* guidemask = nullptr;
  engine::Text* guideText = nullptr;
  Tips* guideTips = nullptr;
  /// The bubble's holder, placed per hint.
  engine::Node* guideObject = nullptr;

  /// "CategoryIngameGuide" and "CategoryStartGuide": false while absent (nothing is stored).
  static bool showIngameGuides();
  static bool showStartGuides();

  void OnFailGuide();
  void OnSuccessGuide();
  void OnStartGuide();
  /// Writes `guideStr` into the bubble and shows it over the dimming.
  void ShowGuide(const std::string& guideStr);
  /// Hides the bubble and the dimming over `t` seconds.
  void HideGuide(float t);

  void SetHomeButton(engine::Button& button);

 protected:
  /// On a start screen: the start hint, when it is due.
  void Start() override;

 private:
  /// Category mode is on and the question language has it.
  static bool Allowed();
  engine::Sequence AfterLevelHint(bool passed);
  engine::Sequence StartHint();
  void PlaceBubble(engine::Vec2 at);

  bool running_ = false;
  LiftedNodes lifted_;
  engine::Tween attention_;
  engine::Subscription homeClick_;
};

/// The hints' layer over everything else on `canvas`, in the look of theme `themeId`. A start screen
/// passes its category button; a level screen passes none and gets the hints' home button.
CategoryGuide& AddCategoryGuide(engine::Node& canvas, int themeId, engine::Node* categoryButton);

}  // namespace game
