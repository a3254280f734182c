// A sound or music switch of the settings and pause dialogs: its icon shows the stored switch (the
// normal picture when on; the grey picture and the "off" mark when off). A tap flips the switch first
// and clicks after, so turning sounds on is heard and turning them off is not.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Node;
}  // namespace engine

namespace game {

class SettingToggle : public engine::Component {
 public:
  /// The mark shown while switched off.
  engine::Node* gou = nullptr;
  engine::Image* icon = nullptr;
  /// Sprite names of the icon when on and when off.
  std::string normal;
  std::string grey;

  void OnClick();
  /// Shows the stored state.
  void Refresh();
  void SetButton(engine::Button& button);

 protected:
  void OnEnable() override { Refresh(); }
  /// The stored switch this toggle shows ("Music", "Sound").
  virtual const char* Key() const = 0;
  /// Flips the switch through the audio manager.
  virtual void Switch() = 0;

 private:
  engine::Subscription click_;
};

/// A round switch face of `diameter` at `pos` under `parent`: a badge in `badge`, the icon, the hidden
/// "off" mark and a caption below. `art` names the icon's sprites "settings/<art>" and
/// "settings/<art>_grey". The toggle component is added on the face by the caller and wired with
/// `WireToggle`.
engine::Button& AddToggleFace(engine::Node& parent, const std::string& name, const std::string& art,
                              const std::string& caption, engine::Vec2 pos, float diameter, engine::Color badge,
                              engine::Color captionColor);
/// Gives `toggle` the face's icon, mark and pictures and binds the face's taps to it.
void WireToggle(SettingToggle& toggle, engine::Button& face, const std::string& art);

struct SoundSwitches {
  engine::Node* sound = nullptr;
  engine::Node* music = nullptr;
};

/// The sound and music switches side by side at height `y` of a dialog (settings and pause dialogs).
SoundSwitches AddSoundSwitches(engine::Node& dialog, float y, float diameter, engine::Color badge,
                               engine::Color captionColor);

}  // namespace game
