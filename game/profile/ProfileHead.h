// The head of the profile screens: the grade and its badge, fame toward the next threshold, what the
// next rise pays, how many categories are open, and the portrait the player picked among the experts
// they own (tap it to choose another).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/SceneSingle.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class ProfileHead : public engine::SceneSingle<ProfileHead> {
 public:
  static constexpr const char* kPortraitKey = "{0}_ProfileExpert";

  engine::Text* expertName = nullptr;
  engine::Image* headpic = nullptr;
  engine::Image* progressImg = nullptr;
  engine::Text* progressText = nullptr;
  std::vector<std::string> unlock_Category;
  std::vector<std::string> lock_Category;
  engine::Node* heartIncrease = nullptr;
  engine::Node* timespandown = nullptr;
  engine::Node* cardreward = nullptr;
  engine::Text* fameText = nullptr;
  engine::Image* progress = nullptr;
  std::vector<std::string> levelicon;
  engine::Image* icon = nullptr;

  /// The portrait expert of the current question language.
  const std::string& expert() const { return ep_; }
  /// Stores and shows it.
  void expert(const std::string& name);
  /// language + "_ProfileExpert"; `fallback` is stored first when it is absent.
  static std::string ReadPortrait(const std::string& fallback);
  static std::string PortraitKey();
  void OnHeadPicClick();
  void SetHeadButton(engine::Button& button);

 protected:
  /// Everything is drawn once the builder has wired the parts; each later showing re-reads the portrait.
  void Start() override;
  void OnEnable() override;

 private:
  void SplitCategories();
  void ShowNextRise();
  void ShowFame();
  void ShowPortrait();
  std::string ep_;
  bool drawn_ = false;
  engine::Subscription click_;
};

}  // namespace game
