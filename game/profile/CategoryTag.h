// A category's tag on the profile: icon, name and the share of its questions read, or the lock with
// the level that opens it. A tap opens the category's played questions.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class CategoryTag : public engine::Component {
 public:
  static constexpr float kLockedAlpha = 0.6f;

  std::string category;
  int questIndex = 0;
  int totalQuestCount = 0;
  engine::Image* icon = nullptr;
  engine::CanvasGroup* canvasGroup = nullptr;
  engine::Node* unlockGroup = nullptr;
  engine::Text* categoryName = nullptr;
  engine::Image* progressImg = nullptr;
  engine::Text* progressText = nullptr;
  engine::Node* lockGroup = nullptr;
  engine::Text* lockText = nullptr;
  engine::Node* bg = nullptr;
  engine::Color lockbg;
  engine::Color unlockbg;

  void Init(const std::string& selected);
  void OnClick();
  void SetButton(engine::Button& button);

 private:
  engine::Subscription click_;
};

}  // namespace game
