// The expert button of the classic level: opens the expert panel over the question (one call per
// question) and keeps the level's experts that know its category, the owned ones best first.
#pragma once

#include <string>
#include <vector>

#include "game/play/BoosterBtn.h"

namespace game {

struct Expert;

class ExpertCaller : public BoosterBtn {
 public:
  static constexpr int kPrice = 20;
  static constexpr int kCheapPrice = 15;
  static constexpr const char* kFirstUseKey = "FirstExpertBtn";
  static constexpr const char* kGuideKey = "ExpertBtn_Guide";

  static inline ExpertCaller* single = nullptr;

  std::string Category;
  /// The listed experts in display order: `unlock`, then `locked`.
  std::vector<Expert*> experts;
  /// Owned experts with a skill level above 0 in the category, best first.
  std::vector<Expert*> unlock;
  /// Experts not owned that have a skill for the category.
  std::vector<Expert*> locked;
  /// An expert was called on the question in play.
  bool used = false;

  /// Energy per call: 20, 15 in group 1 of the price experiment.
  static int price();
  /// The next call is the free first one ("FirstExpertBtn" absent).
  static bool FirstCallIsFree();

  void OnClickHelp();
  const char* GuideKey() const override { return kGuideKey; }
  void SetUsed();
  void OnNewQuestion();
  void OnNewLevel(const std::string& category);
  void GetExpertList();
  /// Highest skill level in `skill` first; equal levels keep their order.
  static void RankExpertSkillLevel(std::vector<Expert*>& list, const std::string& skill);

 protected:
  int Price() const override { return price(); }
  int Items() const override { return 0; }
  Tag PriceTag() const override;
  bool IsSpent() const override { return used; }
  void OnPress() override { OnClickHelp(); }
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
};

}  // namespace game
