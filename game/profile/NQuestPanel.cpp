/*
 * Fills and drives the dialog that reviews one question. SetQuestPanel copies the record's texts,
 * puts the four answers in a new order and hides the marks; it has to run before Open, which only
 * asks the PanelManager to show the dialog. ShowAnswer then finds the right answer by comparing
 * the shown texts with options[0], and HideShowAnswer takes the marks away again.
 */
#include "game/profile/NQuestPanel.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/WebPResources.h"
#include "game/play/OptionOrder.h"
#include "game/profile/QuestResultItem.h"
#include "game/shell/AudioManager.h"
#include "game/shell/PanelCatalogue.h"
#include "game/shell/PanelManager.h"
#include "game/state/GameCommon.h"

namespace game {
namespace {

constexpr const char* kNoPicture = "NONE";

}  // namespace

void NQuestPanel::Awake() {
  SceneSingle::Awake();
  if (showBtn) clicks_.push_back(showBtn->onClick.Subscribe([this] { ShowAnswer(); }));
  if (hideBtn) clicks_.push_back(hideBtn->onClick.Subscribe([this] { HideShowAnswer(); }));
  PanelCatalogue::RegisterDialog(PanelId::nquestPanel, *this);
}

// HideMarks rather than HideShowAnswer, so a panel being switched off makes no click sound.
void NQuestPanel::OnDisable() { HideMarks(); }

void NQuestPanel::SetButtons(engine::Button& close) {
  clicks_.push_back(close.onClick.Subscribe([this] {
    AudioManager::Play(&AudioManager::click);
    Close();
  }));
}

void NQuestPanel::SetQuestPanel(const QuestionRecord& questData) {
  // The other fields are found from the question's place: with at = 2 the picture name is field 1,
  // the question field 2 and the answers fields 3 to 6, the right one in field 3.
  const size_t at = QuestResultItem::QuestionField(questData);
  questID = questData.Text(0);
  question = questData.Text(at);
  for (size_t i = 0; i < options.size(); ++i) options[i] = questData.Text(at + 1 + i);
  const bool rightToLeft = GameCommon::language() == "Arabic";
  // Category-bank records carry a picture name (or "NONE") before the question.
  const std::string picName = at > 1 ? questData.Text(1) : kNoPicture;
  const bool hasPicture = picName != kNoPicture;
  // The panel is reused, so a question without a picture has to hide the one before it.
  if (Picture) {
    if (hasPicture) Picture->sprite = WebPResources::GetSprite(picName);
    Picture->node().SetActive(hasPicture);
  }
  if (QuestionText) {
    QuestionText->text = question;
    auto& rect = QuestionText->node().rect();
    rect.anchoredPosition.y = hasPicture ? kQuestionUnderPictureY : kQuestionY;
    rect.sizeDelta.y = hasPicture ? kQuestionUnderPictureHeight : kQuestionHeight;
    QuestionText->alignment = rightToLeft ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleCenter;
  }
  // order[i] is the index of the answer shown in place i: {2, 0, 3, 1} puts options[0], the right
  // one, second, so ShowAnswer lights mark[1].
  const std::array<int, 4> order = ShuffledOptionOrder();
  for (size_t i = 0; i < randomoption.size(); ++i) {
    randomoption[i] = options[static_cast<size_t>(order[i])];
    if (OptionsList[i]) OptionsList[i]->text = randomoption[i];
  }
  HideShowAnswer();
}

void NQuestPanel::ShowAnswer() {
  AudioManager::Play(&AudioManager::click);
  for (size_t i = 0; i < mark.size(); ++i) {
    if (mark[i]) mark[i]->node().SetActive(randomoption[i] == options[0]);
  }
  if (hideBtn) hideBtn->node().SetActive(true);
  if (showBtn) showBtn->node().SetActive(false);
}

void NQuestPanel::HideMarks() {
  for (engine::Image* m : mark) {
    if (m) m->node().SetActive(false);
  }
  if (hideBtn) hideBtn->node().SetActive(false);
  if (showBtn) showBtn->node().SetActive(true);
}

void NQuestPanel::HideShowAnswer() {
  AudioManager::Play(&AudioManager::click);
  HideMarks();
}

void NQuestPanel::Open() {
  if (PanelManager::single) PanelManager::single->OpenNQuestPanel(kOpenTime);
}

void NQuestPanel::Close() {
  HideShowAnswer();
  if (PanelManager::single) PanelManager::single->CloseNQuestPanel(kOpenTime);
}

}  // namespace game
