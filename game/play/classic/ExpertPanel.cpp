/*
 * Fills the expert dialog with option rows and handles its closing. At a new level ExpertCaller
 * calls Reset and then Init, which copies the caller's two lists, puts them in display order and
 * builds one row per expert. AddExpertPanel wires the dialog and sets the list node, without which
 * Init does nothing.
 */
#include "game/play/classic/ExpertPanel.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "game/i18n/LanguageService.h"
#include "game/play/classic/ExpertCaller.h"
#include "game/play/classic/GameControl.h"
#include "game/play/classic/SkillOption.h"
#include "game/shell/AudioManager.h"
#include "game/shell/DialogLook.h"
#include "game/shell/Panel.h"
#include "game/shell/PanelCatalogue.h"
#include "game/shell/PanelManager.h"
#include "game/state/MPlayerPrefs.h"

namespace game {
namespace {

constexpr engine::Vec2 kDialogSize{960.0f, 1060.0f};
constexpr float kRowWidth = 880.0f;

}  // namespace

void ExpertPanel::Init() {
  if (!ExpertCaller::single || !list) return;
  unusedList = ExpertCaller::single->unlock;
  lockList = ExpertCaller::single->locked;
  std::vector<Expert*> order;
  // Two passes over the ranked list put ready experts before recharging ones and keep the skill
  // order inside both groups: A ready, B recharging, C ready gives A, C, B.
  for (bool ready : {true, false}) {
    for (Expert* expert : unusedList) {
      if (SkillOption::CheckTime(*expert) == ready) order.push_back(expert);
    }
  }
  order.insert(order.end(), lockList.begin(), lockList.end());
  for (Expert* expert : order) {
    // The size of optionsList is the number of the row being added, so rows stand at -125, -335,
    // -545. Without a Reset first, new rows would continue below the old ones.
    const float y = kFirstRowY - kRowStep * static_cast<float>(optionsList.size());
    SkillOption& row = AddSkillOption(*list, "Option" + std::to_string(optionsList.size()), {0.0f, y}, kRowWidth,
                                      themeId);
    row.Init(*expert, ExpertCaller::single->Category);
    optionsList.push_back(&row);
  }
}

void ExpertPanel::UpdateList() {
  for (size_t i = 0; i < optionsList.size(); ++i) {
    optionsList[i]->node().rect().anchoredPosition.y = kFirstRowY - kRowStep * static_cast<float>(i);
  }
}

void ExpertPanel::Reset() {
  unusedList.clear();
  usedList.clear();
  lockList.clear();
  // The nodes are destroyed while optionsList still holds the pointers that lead to them.
  for (SkillOption* row : optionsList) engine::Node::Destroy(&row->node());
  optionsList.clear();
}

void ExpertPanel::Close() {
  AudioManager::Play(&AudioManager::click);
  if (PanelManager::single) {
    PanelManager::single->CloseExpertPanel();
    PanelManager::single->SetMaskFalse(0.0f);
  }
  // FirstCallIsFree looks only at whether this key exists, so writing it ends the free offer.
  MPlayerPrefs::SetInt(ExpertCaller::kFirstUseKey, 1);
  // Undoes the pause made by ExpertCaller::OnClickHelp.
  if (GameControl::single && GameControl::single->isStart) GameControl::single->timePause(false);
}

void ExpertPanel::SetCloseButton(engine::Button& close) {
  close_ = close.onClick.Subscribe([this] { Close(); });
}

ExpertPanel& AddExpertPanel(engine::Node& canvas, int themeId) {
  const DialogLook look = DialogLook::ForTheme(themeId);
  engine::Node& dialog = AddDialog(canvas, "ExpertPanel", kDialogSize,
                                   LanguageService::GetStringByKey("expert_panel_title", "Ask an expert"), look);
  engine::Node& rows = dialog.AddChild("List");
  // Half the dialog height less 60 gives 470, and the rows count down from there.
  rows.rect().anchoredPosition = {0.0f, kDialogSize.y / 2.0f - 60.0f};
  engine::Button& close = AddDialogCloseButton(dialog, look);
  // The Panel first: the dialog's Awake looks for it.
  dialog.AddComponent<Panel>();
  auto& panel = dialog.AddComponent<ExpertPanel>();
  panel.list = &rows;
  panel.themeId = themeId;
  panel.SetCloseButton(close);
  return panel;
}

}  // namespace game
