/*
 * Ties a page button to PageControl: the number given to Init serves both as the label and as the
 * page that a tap hands to SetPage.
 */
#include "game/categories/PagePref.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/categories/PageControl.h"
#include "game/shell/AudioManager.h"

namespace game {

void PagePref::Init(int index) {
  pageIndex = index;
  if (pageText) pageText->text = std::to_string(index);
}

void PagePref::OnClick() {
  AudioManager::Play(&AudioManager::click);
  if (PageControl::single) PageControl::single->SetPage(pageIndex);
}

void PagePref::SetButton(engine::Button& button) {
  click_ = button.onClick.Subscribe([this] { OnClick(); });
}

}  // namespace game
