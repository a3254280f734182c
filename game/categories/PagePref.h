// One page button of a category's played questions: its number, and a tap that turns to that page.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class PagePref : public engine::Component {
 public:
  /// 1-based.
  int pageIndex = 1;
  engine::Text* pageText = nullptr;

  void Init(int index);
  void OnClick();
  void SetButton(engine::Button& button);

 private:
  engine::Subscription click_;
};

}  // namespace game
