// The speech-bubble tutor of the level screens. Two tracks, each a stored step number: the roll track
// ("Guide_Roll_Step") explains the category roll on the first level and the re-roll on the next roll;
// the level track ("Guide_Step") explains the level screen on level 1 and one booster each at levels 2,
// 4 and 7. Each step is a program that dims the screen, lifts one element above the dimming, shows a
// text in the bubble and waits for the player; while it runs the level's clock and the back key stand
// still. Groups 1 and 3 of the tutorial experiment get every booster from level 1 instead, each with its
// step on the first press (on the alternate level screen too, where nothing else of the tutor runs).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/seq/Sequence.h"
#include "game/play/classic/RollGuide.h"
#include "game/tutorial/LiftedNodes.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class BoosterBtn;
class LevelControl;
class Tips;

class GuideManager : public engine::Component, public RollGuide {
 public:
  static inline GuideManager* single = nullptr;

  static constexpr const char* kStepKey = "Guide_Step";
  static constexpr const char* kRollStepKey = "Guide_Roll_Step";
  /// Level-track steps: the level-screen tour, then one booster each; 5 is the end.
  static constexpr int kTourStep = 1;
  static constexpr int kExpertStep = 2;
  static constexpr int kDeleteStep = 3;
  static constexpr int kResetStep = 4;
  static constexpr int kFinishedLevelStep = 5;
  static constexpr int kRollTourStep = 1;

  /// Which booster buttons a level shows while the level track runs.
  struct Boosters {
    bool trash;
    bool reset;
    bool expert;
    bool operator==(const Boosters&) const = default;
  };

  /// The highlight frames placed over the progress indicator and over a booster button.
  engine::Image* mask13 = nullptr;
  engine::Image* maskbtn = nullptr;
  /// The highlight frame shown now, or nullptr.
  engine::Image* activemask = nullptr;
  /// The full-screen dimming; what is lifted above it becomes its child.
  engine::Image* guidemask = nullptr;
  engine::Text* guideText = nullptr;
  Tips* guideTips = nullptr;
  /// The bubble's holder, placed by each step.
  engine::Node* guideObject = nullptr;
  engine::Node* jindu = nullptr;
  engine::Node* rollItems = nullptr;
  engine::Node* rerollBtn = nullptr;
  engine::Node* trashBtn = nullptr;
  engine::Node* resetBtn = nullptr;
  engine::Node* expertBtn = nullptr;
  /// The row of the booster buttons.
  engine::Node* buttonParent = nullptr;
  /// The level controller whose clock and back key the programs stop (classic or alternate).
  LevelControl* control = nullptr;
  /// The level controller started the level on the rolled category.
  bool endRolling = false;

  /// The buttons shown at level `level` on the level track.
  static Boosters VisibleAt(int level);
  /// Whether this player follows the level track: not in the tutorial experiment, or in group 0 or 2.
  static bool FollowsLevelTrack();
  /// The level at which level-track step `step` runs; 0 for none.
  static int LevelOfStep(int step);

  static int GetStep();
  static void SetGuideStep(int step);
  int GetRollStep() override;
  void SetGuideRollStep(int step) override;

  /// 0.05 s into a classic level: the booster buttons of the level, and the level-track step due here.
  void ShowGuide();
  /// A roll animation ended: the roll-track step that is due.
  void RollingStep() override;
  /// The press-triggered booster steps (expert, remove two, change question).
  void Step2_Delay();
  void Step3_Delay();
  void Step4_Delay();
  /// The level-track programs, started directly.
  void Step1();
  void Step2();
  void Step3();
  void Step4();

  /// A booster button was pressed: true when the tutor takes the press (its step starts, or the step
  /// that waits for a tap will use the booster itself).
  bool TakesPress(BoosterBtn& booster);
  /// A program is running.
  bool IsGuiding() const { return programs_ > 0; }

  /// Shows the bubble with the text of `key`, and `mask` as the highlight (or none).
  void ShowGuide(const std::string& key, engine::Image* mask);
  void HideGuide(float t);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  /// What a booster step is made of.
  struct BoosterPlan {
    engine::Node* button;
    Boosters shown;
    const char* text;
    int nextStep;
  };
  BoosterPlan PlanFor(int step) const;
  /// The booster's own test that the level track's step is done.
  bool BoosterStepDone(int step) const;

  engine::Sequence LevelTour();
  engine::Sequence GuideRolling();
  engine::Sequence Guide_Re_Rolling();
  /// Programs 2-4; with `pressed` the press-triggered form, which uses that booster on the next tap.
  engine::Sequence BoosterStep(int step, BoosterBtn* pressed);
  void StartBoosterStep(int step, BoosterBtn* pressed);

  void BeginProgram();
  void EndProgram();
  /// Sets the three buttons' visibility, only for players of the level track.
  void GroupRule(Boosters shown);
  void ShowBoosters(Boosters shown);
  void ClearHighlight();
  void MoveBubble(engine::Vec2 at);
  void PlaceOver(engine::Image* frame, engine::Node* target);
  /// Re-parents `node` under the dimming, where it stays where it was and pressable.
  void Lift(engine::Node* node);
  /// Puts the lifted `node` back under its parent, in its place.
  void PutBack(engine::Node* node);

  int programs_ = 0;
  /// The press-triggered step waits for the tap that uses its booster.
  bool pressStepWaiting_ = false;
  LiftedNodes lifted_;
};

/// The tutor's layer over the level screen's dialogs under `canvas` in the look of theme `themeId`,
/// stopping `control`'s clock while it guides; the scene wires the elements it explains.
GuideManager& AddGuideManager(engine::Node& canvas, int themeId, LevelControl& control);

}  // namespace game
