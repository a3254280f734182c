// The page view's scene objects: the category header, the row of page buttons and the question rows,
// on a card that keeps to the top of the screen and is as tall as the rows a page shows there.
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/categories/PageControl.h"
#include "game/categories/PagePref.h"
#include "game/play/classic/LevelPieces.h"
#include "game/profile/QuestItem.h"
#include "game/shell/ButtonAnim.h"
#include "game/shell/DialogLook.h"
#include "game/shell/ScreenCanvas.h"
#include "game/shell/ScreenParts.h"
#include "game/shell/ThemePalette.h"

namespace game {
namespace {

/// The card's top edge, under the screen's title.
constexpr float kCardTop = 760.0f;
constexpr float kCardWidth = 960.0f;
constexpr float kHeadY = -90.0f;
// The header starts this far below kHeadY, at -110, and PageControl moves it up to -90 when the
// pages open.
constexpr float kHeadRise = 20.0f;
constexpr float kPagesY = -215.0f;
constexpr engine::Vec2 kPagesSize{900.0f, 110.0f};
constexpr float kFirstRowY = -375.0f;
// 190 from centre to centre with rows 178 high leaves a gap of 12.
constexpr float kRowStep = 190.0f;
constexpr engine::Vec2 kRowSize{900.0f, 178.0f};

PagePref& AddPageButton(engine::Node& parent, const ThemePalette& p) {
  engine::Node& button = AddRoundedBox(parent, "Page" + std::to_string(parent.childCount() + 1), {0.0f, 0.0f},
                                       {110.0f, 100.0f}, 30.0f, p.cardTint);
  auto& page = button.AddComponent<PagePref>();
  page.pageText = &AddText(button, "Number", "", {0.0f, 0.0f}, {60.0f, 56.0f}, 40, engine::Color::Black());
  button.AddComponent<ButtonAnim>();
  page.SetButton(button.AddComponent<engine::Button>());
  return page;
}

QuestItem& AddQuestRow(engine::Node& parent, const ThemePalette& p) {
  // The place follows from the rows already there: the first sits at 0, the third at -380. The
  // parent must therefore hold nothing but rows, and the count must be read before the new row is
  // added.
  const float y = -kRowStep * static_cast<float>(parent.childCount());
  engine::Node& row = AddRoundedBox(parent, "Quest" + std::to_string(parent.childCount()), {0.0f, y}, kRowSize, 36.0f,
                                    p.cardTint);
  auto& item = row.AddComponent<QuestItem>();
  engine::Node& open = row.AddChild("Unlock");
  open.rect().sizeDelta = kRowSize;
  item.unlockObj = &open;
  engine::Node& mark = open.AddChild("Mark");
  mark.rect().anchoredPosition = {380.0f, 0.0f};
  mark.rect().sizeDelta = {90.0f, 90.0f};
  item.iconMark = &mark;
  // The three marks share one centre, so they overlap if more than one is shown.
  item.rightMark = &AddImage(mark, "Right", "category/done", {0.0f, 0.0f}, {80.0f, 80.0f}, engine::Color::Hex(0x2fae5b), true).node();
  item.wrongMark = &AddImage(mark, "Wrong", "category/cross", {0.0f, 0.0f}, {80.0f, 80.0f}, engine::Color::Hex(0xe0484f), true).node();
  item.noansMark = &AddImage(mark, "None", "ui/circle", {0.0f, 0.0f}, {40.0f, 40.0f}, engine::Color::Hex(0x9a96a8)).node();
  engine::Node& locked = row.AddChild("Lock");
  locked.rect().sizeDelta = kRowSize;
  AddImage(locked, "Padlock", "category/lock", {380.0f, 0.0f}, {64.0f, 64.0f}, p.accent, true);
  item.lockObj = &locked;
  // A child of the row itself, so it doesn't depend on the Unlock or Lock node being shown. It
  // spans -430 to 310 and stays clear of the mark area, which begins at 335.
  item.questText = &AddText(row, "Question", "", {-60.0f, 0.0f}, {740.0f, 168.0f}, 38, p.ink);
  row.AddComponent<ButtonAnim>();
  item.SetButton(row.AddComponent<engine::Button>());
  return item;
}

}  // namespace

PageControl& AddPageControl(engine::Node& canvas, engine::CanvasGroup& catelist, int themeId) {
  const ThemePalette& p = Palette(themeId);
  const DialogLook look = DialogLook::ForTheme(themeId);
  engine::Node& view = AddStretched(canvas, "PageView");
  auto& group = view.AddComponent<engine::CanvasGroup>();
  // Hidden by transparency and without input, but still active; ShowWithCategory fades it in and
  // then turns the input on.
  group.alpha = 0.0f;
  group.interactable = false;
  group.blocksRaycasts = false;

  // The same calculation as in PageControl::Awake, so the card's height matches the number of rows
  // that Init makes.
  const int rows = PageControl::RowsPerPage(static_cast<float>(engine::Screen::width),
                                            static_cast<float>(engine::Screen::height));
  // From the card's top to half a step below the last row's centre, plus 40: 6 rows give 375 +
  // 1140 - 95 + 40 = 1460, 7 rows give 1650.
  const float cardHeight = -kFirstRowY + kRowStep * static_cast<float>(rows) - kRowStep / 2.0f + 40.0f;
  engine::Node& top = view.AddChild("Top");
  top.rect().anchoredPosition = {0.0f, kCardTop};
  PinToTop(top);
  // Centred half its height down, so that the card's top edge is y 0 of Top and the y constants
  // count down from there.
  AddRoundedBox(top, "Card", {0.0f, -cardHeight / 2.0f}, {kCardWidth, cardHeight}, 56.0f, look.card);

  engine::Node& head = top.AddChild("Head");
  head.rect().anchoredPosition = {0.0f, kHeadY - kHeadRise};
  head.rect().sizeDelta = {900.0f, 130.0f};
  engine::Image& icon = AddImage(head, "Icon", "", {-380.0f, 0.0f}, {110.0f, 110.0f}, engine::Color::White(), true);
  engine::Text& name = AddText(head, "Name", "", {60.0f, 0.0f}, {760.0f, 90.0f}, 56, look.text);

  engine::Node& pages = top.AddChild("Pages");
  pages.rect().anchoredPosition = {0.0f, kPagesY};
  pages.rect().sizeDelta = kPagesSize;
  // Nothing to see, but the mask takes its shape from this image and cuts off page buttons beyond
  // the 900-wide strip.
  pages.AddComponent<engine::Image>().color = engine::Color::Clear();
  pages.AddComponent<engine::Mask>().showMaskGraphic = false;
  engine::Node& pageContent = pages.AddChild("Content");
  // Must stay a direct child of the masked node: PageControl takes the parent's width both as the
  // visible width and for the first button's place.
  pageContent.rect().sizeDelta = kPagesSize;

  engine::Node& quests = top.AddChild("Quests");
  quests.rect().anchoredPosition = {0.0f, kFirstRowY};

  auto& control = view.AddComponent<PageControl>();
  control.pagectrl = &group;
  control.catelist = &catelist;
  control.head = &head;
  control.uppos = {0.0f, kHeadY};
  control.pageContent = &pageContent;
  control.questContent = &quests;
  // Called later, when Init lacks pieces, and p is held by reference, so what Palette returned
  // must outlive the view.
  control.pagePref = [&p](engine::Node& parent) -> PagePref& { return AddPageButton(parent, p); };
  control.questPref = [&p](engine::Node& parent) -> QuestItem& { return AddQuestRow(parent, p); };
  control.headIcon = &icon;
  control.headName = &name;
  return control;
}

}  // namespace game
