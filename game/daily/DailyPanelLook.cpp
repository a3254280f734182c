// The look of the sign-in calendar in both themes: days 1 to 4 in the top row, 5 and 6 below with the
// wide seventh day beside them, then the double and sign buttons.
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/daily/DailyPanel.h"
#include "game/daily/DailyReward.h"
#include "game/i18n/LanguageService.h"
#include "game/i18n/PlaceholderText.h"
#include "game/shell/ButtonColor.h"
#include "game/shell/DialogLook.h"
#include "game/shell/Panel.h"
#include "game/shell/ScreenParts.h"

namespace game {
namespace {

// Positions are offsets from the body's centre. A cell's 200 width plus a 20 gap gives the step of
// 220. The rows are 295 apart for cells 270 high, which leaves 25 between them.
constexpr engine::Vec2 kDialogSize{960.0f, 1080.0f};
constexpr engine::Vec2 kCellSize{200.0f, 270.0f};
constexpr float kCellStep = 220.0f;
constexpr float kTopRowY = 250.0f;
constexpr float kLowRowY = -45.0f;
constexpr float kButtonY = -345.0f;
constexpr engine::Vec2 kButtonSize{380.0f, 150.0f};
const engine::Color kGrey = engine::Color::Hex(0x8c8c96);

struct CellPlace {
  engine::Vec2 pos;
  engine::Vec2 size;
};

// Takes a zero-based day. Days 0 to 3 get x = -330, -110, 110 and 330; days 4 and 5 reuse the
// first two columns. Day 6 is centred at 220 and 420 wide, so it spans 10 to 430 and ends flush
// with the right edge of day 3 (330 + 100).
CellPlace PlaceOf(int day) {
  if (day < 4) return {{kCellStep * (static_cast<float>(day) - 1.5f), kTopRowY}, kCellSize};
  if (day < 6) return {{kCellStep * (static_cast<float>(day - 4) - 1.5f), kLowRowY}, kCellSize};
  // The seventh day fills the rest of the lower row.
  return {{kCellStep, kLowRowY}, {kCellSize.x + kCellStep, kCellSize.y}};
}

// Builds the cell in the look of a day still to come. The today label and the check mark are
// created too but switched off, so DailyReward::SetToday and SetPastDay only have to toggle nodes
// and repaint.
DailyReward& AddCell(engine::Node& body, int day, int coins, const DialogLook& look) {
  const CellPlace place = PlaceOf(day);
  engine::Node& cell = body.AddChild("Day" + std::to_string(day + 1));
  cell.rect().anchoredPosition = place.pos;
  cell.rect().sizeDelta = place.size;
  auto& reward = cell.AddComponent<DailyReward>();
  // Both colours must be stored before the box is made, because the box is painted with dayImg;
  // otherwise it would get the default white.
  reward.dayImg = look.cardShadow;
  reward.todayImg = look.primary;
  reward.bgImg = &AddRoundedBox(cell, "Bg", {0.0f, 0.0f}, place.size, 34.0f, reward.dayImg);
  // Centre line of the day label, 40 below the upper edge: 270 / 2 - 40 = 95.
  const float top = place.size.y / 2.0f - 40.0f;
  const std::string dayName =
      FormatText(LanguageService::GetStringByKey("daily_day", "Day {0}"), {std::to_string(day + 1)});
  reward.dayText = &AddText(cell, "DayText", dayName, {0.0f, top}, {place.size.x - 16.0f, 56.0f}, 38, look.card);
  reward.todayText = &AddText(cell, "TodayText", LanguageService::GetStringByKey("daily_today", "Today"),
                              {0.0f, top}, {place.size.x - 16.0f, 56.0f}, 40, look.primaryText);
  // This label shares its place with the day name, so only one of the two may be active.
  reward.todayText->node().SetActive(false);
  const float coinSize = day == 6 ? 130.0f : 100.0f;
  reward.coin = &AddImage(cell, "coin", "counters/coin_0", {0.0f, 5.0f}, {coinSize, coinSize}, engine::Color::White(),
                          true);
  reward.rewardCount =
      &AddText(cell, "Count", FormatText("x{0}", {std::to_string(coins)}), {0.0f, -place.size.y / 2.0f + 45.0f}, {180.0f, 60.0f},
               46, engine::Color::White());
  reward.rewardCount->outlines[0] = {true, engine::Color::Hex(0x2b1d5c), {2.0f, -2.0f}};
  reward.gou = &AddImage(cell, "gou", "start/tick", {0.0f, 0.0f}, {120.0f, 120.0f});
  reward.gou->node().SetActive(false);
  return reward;
}

}  // namespace

// Builds the whole dialog first and wires the DailyPanel component last, when the nodes it points
// to exist.
DailyPanel& AddDailyPanel(engine::Node& canvas, int themeId) {
  const DialogLook look = DialogLook::ForTheme(themeId);
  engine::Node& dialog = AddDialog(canvas, "DailyPanel", kDialogSize,
                                   LanguageService::GetStringByKey("daily_title", "Daily Reward"), look);
  engine::Node& body = dialog.AddChild("Body");
  body.rect().sizeDelta = kDialogSize;
  std::vector<DailyReward*> cells;
  const auto coins = DailyPanel::num();
  for (int day = 0; day < DailyDays::kCycle; ++day) {
    // Cells are added in day order, so panel.daily can be indexed by the same zero-based day as
    // coins; coins needs an entry for each day of the cycle.
    cells.push_back(&AddCell(body, day, coins[static_cast<size_t>(day)], look));
  }

  engine::Button& twice = AddDialogButton(body, "DoubleBtn", "", {-210.0f, kButtonY}, kButtonSize,
                                          ButtonKind::Secondary, look);
  AddText(twice.node(), "Video", LanguageService::GetStringByKey("daily_video", "Video"), {-70.0f, 0.0f},
          {200.0f, 70.0f}, 44, look.secondaryText);
  // The button is created with an empty label, which is reused here for the count and moved right
  // to make room for the "Video" text. This relies on AddDialogButton adding a child named "Label"
  // that holds a Text.
  engine::Text& times = *twice.node().Find("Label")->GetComponent<engine::Text>();
  times.node().rect().anchoredPosition = {100.0f, 0.0f};
  times.node().rect().sizeDelta = {150.0f, 100.0f};
  ButtonColor& twiceGrey = AddGreyLook(twice, kGrey);
  const std::string sign = LanguageService::GetStringByKey("daily_sign", "Collect");
  engine::Button& red = AddDialogButton(body, "SignRed", sign, {210.0f, kButtonY}, kButtonSize, ButtonKind::Primary, look);
  // Centred and 480 wide, it spans -240 to 240 and so overlaps both other buttons (-400 to -20 and
  // 20 to 400). It can stand in for the pair but not beside it.
  engine::Button& green =
      AddDialogButton(body, "SignGreen", sign, {0.0f, kButtonY}, {480.0f, 150.0f}, ButtonKind::Primary, look);

  dialog.AddComponent<Panel>();
  auto& panel = dialog.AddComponent<DailyPanel>();
  // The fields are set after AddComponent has returned, so nothing that runs inside that call can
  // use them yet.
  panel.daily = cells;
  panel.dailypanel = &body;
  panel.doublebtn = &twice;
  panel.doubleColor = &twiceGrey;
  panel.doubleText = &times;
  panel.signbtn_red = &red;
  panel.signbtn_green = &green;
  return panel;
}

}  // namespace game
