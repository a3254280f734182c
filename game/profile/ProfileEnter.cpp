/*
 * Shows the stored portrait as a button into the profile scene. OnEnable reads it through the
 * static ProfileHead::ReadPortrait, so no ProfileHead has to exist here; a portrait changed on the
 * profile screen is picked up the next time the entrance is enabled.
 */
#include "game/profile/ProfileEnter.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsMsg.h"
#include "game/experts/ExpertManager.h"
#include "game/i18n/LanguageService.h"
#include "game/profile/ProfileHead.h"
#include "game/shell/AudioManager.h"
#include "game/shell/ButtonAnim.h"
#include "game/shell/CutAnim.h"
#include "game/shell/DialogLook.h"

namespace game {

void ProfileEnter::OnEnable() {
  // The design's default portrait is not in our catalogue; the language's first expert stands in.
  const auto& names = ExpertManager::expertList();
  // front() on an empty list is undefined, hence the empty string, which ReadPortrait does not
  // store. A non-empty fallback is written to the preferences when no portrait is stored yet, so
  // this read can also write.
  const std::string name = ProfileHead::ReadPortrait(names.empty() ? std::string() : names.front());
  engine::Log::Debug(name);
  // The packaged outline is a bare ring; the portrait itself tells the player whose it is.
  if (expertPic && !name.empty()) expertPic->sprite = ExpertManager::GetExpertIcon(name);
}

void ProfileEnter::OnClick() {
  AudioManager::Play(&AudioManager::click);
  if (CutAnim::single) CutAnim::single->LoadScene_Profile();
  AnalyticsMsg::Report_ProfileEnter();
}

void ProfileEnter::SetButton(engine::Button& button) {
  click_ = button.onClick.Subscribe([this] { OnClick(); });
}

ProfileEnter& AddProfileEnter(engine::Node& canvas, engine::Vec2 pos, int themeId) {
  const DialogLook look = DialogLook::ForTheme(themeId);
  engine::Image& face = AddImage(canvas, "ProfileEnter", "ui/circle", pos, {150.0f, 150.0f}, look.ribbon);
  face.raycastTarget = true;
  engine::Image& pic = AddImage(face.node(), "ExpertPic", "", {0.0f, 10.0f}, {110.0f, 110.0f}, engine::Color::White(), true);
  engine::Text& label = AddText(face.node(), "Label", LanguageService::GetStringByKey("profile_title", "Profile"),
                                {0.0f, -62.0f}, {190.0f, 50.0f}, 34, engine::Color::White());
  // The label is 190 wide on a circle of 150, so its ends can lie over the canvas; the outline in
  // the theme's text colour sets the white letters off there.
  label.outlines[0] = {true, look.text, {2.0f, -2.0f}};
  face.node().AddComponent<ButtonAnim>();
  auto& enter = face.node().AddComponent<ProfileEnter>();
  enter.expertPic = &pic;
  enter.SetButton(face.node().AddComponent<engine::Button>());
  return enter;
}

}  // namespace game
