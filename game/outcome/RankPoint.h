// The category rank panel of the classic level: after each right answer it shows the category's
// points toward its next rank (a rank every ten points), turns the seconds left on the clock into
// fame on screen, and pays 10 energy at each new rank. Hidden (alpha 0) between answers.
#pragma once

#include <string>

#include "engine/scene/SceneSingle.h"
#include "engine/seq/Sequence.h"

namespace engine {
class CanvasGroup;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class RankPoint : public engine::SceneSingle<RankPoint> {
 public:
  static constexpr int kPointsPerRank = 10;
  static constexpr int kRankUpEnergy = 10;
  static constexpr float kFadeIn = 0.35f;
  static constexpr float kFillSeconds = 0.45f;
  static constexpr double kCountStep = 0.1;
  static constexpr double kHideAfter = 2.5;
  static constexpr double kResetAfter = 1.75;

  std::string category;
  /// Points per rank shown as the denominator; the fill always uses tenths.
  int max = kPointsPerRank;
  /// Points toward the next rank, 0..10.
  int point = 0;
  engine::Image* categoryIcon = nullptr;
  engine::Image* rankProgress = nullptr;
  engine::CanvasGroup* canvasGroup = nullptr;
  engine::Text* restTime = nullptr;
  engine::Text* fameText = nullptr;
  engine::Text* jindu = nullptr;

  /// A level starts on `category`: its icon, its points mod max, the bar and the label.
  void InitRankPoint(const std::string& category);
  /// After a right answer whose point is already stored, with the seconds left on its clock.
  void UpdateRankPoint(int restTime);
  /// The same without the seconds and fame count.
  void UpdateRankPoint();
  /// A new rank: 10 energy, stored before the fly-in; the bar empties 1.75 s later.
  void OnRankUp();
  void Reset();
  void Hide();

  /// The bar's points after `stored` points: mod 10, except that a completed rank shows a full bar.
  static int PointOnBar(int stored);

 protected:

 private:
  engine::Sequence Settlement(int seconds);
  void FillTo(float duration);
  void SetLabel(int shown);
};

/// The rank panel under `parent` (the level screen's overlay of the question card), hidden.
RankPoint& AddRankPoint(engine::Node& parent, int themeId);

}  // namespace game
