// The detail card of the experts scenes: portrait in its quality frame, name, level, the skills with
// their stars, the card progress, the upgrade button with its coin price and, once every skill is
// full, the button that turns the surplus cards into coins. One instance, re-filled per expert.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/experts/Expert.h"
#include "game/shell/Dialog.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class SkillItem;

class ExpertCard : public Dialog<ExpertCard, PanelId::expertCard> {
 public:
  /// The live table entry shown.
  Expert* expert = nullptr;
  std::vector<SkillItem*> skillitems;
  engine::Node* skillparent = nullptr;
  engine::Image* expertHead = nullptr;
  /// The frame, painted in the quality's colour.
  engine::Node* cardType = nullptr;
  engine::Text* name = nullptr;
  engine::Text* level = nullptr;
  engine::Text* partText = nullptr;
  engine::Text* needcoinText = nullptr;
  engine::Image* fillamoutImg = nullptr;
  engine::Node* upgradebtn = nullptr;
  engine::Node* convert = nullptr;
  engine::Text* convertText = nullptr;
  int needCardNum = 0;

  void InitExpertCard(Expert& expert, bool isupAnim);
  void UpdateButton();
  /// Cards and coins for the next level; short of coins the shop opens on its coin page.
  void Upgrade();
  /// A full expert's held cards into coins.
  void convertToCoin();
  bool isUpEnough() const;
  bool isFullLevel() const;
  int needupCoin() const;
  void Close();
  void SetButtons(engine::Button& upgrade, engine::Button& convert, engine::Button& close);

 protected:

 private:
  void SetBar(bool tween);
  std::vector<engine::Subscription> clicks_;
};

/// The card dialog under `canvas` in the look of theme `themeId`, hidden until opened.
ExpertCard& AddExpertCard(engine::Node& canvas, int themeId);

}  // namespace game
