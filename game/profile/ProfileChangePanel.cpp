/*
 * Lets the player pick a portrait among the owned experts. AddProfileChangePanel builds one cell
 * per expert, and Start binds the cells to names and fills expertDic. A tap goes from
 * ProfileExpert::OnClick to SetChoseExpert, which changes only choseEpxert and the frames;
 * OnClickChose hands the name to ProfileHead, which stores and shows it. Each new showing starts
 * again from ProfileHead's portrait, so a choice that was not confirmed is dropped.
 */
#include "game/profile/ProfileChangePanel.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/analytics/AnalyticsMsg.h"
#include "game/experts/ExpertManager.h"
#include "game/i18n/LanguageService.h"
#include "game/profile/ProfileHead.h"
#include "game/shell/AudioManager.h"
#include "game/shell/ButtonAnim.h"
#include "game/shell/DialogLook.h"
#include "game/shell/Panel.h"
#include "game/shell/PanelCatalogue.h"
#include "game/shell/PanelManager.h"

namespace game {
namespace {

constexpr engine::Vec2 kDialogSize{980.0f, 1500.0f};
constexpr int kColumns = 5;
constexpr float kStep = 180.0f;
constexpr float kChoiceSize = 160.0f;

}  // namespace

// Asked of the expert table on every call, not cached; an expert missing from the table counts as
// locked.
bool ProfileExpert::isLocked() const {
  const auto& table = ExpertManager::ExpertList_name_expert();
  auto it = table.find(expert);
  return it == table.end() || it->second.level <= 0;
}

void ProfileExpert::Init(const std::string& name) {
  expert = name;
  if (expertIcon) expertIcon->sprite = ExpertManager::GetExpertIcon(name);
  if (mask) mask->SetActive(isLocked());
  if (frame) frame->SetActive(false);
}

void ProfileExpert::OnClick() {
  // Leaves before the sound, so a tap on a locked expert stays silent.
  if (isLocked() || !ProfileChangePanel::single) return;
  AudioManager::Play(&AudioManager::click);
  ProfileChangePanel::single->SetChoseExpert(expert);
}

void ProfileExpert::SetButton(engine::Button& button) {
  click_ = button.onClick.Subscribe([this] { OnClick(); });
}

void ProfileChangePanel::Start() {
  expertDic.clear();
  const auto& names = ExpertManager::expertList();
  if (!expertParent) return;
  // The choices under the holder, in order, take the language's experts in list order.
  std::vector<ProfileExpert*> choices;
  expertParent->GetComponentsInChildren(choices, true);
  for (size_t i = 0; i < choices.size(); ++i) {
    // A cell beyond the end of the list is switched off and stays out of expertDic: with 7 names,
    // cells 7 and up.
    choices[i]->node().SetActive(i < names.size());
    if (i >= names.size()) continue;
    choices[i]->Init(names[i]);
    expertDic[names[i]] = choices[i];
  }
  MarkCurrent();
}

void ProfileChangePanel::OnEnable() {
  // expertDic is empty until Start has filled it, and Start calls MarkCurrent itself.
  if (!expertDic.empty()) MarkCurrent();
}

void ProfileChangePanel::MarkCurrent() {
  for (auto& [name, choice] : expertDic) {
    if (choice->frame) choice->frame->SetActive(false);
  }
  // Without a ProfileHead the choice becomes empty, which OnClickChose does not pass on. A locked
  // current portrait is still taken over as the choice, but gets no frame.
  const std::string current = ProfileHead::single ? ProfileHead::single->expert() : std::string();
  choseEpxert = current;
  auto it = expertDic.find(current);
  if (it != expertDic.end() && it->second->frame && !it->second->isLocked()) it->second->frame->SetActive(true);
}

void ProfileChangePanel::SetChoseExpert(const std::string& name) {
  auto it = expertDic.find(name);
  if (it == expertDic.end() || it->second->isLocked()) return;
  choseEpxert = name;
  for (auto& [other, choice] : expertDic) {
    if (choice->frame) choice->frame->SetActive(other == name);
  }
}

void ProfileChangePanel::OnClickChose() {
  AudioManager::Play(&AudioManager::click);
  if (ProfileHead::single && !choseEpxert.empty()) ProfileHead::single->expert(choseEpxert);
  if (PanelManager::single) PanelManager::single->CloseProfileChangePanel();
  AnalyticsMsg::Report_ProfileHead(choseEpxert);
}

void ProfileChangePanel::Close() {
  AudioManager::Play(&AudioManager::click);
  if (PanelManager::single) PanelManager::single->CloseProfileChangePanel();
}

void ProfileChangePanel::SetButtons(engine::Button& chose, engine::Button& close) {
  // Emptied first, so after a second call clicks_ holds only the two newest subscriptions.
  clicks_.clear();
  clicks_.push_back(chose.onClick.Subscribe([this] { OnClickChose(); }));
  clicks_.push_back(close.onClick.Subscribe([this] { Close(); }));
}

ProfileChangePanel& AddProfileChangePanel(engine::Node& canvas, int themeId) {
  const DialogLook look = DialogLook::ForTheme(themeId);
  engine::Node& dialog = AddDialog(canvas, "ProfileChangePanel", kDialogSize,
                                   LanguageService::GetStringByKey("profile_change_title", "Choose your portrait"), look);
  engine::Node& holder = dialog.AddChild("Experts");
  holder.rect().anchoredPosition = {0.0f, 560.0f};
  const size_t count = ExpertManager::expertList().size();
  for (size_t i = 0; i < count; ++i) {
    // The columns are centred on the holder: i % 5 minus 2, times 180, gives x from -360 to 360. i
    // / kColumns below is a whole-number division done before the cast, so choice 7 stands in row
    // 1 at x = 0, y = -180.
    const float x = (static_cast<float>(i % kColumns) - (kColumns - 1) / 2.0f) * kStep;
    const float y = -kStep * static_cast<float>(i / kColumns);
    engine::Node& cell = holder.AddChild("Choice" + std::to_string(i));
    cell.rect().anchoredPosition = {x, y};
    cell.rect().sizeDelta = {kChoiceSize, kChoiceSize};
    auto& choice = cell.AddComponent<ProfileExpert>();
    // The plate is 20 smaller than the frame and added after it, so an active frame shows as a rim
    // of 10 around the plate.
    engine::Node& frame = AddRoundedBox(cell, "Frame", {0.0f, 0.0f}, {kChoiceSize, kChoiceSize}, 36.0f, look.primary);
    AddRoundedBox(cell, "Plate", {0.0f, 0.0f}, {kChoiceSize - 20.0f, kChoiceSize - 20.0f}, 28.0f, look.card);
    choice.expertIcon = &AddImage(cell, "Icon", "", {0.0f, 0.0f}, {130.0f, 130.0f}, engine::Color::White(), true);
    choice.mask = &AddImage(cell, "Mask", "", {0.0f, 0.0f}, {kChoiceSize - 20.0f, kChoiceSize - 20.0f},
                            engine::Color{0.0f, 0.0f, 0.0f, 0.55f}).node();
    choice.frame = &frame;
    // Fully transparent, and there only to take taps over the whole cell.
    AddImage(cell, "Hit", "", {0.0f, 0.0f}, {kChoiceSize, kChoiceSize}, engine::Color::Clear()).raycastTarget = true;
    cell.AddComponent<ButtonAnim>();
    choice.SetButton(cell.AddComponent<engine::Button>());
  }
  engine::Button& chose = AddDialogButton(dialog, "Chose", LanguageService::GetStringByKey("profile_choose", "Choose"),
                                          {0.0f, -620.0f}, {460.0f, 140.0f}, ButtonKind::Primary, look);
  engine::Button& close = AddDialogCloseButton(dialog, look);
  // The Panel first: the dialog's Awake looks for it.
  dialog.AddComponent<Panel>();
  auto& panel = dialog.AddComponent<ProfileChangePanel>();
  panel.expertParent = &holder;
  panel.SetButtons(chose, close);
  return panel;
}

}  // namespace game
