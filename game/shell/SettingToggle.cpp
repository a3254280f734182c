/*
 * Builds the round sound and music switches and keeps their look in step with the stored setting.
 * A toggle holds no state of its own: a tap lets the subclass flip the setting, and Refresh then
 * reads it back through Key. Faces are built first and wired after, and the wiring finds the
 * face's parts by their node names.
 */
#include "game/shell/SettingToggle.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/i18n/LanguageService.h"
#include "game/shell/AudioManager.h"
#include "game/shell/ButtonAnim.h"
#include "game/shell/ScreenParts.h"
#include "game/shell/SettingMusicBtn.h"
#include "game/shell/SettingSFXbtn.h"
#include "game/state/MPlayerPrefs.h"

namespace game {

void SettingToggle::OnClick() {
  Switch();
  AudioManager::Play(&AudioManager::click);
  Refresh();
}

void SettingToggle::Refresh() {
  // Only a stored 1 counts as on; any other number shows the switch as off.
  const bool on = MPlayerPrefs::GetInt(Key()) == 1;
  // Both pointers are null until WireToggle sets them, so an earlier refresh changes nothing.
  if (gou) gou->SetActive(!on);
  if (icon) icon->sprite = on ? normal : grey;
}

void SettingToggle::SetButton(engine::Button& button) {
  click_ = button.onClick.Subscribe([this] { OnClick(); });
}

engine::Button& AddToggleFace(engine::Node& parent, const std::string& name, const std::string& art,
                              const std::string& caption, engine::Vec2 pos, float diameter, engine::Color badge,
                              engine::Color captionColor) {
  engine::Image& face = AddImage(parent, name, "ui/circle", pos, {diameter, diameter}, badge);
  face.raycastTarget = true;
  AddImage(face.node(), "Icon", "settings/" + art, {0.0f, 0.0f}, {diameter * 0.6f, diameter * 0.6f});
  AddImage(face.node(), "Off", "settings/off", {0.0f, 0.0f}, {diameter * 0.7f, diameter * 0.7f}).node().SetActive(false);
  // The caption hangs on the parent, not on the face, so its place is worked out from pos: at y
  // 330 and diameter 190 it lies at 330 - 95 - 40 = 195.
  AddText(parent, name + "Caption", caption, {pos.x, pos.y - diameter / 2.0f - 40.0f}, {260.0f, 70.0f}, 40,
          captionColor);
  face.node().AddComponent<ButtonAnim>();
  return face.node().AddComponent<engine::Button>();
}

void WireToggle(SettingToggle& toggle, engine::Button& face, const std::string& art) {
  // Neither lookup of "Icon" is checked, so the face must come from AddToggleFace or use the same
  // child names.
  toggle.icon = face.node().Find("Icon")->GetComponent<engine::Image>();
  toggle.gou = face.node().Find("Off");
  toggle.normal = "settings/" + art;
  toggle.grey = "settings/" + art + "_grey";
  toggle.SetButton(face);
}

SoundSwitches AddSoundSwitches(engine::Node& dialog, float y, float diameter, engine::Color badge,
                               engine::Color captionColor) {
  // Centres 320 apart leave 130 between faces 190 wide, and captions 260 wide do not meet.
  engine::Button& sound = AddToggleFace(dialog, "Sound", "sound",
                                        LanguageService::GetStringByKey("settings_sound", "Sound"), {-160.0f, y},
                                        diameter, badge, captionColor);
  engine::Button& music = AddToggleFace(dialog, "Music", "music",
                                        LanguageService::GetStringByKey("settings_music", "Music"), {160.0f, y},
                                        diameter, badge, captionColor);
  WireToggle(sound.node().AddComponent<SettingSFXbtn>(), sound, "sound");
  WireToggle(music.node().AddComponent<SettingMusicBtn>(), music, "music");
  return {&sound.node(), &music.node()};
}

}  // namespace game
