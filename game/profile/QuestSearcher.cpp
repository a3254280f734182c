/*
 * Passes the text box's content to the answered-question browser when the button is tapped; with
 * no field set it sends an empty string, which lists all answers.
 */
#include "game/profile/QuestSearcher.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/input/InputField.h"
#include "game/profile/QuestListControl.h"
#include "game/shell/AudioManager.h"

namespace game {

void QuestSearcher::SetButton(engine::Button& search) {
  click_ = search.onClick.Subscribe([this] { OnClickSearch(); });
}

void QuestSearcher::OnClickSearch() {
  const std::string text = inputField ? inputField->text() : std::string();
  engine::Log::Debug("Search : " + text);
  AudioManager::Play(&AudioManager::click);
  if (QuestListControl::single) QuestListControl::single->Search(text);
}

}  // namespace game
