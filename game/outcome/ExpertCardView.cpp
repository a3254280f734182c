/*
 * Fills a reward card from an Expert: Init sets the picture, frame and name, and UpdateCard asks
 * ExpertManager for the held count, skipping any element that is not wired.
 */
#include "game/outcome/ExpertCardView.h"

#include <algorithm>
#include <array>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/experts/Expert.h"
#include "game/experts/ExpertManager.h"
#include "game/i18n/LanguageService.h"
#include "game/i18n/PlaceholderText.h"

namespace game {
namespace {

// Frames of the low, mid and high qualities: bronze, silver-blue, gold.
constexpr std::array<engine::Color, 3> kQualityFrames = {engine::Color::Hex(0xc98a4b), engine::Color::Hex(0x6fa8dc),
                                                         engine::Color::Hex(0xffc83d)};

}  // namespace

void ExpertCardView::Init(const Expert& expert) {
  // Must be set before UpdateCard, which looks the count up by this name.
  expertName = expert.name;
  if (head) head->sprite = ExpertManager::GetExpertIcon(expert.name);
  if (cardBase) {
    // Keeps the index inside the table: a quality of 5 gets the gold frame, -1 the bronze one.
    const int quality = std::clamp(expert.quality, 0, static_cast<int>(kQualityFrames.size()) - 1);
    cardBase->color = kQualityFrames[static_cast<size_t>(quality)];
  }
  if (nameText) nameText->text = LanguageService::GetStringByKey(expert.name, expert.name);
  UpdateCard();
}

void ExpertCardView::UpdateCard() {
  // Before Init there is no name to look up, so the text stays as it is.
  if (partsText && !expertName.empty()) {
    partsText->text = FormatText("×{0}", {std::to_string(ExpertManager::GetCardNumber(expertName))});
  }
}

}  // namespace game
