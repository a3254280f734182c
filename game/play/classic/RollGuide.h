// What the category roll asks of the tutorial of the first classic levels: its roll track ("Guide_Roll_Step":
// 1 roll tour, 2 re-roll tour, 3 finished), the free re-roll it grants, and the notice that a roll
// animation has ended. The tutorial's manager implements it and is wired to the roll panel by the scene.
#pragma once

namespace game {

class RollGuide {
 public:
  /// The re-roll tour's step 2 value: the roll shows its price as free while it is due.
  static constexpr int kRerollStep = 2;
  /// The track's last value; a roll without a tutorial behaves as after it.
  static constexpr int kFinishedStep = 3;

  /// False only while the re-roll tour waits: the next re-roll costs nothing.
  bool wasReroll = true;

  virtual ~RollGuide() = default;
  virtual int GetRollStep() = 0;
  virtual void SetGuideRollStep(int step) = 0;
  /// A roll animation has ended; starts the roll-track step that is due.
  virtual void RollingStep() = 0;
};

}  // namespace game
