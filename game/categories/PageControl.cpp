/*
 * Swaps the profile's category list for a paged view of one category's questions and back.
 * ShowWithCategory fills the view through Init and then starts the tweens; Init makes the missing
 * rows and page buttons and hands over to SetPage, which page taps also call. Rows and buttons are
 * not destroyed here but reused for the next page or category. nowpage is the shared state: it
 * names the button to unmark and the position to scroll to.
 */
#include "game/categories/PageControl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/categories/PagePref.h"
#include "game/content/GameData.h"
#include "game/i18n/LanguageService.h"
#include "game/profile/QuestItem.h"
#include "game/shell/CutAnim.h"
#include "game/shell/PanelManager.h"
#include "game/state/GameCommon.h"

namespace game {
namespace {

constexpr float kDesignRatio = 16.0f / 9.0f;
constexpr float kHeaderRoom = 280.0f;
const engine::Color kCurrentPage{0.8f, 0.1f, 0.0f, 1.0f};

void SetInput(engine::CanvasGroup* group, bool on) {
  if (!group) return;
  group->interactable = on;
  group->blocksRaycasts = on;
}

}  // namespace

int PageControl::RowsPerPage(float width, float height) {
  const float r = height / width;
  if (r <= kDesignRatio) return kBaseRows;
  // Scales the height to a 1080-wide design, takes off the header's 280 and compares the rest with
  // the 1640 that hold 6 rows. For 1080 × 2400 that is 2120 / 1640 * 6 = 7.76, cut to 7 rows.
  return static_cast<int>(std::trunc(((r * 1920.0f / kDesignRatio) - kHeaderRoom) / 1080.0f / basescreen * kBaseRows));
}

void PageControl::Awake() {
  engine::SceneSingle<PageControl>::Awake();
  numperpage = RowsPerPage(static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height));
  if (head) originPos = head->rect().anchoredPosition;
}

void PageControl::Start() {
  // The profile's back key closes the pages first.
  if (PanelManager::single) PanelManager::single->pageBack = [this] { Back(); };
}

void PageControl::ShowWithCategory(const std::string& selected) {
  // Read before the move starts, since HidePage sends the header back to this spot.
  if (head) originPos = head->rect().anchoredPosition;
  category = selected;
  if (headIcon) headIcon->sprite = GameData::GetCategoryIcon(category);
  if (headName) headName->text = LanguageService::GetStringByKey(category, category);
  Init(1);
  if (head) engine::Tweens::Move(*head, uppos, kMoveTime);
  if (catelist) {
    SetInput(catelist, false);
    engine::Tweens::Fade(*catelist, 0.0f, kFadeTime);
  }
  if (pagectrl) {
    // Input comes on only once the fade is done, so a tap can't reach half-visible pages.
    engine::Tweens::Fade(*pagectrl, 1.0f, kFadeTime).Delay(kFadeDelay).OnComplete([this] { SetInput(pagectrl, true); });
  }
  isShowing = true;
}

void PageControl::Init(int page) {
  const int index = GameCommon::GetQuestionIndex(category);
  engine::Log::Debug("Init page " + std::to_string(page));
  engine::Log::Debug("nowIndex" + std::to_string(index));
  while (questContent && questPref && static_cast<int>(questList.size()) < numperpage) {
    questList.push_back(&questPref(*questContent));
  }
  // With 6 rows, index 11 gives 2 pages and index 12 gives 3, as the thirteenth question starts a
  // new page.
  const int pages = PageCount(index, numperpage);
  // Buttons left over from a longer category are hidden, not removed; ScrollToPage counts only the
  // active ones.
  for (size_t i = 0; i < pageList.size(); ++i) pageList[i]->node().SetActive(static_cast<int>(i) < pages);
  for (int p = 1; p <= pages; ++p) {
    if (static_cast<int>(pageList.size()) < p) {
      if (!pageContent || !pagePref) break;
      PagePref& button = pagePref(*pageContent);
      // Places are counted from the left edge of the parent: at 900 wide, page 1 sits at -450 + 65
      // = -385 and page 2 at -255.
      const float left = pageContent->parent() ? -pageContent->parent()->rect().sizeDelta.x / 2.0f : 0.0f;
      button.node().rect().anchoredPosition = {left + kPageStep * (static_cast<float>(p) - 0.5f), 0.0f};
      pageList.push_back(&button);
    }
    pageList[static_cast<size_t>(p - 1)]->Init(p);
  }
  SetPage(page);
  Invoke("ResetPosition", 0.05, [this] {
    ResetPosition();
    engine::Log::Debug("page scroll " + std::to_string(scroll_));
  });
}

void PageControl::MarkPage(int page, bool current) {
  if (page < 1 || page > static_cast<int>(pageList.size())) return;
  engine::Text* label = pageList[static_cast<size_t>(page - 1)]->pageText;
  if (!label) return;
  const float scale = current ? kCurrentPageScale : 1.0f;
  label->node().rect().localScale = {scale, scale};
  label->color = current ? kCurrentPage : engine::Color::Black();
}

void PageControl::SetPage(int page) {
  // The old button must be unmarked before nowpage changes, or two would stay marked.
  MarkPage(nowpage, false);
  nowpage = page;
  MarkPage(nowpage, true);
  for (size_t i = 0; i < questList.size(); ++i) {
    // Question indices are 0-based: with 6 rows, page 2 shows 6 to 11.
    questList[i]->SetQuestion(static_cast<int>(i) + (page - 1) * numperpage, category);
  }
  ScrollToPage();
}

void PageControl::ScrollToPage() {
  if (!pageContent || !pageContent->parent() || pageList.empty()) return;
  const float view = pageContent->parent()->rect().sizeDelta.x;
  const float step = kPageStep;
  int shown = 0;
  for (PagePref* p : pageList) shown += p->node().activeSelf() ? 1 : 0;
  const float most = std::max(0.0f, static_cast<float>(shown) * step - view);
  // Centres the current button, but not past either end: with 10 pages of 130 in a 900 view, page
  // 7 gives 780 - 385 = 395, while page 8 gives 525, held to 400.
  scroll_ = std::clamp(static_cast<float>(nowpage - 1) * step - (view - step) / 2.0f, 0.0f, most);
  pageContent->rect().anchoredPosition.x = -scroll_;
}

void PageControl::ResetPosition() {
  if (nowpage > 2 || !pageContent) return;
  scroll_ = 0.0f;
  pageContent->rect().anchoredPosition.x = 0.0f;
}

void PageControl::HidePage() {
  isShowing = false;
  if (head) engine::Tweens::Move(*head, originPos, kMoveTime).Delay(kFadeDelay);
  if (pagectrl) {
    SetInput(pagectrl, false);
    engine::Tweens::Fade(*pagectrl, 0.0f, kFadeTime);
  }
  if (catelist) {
    engine::Tweens::Fade(*catelist, 1.0f, kFadeTime).Delay(kFadeDelay).OnComplete([this] {
      MarkPage(nowpage, false);
      SetInput(catelist, true);
    });
  }
}

void PageControl::Back() {
  if (isShowing) {
    HidePage();
  } else if (CutAnim::single) {
    CutAnim::single->LoadLastScene();
  }
}

}  // namespace game
