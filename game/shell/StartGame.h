// The once-per-day bookkeeping of the start screens: when a start screen opens it rebuilds the lists
// of answered questions, counts a playing day when a new one has begun, and moves the login days on.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Node;
}

namespace game {

class AudioManager;
class QuestListControl;

class StartGame : public engine::Component {
 public:
  /// The moment the last playing day was counted, "yyyy/MM/dd HH:mm:ss".
  static constexpr const char* kCheckDate = "Check_Date";

  static inline StartGame* _instance = nullptr;

  engine::Node* playbtn = nullptr;
  engine::Node* expertbtn = nullptr;
  /// The answered-question browser, when the screen holds one.
  QuestListControl* questListControl = nullptr;
  /// Cached at start-up.
  AudioManager* audiom = nullptr;

  /// True, storing now as "Check_Date", when no day was counted yet or the hours since the stored
  /// moment plus its hour of day reach 24; false on the same day.
  static bool CheckDate();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace game
