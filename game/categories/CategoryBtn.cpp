/*
 * Builds the start screen's category button and decides, when it wakes, whether it shows and
 * whether it is locked. The active state of the lock node is the only record of the lock: Awake
 * sets it and OnClick reads it. A tap on a locked button posts the level that is needed, any other
 * tap opens the category grid.
 */
#include "game/categories/CategoryBtn.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/categories/CategoryEntersPanel.h"
#include "game/categories/CategoryModeData.h"
#include "game/i18n/LanguageService.h"
#include "game/i18n/PlaceholderText.h"
#include "game/profile/RecordData.h"
#include "game/shell/AudioManager.h"
#include "game/shell/DialogLook.h"
#include "game/shell/ScreenParts.h"
#include "game/shell/StartNotice.h"
#include "game/state/GameCommon.h"

namespace game {

void CategoryBtn::Awake() {
  bool shown = false;
  if (GameCommon::isQuestionLanguage()) {
    const bool entered = RecordData::GAME_LEVELENTER() > 0;
    engine::Log::Debug("install version " + std::to_string(GameCommon::installVersion()));
    // Version 33 at level 4 is locked and at level 5 it is open; version 32 is open at any level.
    const bool locked = GameCommon::installVersion() > kLockFromVersion && GameCommon::level() < kLockBelowLevel;
    if (lockimg) lockimg->SetActive(locked);
    shown = entered && CategoryModeData::enable();
  }
  node().SetActive(shown);
}

void CategoryBtn::OnClick() {
  AudioManager::Play(&AudioManager::click);
  // The level is not read again here, so the lock decided in Awake holds until the button is built
  // anew.
  if (lockimg && lockimg->activeSelf()) {
    StartNotice::Post(FormatText(LanguageService::GetStringByKey("profile_level", "Unlocks at level {0}"),
                                 {std::to_string(kLockBelowLevel)}),
                      kToastSeconds);
    return;
  }
  if (CategoryEntersPanel::single) CategoryEntersPanel::single->Open();
}

void CategoryBtn::SetButton(engine::Button& button) {
  click_ = button.onClick.Subscribe([this] { OnClick(); });
}

CategoryBtn& AddCategoryBtn(engine::Node& canvas, engine::Vec2 pos, int themeId) {
  const DialogLook look = DialogLook::ForTheme(themeId);
  engine::Button& button =
      AddDialogButton(canvas, "CategoryBtn", LanguageService::GetStringByKey("CategoriesMode_Button", "Categories"), pos,
                      {460.0f, 140.0f}, ButtonKind::Secondary, look);
  engine::Node& node = button.node();
  AddImage(node, "Icon", "category/grid", {-165.0f, 0.0f}, {80.0f, 80.0f}, look.secondaryText, true);
  // Makes room for the icon. With centred pivots the icon ends at x = -165 + 40 = -125, and the
  // label, 300 wide around 40, starts at -110.
  if (engine::Node* label = node.Find("Label")) {
    label->rect().sizeDelta.x = 300.0f;
    label->rect().anchoredPosition.x = 40.0f;
  }
  // CategoryGuide finds this child by the name "Lock". Under another name its start hint would
  // take a locked button for an open one.
  engine::Node& lock = node.AddChild("Lock");
  lock.rect().anchoredPosition = {205.0f, 55.0f};
  lock.rect().sizeDelta = {84.0f, 84.0f};
  AddImage(lock, "Badge", "ui/circle", {0.0f, 0.0f}, {84.0f, 84.0f}, look.primary);
  AddImage(lock, "Padlock", "category/lock", {0.0f, 2.0f}, {52.0f, 52.0f}, look.primaryText, true);
  auto& entrance = node.AddComponent<CategoryBtn>();
  entrance.lockimg = &lock;
  entrance.SetButton(button);
  return entrance;
}

}  // namespace game
