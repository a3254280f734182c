// The look of the review panel in both themes: the question on the card, four answer plates each
// with a tick for the right one, and the show/hide button.
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/i18n/LanguageService.h"
#include "game/profile/NQuestPanel.h"
#include "game/shell/DialogLook.h"
#include "game/shell/Panel.h"
#include "game/shell/ScreenParts.h"

namespace game {
namespace {

constexpr engine::Vec2 kDialogSize{940.0f, 1360.0f};
constexpr engine::Vec2 kOptionSize{800.0f, 140.0f};
constexpr float kFirstOptionY = 130.0f;
// Centres 165 apart with plates 140 high leave a gap of 25; the four land at 130, -35, -200 and
// -365.
constexpr float kOptionStep = 165.0f;

}  // namespace

// Builds the parts first and wires them into the panel last; the question and answer texts stay
// empty until SetQuestPanel fills them.
NQuestPanel& AddNQuestPanel(engine::Node& canvas, int themeId) {
  const DialogLook look = DialogLook::ForTheme(themeId);
  engine::Node& dialog = AddDialog(canvas, "NQuestPanel", kDialogSize,
                                   LanguageService::GetStringByKey("quests_review", "Review"), look);
  engine::Button& close = AddDialogCloseButton(dialog, look);
  // Starts in the place for a question without a picture; SetQuestPanel moves and resizes it for
  // each record.
  engine::Text& question = AddText(dialog, "Question", "", {0.0f, NQuestPanel::kQuestionY},
                                   {820.0f, NQuestPanel::kQuestionHeight}, 52, look.text);
  engine::Image& picture = AddImage(dialog, "Picture", "", {0.0f, 480.0f}, {300.0f, 180.0f}, engine::Color::White(), true);
  // A flag's white stripe would melt into the card without a rim.
  picture.frameWidth = 3.0f;
  picture.node().SetActive(false);
  std::array<engine::Text*, 4> texts{};
  std::array<engine::Image*, 4> marks{};
  // texts and marks share the index i, and ShowAnswer relies on it: mark[i] must sit on the plate
  // whose text is randomoption[i].
  for (size_t i = 0; i < 4; ++i) {
    const float y = kFirstOptionY - kOptionStep * static_cast<float>(i);
    engine::Node& plate =
        AddRoundedBox(dialog, "Option" + std::to_string(i + 1), {0.0f, y}, kOptionSize, 60.0f, look.cardShadow);
    texts[i] = &AddText(plate, "Text", "", {-30.0f, 0.0f}, {640.0f, 120.0f}, 46, look.text);
    marks[i] = &AddImage(plate, "Mark", "start/tick", {330.0f, 0.0f}, {100.0f, 100.0f});
    marks[i]->node().SetActive(false);
  }
  engine::Button& show = AddDialogButton(dialog, "ShowBtn", LanguageService::GetStringByKey("quests_show", "Show answer"),
                                         {0.0f, -560.0f}, {560.0f, 130.0f}, ButtonKind::Primary, look);
  // Same place and size as the show button; once HideMarks or ShowAnswer has run, just one of the
  // two is active.
  engine::Button& hide = AddDialogButton(dialog, "HideBtn", LanguageService::GetStringByKey("quests_hide", "Hide answer"),
                                         {0.0f, -560.0f}, {560.0f, 130.0f}, ButtonKind::Secondary, look);
  dialog.AddComponent<Panel>();
  auto& panel = dialog.AddComponent<NQuestPanel>();
  panel.QuestionText = &question;
  panel.Picture = &picture;
  panel.OptionsList = texts;
  panel.mark = marks;
  // NQuestPanel::Awake subscribes only to buttons that are set, so both must be assigned before it
  // runs.
  panel.showBtn = &show;
  panel.hideBtn = &hide;
  // The panel keeps no pointer to the close button, only its subscription, so it is handed over
  // here.
  panel.SetButtons(close);
  return panel;
}

}  // namespace game
