// The ten-level reward box of the alternate success panel. It moves one step per passed level, read
// from the bonus counter ("{0}_LevelPass_Bonus"); at the tenth step the box opens, pays its coins and
// starts again from empty.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/play/alternate/RewardPieces.h"

namespace engine {
class CanvasGroup;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class NewPassBox : public engine::Component {
 public:
  static constexpr int kSteps = 10;

  /// One pose of the lid while the box opens.
  using Frame = LidPose;

  /// Opacity of the opening box; it is seen only while the box opens.
  engine::CanvasGroup* canvasGroup = nullptr;
  /// The coin that pops out of the box.
  engine::Node* coinObj = nullptr;
  engine::Text* rewardText = nullptr;
  int reward = 30;
  int progress = 0;
  engine::Image* progressImg = nullptr;
  /// "{0} / 10".
  engine::Text* progressText = nullptr;
  /// The lid of the opening box, and its poses from closed to open.
  engine::Node* box = nullptr;
  std::vector<Frame> boxSprite;

  /// The step before this level's pass, at once.
  void InitBoxProgress();
  /// Fills to this pass's step; the tenth opens the box, any other shows the panel's buttons.
  void SetBoxProgress();
  void SetBoxProgress(int p);
  void ShowBox();
  void GetReward();
  void AfterGetReward();
  void BoxAnim();
  void ResetBoxAnim();
  void Hide();

 private:
  void ShowProgressText(int p);
  /// `rankAfter`: a step short of the box opens the ranking strip with the buttons.
  void FillTo(int p, float delay, float duration, bool rankAfter);
  engine::Sequence FillFlow(int p, float delay, float duration, bool rankAfter);
  void Settle(int p, bool rankAfter);
  engine::Sequence OpenSequence();
};

}  // namespace game
