// The rating prompt of levels 5, 10 and 15: five stars to tap and a rate button. Five stars (or none
// tapped) lead to the app's store page; fewer only close it. Answered once, it never comes back.
// One per level scene; hidden until the panel manager opens it.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/shell/Dialog.h"

namespace engine {
class Button;
class Image;
class Node;
}  // namespace engine

namespace game {

class RatePanel : public Dialog<RatePanel, PanelId::ratePanel> {
 public:
  static constexpr const char* kOpenCount = "RatePanelOpenCount";
  static constexpr const char* kAlreadyRate = "AlreadyRate";
  static constexpr float kShakeSeconds = 0.2f;

  /// The lit pictures of the five stars, in order.
  std::vector<engine::Image*> stars;
  /// The box that shakes when the button is pressed without a rating.
  engine::Node* panel = nullptr;
  /// Kept between showings.
  int rate = 5;
  /// While the shake runs.
  bool isBounce = false;

  /// How often the prompt has been shown ("RatePanelOpenCount", created as 0).
  static int openCount();

  void Open();
  /// n from 1 to 5.
  void OnClickStar(int n);
  void OnRateBtnClick();
  void CloseRatePanel();

  void SetButtons(const std::vector<engine::Button*>& starButtons, engine::Button& rateButton, engine::Button& close);

 protected:
  /// Every showing counts, however the prompt was opened, and stops the level clocks; the stars start empty.
  void OnEnable() override;

 private:
  void Shake();
  std::vector<engine::Subscription> clicks_;
};

/// The rating prompt under `canvas` in the look of theme `themeId`. Add it while building the scene;
/// it hides itself when the scene starts.
RatePanel& AddRatePanel(engine::Node& canvas, int themeId);

}  // namespace game
