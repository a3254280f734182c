// The look of the answered-question browser in both themes: a full screen with four tabs, the
// search row under the search tab, and the lists of question rows below.
#include <array>
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/input/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "game/i18n/LanguageService.h"
#include "game/profile/QuestList.h"
#include "game/profile/QuestListControl.h"
#include "game/profile/QuestResultItem.h"
#include "game/profile/QuestSearcher.h"
#include "game/profile/TagButton.h"
#include "game/shell/ButtonAnim.h"
#include "game/shell/DialogLook.h"
#include "game/shell/ScreenParts.h"

namespace game {
namespace {

constexpr float kTitleY = 820.0f;
constexpr float kTabY = 680.0f;
// Tabs stand 255 apart, so a width of 235 leaves gaps of 20, and the four together span 1000, the
// width of a row plate.
constexpr engine::Vec2 kTabSize{235.0f, 110.0f};
constexpr float kSearchY = 550.0f;
// The search row reaches from 605 down to 495, so this top edge keeps the list clear of it.
// Raising either the list or the row's height can make them overlap.
constexpr float kListTop = 480.0f;
constexpr float kListBottom = -920.0f;
// The plate is 20 lower than QuestList::kRowHeight, which leaves the gap between neighbouring
// rows.
constexpr engine::Vec2 kRowPlate{1000.0f, 180.0f};
const engine::Color kRightMark = engine::Color::Hex(0x3cb371);
const engine::Color kWrongMark = engine::Color::Hex(0xe05a4f);

// Builds the empty parts of a row once; the text and the mark's colour are filled in when
// QuestList::Init binds a record.
void BuildRow(engine::Node& row, const DialogLook& look) {
  auto& item = row.AddComponent<QuestResultItem>();
  AddRoundedBox(row, "Plate", {0.0f, 0.0f}, kRowPlate, 50.0f, look.cardShadow);
  // The text spans -470 to 370 across the row and the mark 408 to 472, so a long question does not
  // run under the mark.
  item.quest = &AddText(row, "Quest", "", {-50.0f, 0.0f}, {840.0f, 160.0f}, 40, look.text);
  item.result = &AddImage(row, "Result", "ui/circle", {440.0f, 0.0f}, {64.0f, 64.0f});
  // Both colours must be set before the row is bound, since InitQuestItem picks one of them and
  // their defaults are both white.
  item.rightImg = kRightMark;
  item.wrongImg = kWrongMark;
  // The whole row takes the tap; a drag over it still scrolls the list.
  engine::Image& hit = AddImage(row, "Hit", "", {0.0f, 0.0f}, kRowPlate, engine::Color::Clear());
  hit.raycastTarget = true;
  item.SetButton(row.AddComponent<engine::Button>());
}

// Hands back the two parts that are wired up later: the button goes to the control and the tag to
// the tab's list.
struct Tab {
  engine::Button* button;
  TagButton* tag;
};

Tab AddTab(engine::Node& root, const char* name, const std::string& label, float x, const DialogLook& look) {
  engine::Node& face = AddRoundedBox(root, name, {x, kTabY}, kTabSize, 40.0f, look.secondary);
  AddText(face, "Label", label, {0.0f, 0.0f}, {kTabSize.x - 20.0f, 90.0f}, 44, look.secondaryText);
  face.AddComponent<ButtonAnim>();
  auto& tag = face.AddComponent<TagButton>();
  tag.face = &face;
  // The lit colour is the theme's primary one. The unlit colour matches the box as it is first
  // built.
  tag.lightBtn = look.primary;
  tag.darkBtn = look.secondary;
  return {&face.AddComponent<engine::Button>(), &tag};
}

// Builds a clipped window with its scroll list and QuestList on the same node. No records are
// given here; the rows get their content once QuestListControl::Init opens the list.
QuestList& AddList(engine::Node& root, const char* name, TagButton* tag, const DialogLook& look) {
  engine::Node& viewport = root.AddChild(name);
  // The node is placed by its middle: edges at 480 and -920 give a centre of -220 and a height of
  // 1400, room for seven rows of 200.
  viewport.rect().anchoredPosition = {0.0f, (kListTop + kListBottom) / 2.0f};
  viewport.rect().sizeDelta = {1040.0f, kListTop - kListBottom};
  // The clear colour and the hidden mask graphic keep the window itself invisible, so only the
  // rows inside it are seen.
  viewport.AddComponent<engine::Image>().color = engine::Color::Clear();
  viewport.AddComponent<engine::Mask>().showMaskGraphic = false;
  auto& scroll = viewport.AddComponent<engine::ScrollList>();
  auto& list = viewport.AddComponent<QuestList>();
  list.scrollControl = &scroll;
  list.tagBtn = tag;
  // The look is captured by value because this builder is kept in the list and runs after the
  // caller's local look is gone.
  list.item = [look](engine::Node& row) { BuildRow(row, look); };
  return list;
}

/// The text box and its button, shown under the search tab.
engine::Node& AddSearchRow(engine::Node& root, const DialogLook& look) {
  // Within the row's 1000 the box covers -480 to 220 and the button 250 to 490, leaving 30 between
  // them.
  engine::Node& row = root.AddChild("Searcher");
  row.rect().anchoredPosition = {0.0f, kSearchY};
  row.rect().sizeDelta = {1000.0f, 110.0f};
  engine::Node& box = AddRoundedBox(row, "Input", {-130.0f, 0.0f}, {700.0f, 110.0f}, 45.0f, look.cardShadow);
  auto& field = box.AddComponent<engine::InputField>();
  // The text and the placeholder share one position, size and alignment, so typed words appear
  // exactly where the hint stood. Their width of 640 leaves 30 free at each end of the box.
  field.textComponent = &AddText(box, "Text", "", {0.0f, 0.0f}, {640.0f, 90.0f}, 44, look.text);
  field.textComponent->alignment = engine::TextAnchor::MiddleLeft;
  field.placeholder = &AddText(box, "Placeholder", LanguageService::GetStringByKey("quests_hint", "Type a word"),
                               {0.0f, 0.0f}, {640.0f, 90.0f}, 44, look.secondary);
  field.placeholder->alignment = engine::TextAnchor::MiddleLeft;
  box.AddComponent<engine::Image>().color = engine::Color::Clear();
  engine::Button& find = AddDialogButton(row, "Find", LanguageService::GetStringByKey("quests_find", "Find"),
                                         {370.0f, 0.0f}, {240.0f, 110.0f}, ButtonKind::Primary, look);
  auto& searcher = row.AddComponent<QuestSearcher>();
  // The searcher reads this field at the moment of the tap, so the typed text needs no other
  // wiring.
  searcher.inputField = &field;
  searcher.SetButton(find);
  return row;
}

}  // namespace

// The tabs are built before the lists because each list takes its tab's tag, and SetButtons comes
// last, when all the buttons exist.
QuestListControl& AddQuestListControl(engine::Node& canvas, int themeId) {
  const DialogLook look = DialogLook::ForTheme(themeId);
  engine::Node& root = canvas.AddChild("QuestListControl");
  root.rect().Stretch();
  root.AddComponent<engine::Image>().color = look.card;
  AddText(root, "Title", LanguageService::GetStringByKey("quests_title", "My answers"), {0.0f, kTitleY},
          {760.0f, 120.0f}, 72, look.text);
  engine::Button& close =
      AddDialogButton(root, "Close", "X", {450.0f, kTitleY}, {110.0f, 110.0f}, ButtonKind::Secondary, look);

  const Tab right = AddTab(root, "RightTab", LanguageService::GetStringByKey("quests_right", "Right"), -382.5f, look);
  const Tab wrong = AddTab(root, "WrongTab", LanguageService::GetStringByKey("quests_wrong", "Wrong"), -127.5f, look);
  const Tab all = AddTab(root, "AllTab", LanguageService::GetStringByKey("quests_all", "All"), 127.5f, look);
  const Tab search = AddTab(root, "SearchTab", LanguageService::GetStringByKey("quests_search", "Search"), 382.5f, look);
  // Only the search tab gets a sub-object, so the text box belongs to that tab alone.
  search.tag->subObj = &AddSearchRow(root, look);

  auto& control = root.AddComponent<QuestListControl>();
  control.RightList = &AddList(root, "RightList", right.tag, look);
  control.WrongList = &AddList(root, "WrongList", wrong.tag, look);
  control.TotalList = &AddList(root, "TotalList", all.tag, look);
  control.SearchList = &AddList(root, "SearchList", search.tag, look);
  control.SetButtons(*right.button, *wrong.button, *all.button, *search.button, close);
  return control;
}

}  // namespace game
