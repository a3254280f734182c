#include "game/play/classic/GameTimer.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/RunSingleton.h"
#include "game/profile/RecordData.h"

namespace game {

void GameTimer::Awake() {
  if (!engine::KeepFirstInstance(this, single)) return;
}

void GameTimer::Update() {
  if (single != this) return;  // a copy waiting for its destruction counts nothing
  timeCount += engine::Time::deltaTime;
  // A long frame (the app was suspended) can hold several minutes.
  while (timeCount >= kMinute) {
    timeCount -= kMinute;
    RecordData::SetGameDurations(RecordData::GAME_DURATIONS() + 1);
  }
}

void GameTimer::OnDestroy() {
  if (single == this) single = nullptr;
}

}  // namespace game
