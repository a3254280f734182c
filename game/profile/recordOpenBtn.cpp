/*
 * Awake hides the button's whole node unless the stored record switch is on, and a press plays the
 * click and opens RecordPanel if one exists.
 */
#include "game/profile/recordOpenBtn.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "game/content/GameData.h"
#include "game/profile/RecordPanel.h"
#include "game/shell/AudioManager.h"
#include "game/state/MPlayerPrefs.h"

namespace game {

void recordOpenBtn::Awake() { node().SetActive(MPlayerPrefs::GetBool(GameData::kRecordSwitch)); }

void recordOpenBtn::SetButton(engine::Button& button) {
  click_ = button.onClick.Subscribe([] {
    AudioManager::Play(&AudioManager::click);
    if (RecordPanel::single) RecordPanel::single->Open();
  });
}

}  // namespace game
