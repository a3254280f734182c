#include "game/shell/StartGame.h"

#include "game/content/QuestData.h"
#include "game/experiments/CategoryTest.h"
#include "game/profile/QuestListControl.h"
#include "game/profile/RecordData.h"
#include "game/shell/AudioManager.h"
#include "game/state/GameCommon.h"
#include "game/state/MPlayerPrefs.h"
#include "game/state/TolerantDate.h"

namespace game {

namespace {
constexpr double kSecondsPerHour = 3600.0;
constexpr double kHoursPerDay = 24.0;
}  // namespace

void StartGame::Awake() {
  _instance = this;
  if (questListControl) {
    QuestData::InitQuestResultList();
    questListControl->Init();
  }
  if (CheckDate()) RecordData::SetPlayingDays(RecordData::PLAYING_DAYS() + 1);
  if (GameCommon::isDayPass()) {
    GameCommon::UpdateLoginDays();
    CategoryTest::Report_Retention();
  }
}

void StartGame::Start() { audiom = AudioManager::single; }

void StartGame::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

bool StartGame::CheckDate() {
  const engine::DateTime now = TolerantDate::Now();
  if (MPlayerPrefs::HasKey(kCheckDate)) {
    const engine::DateTime last = TolerantDate::Parse(MPlayerPrefs::GetString(kCheckDate));
    // Hours since the stored moment plus its hour of day: below 24 the day has not turned yet (the
    // stored minutes are left out, so a day stored at 10:40 counts again from 00:40 on).
    const double hours = static_cast<double>(now.SecondsSince(last)) / kSecondsPerHour;
    if (hours + last.Hour() < kHoursPerDay) return false;
  }
  MPlayerPrefs::SetString(kCheckDate, TolerantDate::Write(now));
  return true;
}

}  // namespace game
