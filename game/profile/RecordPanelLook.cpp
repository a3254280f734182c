// The look of the statistics panel in both themes: one row per counter, its name on the left and
// its value on the right, on alternating plates.
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/i18n/LanguageService.h"
#include "game/profile/RecordItem.h"
#include "game/profile/RecordPanel.h"
#include "game/shell/DialogLook.h"
#include "game/shell/Panel.h"
#include "game/shell/ScreenParts.h"

namespace game {
namespace {

constexpr engine::Vec2 kDialogSize{940.0f, 1340.0f};
constexpr float kFirstRowY = 500.0f;
// 10 more than the height of a row, which is the gap between two plates.
constexpr float kRowStep = 98.0f;
constexpr engine::Vec2 kRowSize{840.0f, 88.0f};

// Ties one line of the dialog to the panel field that will hold it: name becomes the plate's node
// name, key and english give the label and its fallback, and field is a pointer to a RecordPanel
// member.
struct Row {
  const char* name;
  const char* key;
  const char* english;
  RecordItem* RecordPanel::*field;
};

// The order here is the order on screen, from the top down. A new counter needs an entry here, a
// field in RecordPanel and a line in RecordPanel::OnEnable; without the last its value stays
// blank.
const std::vector<Row> kRows{
    {"GameDuration", "record_duration", "Time played", &RecordPanel::GameDuration},
    {"PlayingDays", "record_days", "Days played", &RecordPanel::PlayingDays},
    {"GamePlayed", "record_played", "Levels played", &RecordPanel::GamePlayed},
    {"GamePassed", "record_passed", "Levels passed", &RecordPanel::GamePassed},
    {"PassingRate", "record_pass_rate", "Pass rate", &RecordPanel::PassingRate},
    {"UseExclude", "record_exclude", "50/50 used", &RecordPanel::UseExclude},
    {"UsePass", "record_skip", "Skips used", &RecordPanel::UsePass},
    {"UseHelp", "record_help", "Answers revealed", &RecordPanel::UseHelp},
    {"QuestionAnswered", "record_answered", "Questions answered", &RecordPanel::QuestionAnswered},
    {"QuestionCorrected", "record_right", "Right answers", &RecordPanel::QuestionCorrected},
    {"CorrectRate", "record_right_rate", "Right answer rate", &RecordPanel::CorrectRate},
    {"QuestionWrong", "record_wrong", "Wrong answers", &RecordPanel::QuestionWrong},
};

}  // namespace

// Builds the rows first and the RecordPanel component last, then connects the two. Labels are
// looked up once, while building, so a later change of language does not reach a dialog that
// already exists.
RecordPanel& AddRecordPanel(engine::Node& canvas, int themeId) {
  const DialogLook look = DialogLook::ForTheme(themeId);
  engine::Node& dialog = AddDialog(canvas, "RecordPanel", kDialogSize,
                                   LanguageService::GetStringByKey("record_title", "Statistics"), look);
  engine::Button& close = AddDialogCloseButton(dialog, look);
  // Remembers which field each row belongs to, because the panel that owns the fields is created
  // only after the loop.
  std::vector<std::pair<RecordItem*, RecordItem* RecordPanel::*>> items;
  for (size_t i = 0; i < kRows.size(); ++i) {
    const Row& row = kRows[i];
    // Rows run downwards from 500: the second sits at 402 and the twelfth at 500 - 98 * 11 = -578.
    // More rows need a taller dialog or a smaller step.
    const float y = kFirstRowY - kRowStep * static_cast<float>(i);
    engine::Node& plate = AddRoundedBox(dialog, row.name, {0.0f, y}, kRowSize, 30.0f,
                                        i % 2 == 0 ? look.cardShadow : look.card);
    engine::Text& name = AddText(plate, "Name", LanguageService::GetStringByKey(row.key, row.english),
                                 {-130.0f, 0.0f}, {540.0f, 70.0f}, 40, look.text);
    name.alignment = engine::TextAnchor::MiddleLeft;
    auto& item = plate.AddComponent<RecordItem>();
    // The value starts blank and is written through RecordItem::SetData when the panel is enabled.
    item.displayData = &AddText(plate, "Value", "", {280.0f, 0.0f}, {250.0f, 70.0f}, 44, look.text);
    item.displayData->alignment = engine::TextAnchor::MiddleRight;
    items.emplace_back(&item, row.field);
  }
  dialog.AddComponent<Panel>();
  auto& panel = dialog.AddComponent<RecordPanel>();
  // Until this loop has run the fields are null, which RecordPanel::OnEnable tolerates by skipping
  // them.
  for (const auto& [item, field] : items) panel.*field = item;
  panel.SetCloseButton(close);
  return panel;
}

}  // namespace game
