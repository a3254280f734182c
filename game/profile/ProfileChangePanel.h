// The portrait chooser of the profile screens: one choice per expert of the language; only experts
// the player owns can be marked, and the confirm button makes the marked one the portrait.
#pragma once

#include <map>
#include <string>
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

/// One choice: the expert's icon, its selection frame and the veil over an expert not owned.
class ProfileExpert : public engine::Component {
 public:
  std::string expert;
  engine::Image* expertIcon = nullptr;
  engine::Node* frame = nullptr;
  engine::Node* mask = nullptr;

  /// Card level 0 or less: not owned.
  bool isLocked() const;
  void Init(const std::string& name);
  void OnClick();
  void SetButton(engine::Button& button);

 private:
  engine::Subscription click_;
};

class ProfileChangePanel : public Dialog<ProfileChangePanel, PanelId::profileChangePanel> {
 public:
  std::string choseEpxert;
  std::map<std::string, ProfileExpert*> expertDic;
  engine::Node* expertParent = nullptr;

  /// Marks `name` (only its frame shows) unless it is locked.
  void SetChoseExpert(const std::string& name);
  void OnClickChose();
  void Close();
  void SetButtons(engine::Button& chose, engine::Button& close);

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  void MarkCurrent();
  std::vector<engine::Subscription> clicks_;
};

/// The chooser dialog under `canvas` with a choice per expert of the language, hidden until opened.
ProfileChangePanel& AddProfileChangePanel(engine::Node& canvas, int themeId);

}  // namespace game
