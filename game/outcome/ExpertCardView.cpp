/*
 * Builds a reward card for one expert and fills it. AddExpertCardView only lays out empty parts
 * and links them to the view; Init then puts in the portrait, the quality colour and the name, and
 * ends in UpdateCard, which asks ExpertManager for the held count. UpdateCard can be called alone
 * later, since Init keeps the expert's name.
 */
#include "game/outcome/ExpertCardView.h"

#include <algorithm>
#include <array>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/experts/Expert.h"
#include "game/experts/ExpertManager.h"
#include "game/i18n/LanguageService.h"
#include "game/i18n/PlaceholderText.h"
#include "game/shell/DialogLook.h"
#include "game/shell/ScreenParts.h"

namespace game {
namespace {

// Frames of the low, mid and high qualities: bronze, silver-blue, gold.
constexpr std::array<engine::Color, 3> kQualityFrames = {engine::Color::Hex(0xc98a4b), engine::Color::Hex(0x6fa8dc),
                                                         engine::Color::Hex(0xffc83d)};

}  // namespace

void ExpertCardView::Init(const Expert& expert) {
  expertName = expert.name;
  if (head) head->sprite = ExpertManager::GetExpertIcon(expert.name);
  if (cardBase) {
    // Clamped so that a quality outside the table still picks a frame: −1 gives the first colour,
    // 5 gives the last one, index 2.
    const int quality = std::clamp(expert.quality, 0, static_cast<int>(kQualityFrames.size()) - 1);
    cardBase->color = kQualityFrames[static_cast<size_t>(quality)];
  }
  // The expert's name serves both as the key and as the default text.
  if (nameText) nameText->text = LanguageService::GetStringByKey(expert.name, expert.name);
  UpdateCard();
}

void ExpertCardView::UpdateCard() {
  // Until Init has stored a name there is no expert to count, so the text is left as it is.
  if (partsText && !expertName.empty()) {
    partsText->text = FormatText("×{0}", {std::to_string(ExpertManager::GetCardNumber(expertName))});
  }
}

ExpertCardView& AddExpertCardView(engine::Node& parent, const char* name, engine::Vec2 pos, const DialogLook& look) {
  engine::Node& card = AddRoundedBox(parent, name, pos, {250.0f, 290.0f}, 36.0f, look.cardShadow);
  auto& view = card.AddComponent<ExpertCardView>();
  AddRoundedBox(card, "Inner", {0.0f, 20.0f}, {220.0f, 220.0f}, 28.0f, look.card);
  view.head = &AddImage(card, "Head", "", {0.0f, 30.0f}, {180.0f, 180.0f}, engine::Color::White(), true);
  // The name plate takes the colour of the expert's quality.
  view.cardBase = &AddImage(card, "Base", "", {0.0f, -108.0f}, {220.0f, 54.0f});
  view.nameText = &AddText(card, "Name", "", {0.0f, -108.0f}, {215.0f, 50.0f}, 32, engine::Color::White());
  view.nameText->outlines[0] = {true, engine::Color::Hex(0x2b1d5c), {2.0f, -2.0f}};
  view.partsText = &AddText(card, "Count", "", {90.0f, 115.0f}, {90.0f, 50.0f}, 34, look.text);
  return view;
}

}  // namespace game
