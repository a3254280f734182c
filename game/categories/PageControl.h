// The played questions of one category on the profile, page by page: a tag of the category list opens
// it (the list fades out, the header moves up, the pages fade in) and the back key or button closes it
// again. A page shows as many rows as the screen's height allows: 6 on 9:16, more on taller screens.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/SceneSingle.h"

namespace engine {
class CanvasGroup;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class PagePref;
class QuestItem;

class PageControl : public engine::SceneSingle<PageControl> {
 public:
  /// The design's rows area of a 9:16 screen over its width.
  static constexpr float basescreen = 1640.0f / 1080.0f;
  static constexpr int kBaseRows = 6;
  static constexpr float kMoveTime = 0.25f;
  static constexpr float kFadeTime = 0.3f;
  static constexpr float kFadeDelay = 0.1f;
  static constexpr float kCurrentPageScale = 1.8f;
  /// From one page button to the next.
  static constexpr float kPageStep = 130.0f;

  std::string category;
  /// 1-based.
  int nowpage = 1;
  /// Makes a page button or a question row under the given parent.
  std::function<PagePref&(engine::Node& parent)> pagePref;
  std::function<QuestItem&(engine::Node& parent)> questPref;
  engine::Node* pageContent = nullptr;
  engine::Node* questContent = nullptr;
  std::vector<QuestItem*> questList;
  std::vector<PagePref*> pageList;
  /// The category header (its icon and name) and where it sits while the pages show.
  engine::Node* head = nullptr;
  engine::Image* headIcon = nullptr;
  engine::Text* headName = nullptr;
  engine::Vec2 uppos;
  engine::Vec2 originPos;
  /// The category list and the page view.
  engine::CanvasGroup* catelist = nullptr;
  engine::CanvasGroup* pagectrl = nullptr;
  bool isShowing = false;
  int numperpage = kBaseRows;

  /// Rows per page on a screen of `width` × `height`.
  static int RowsPerPage(float width, float height);
  /// Pages that hold the played questions and the next one.
  static int PageCount(int questIndex, int perPage) { return questIndex / perPage + 1; }

  void ShowWithCategory(const std::string& selected);
  void Init(int page);
  void SetPage(int page);
  /// Brings the page buttons back to the start on the first two pages.
  void ResetPosition();
  void HidePage();
  /// The page view's back: closes it when it shows, else leaves the profile.
  void Back();

 protected:
  void Awake() override;
  void Start() override;

 private:
  /// Scrolls the page buttons so that the current one is in view.
  void ScrollToPage();
  void MarkPage(int page, bool current);
  float scroll_ = 0.0f;
};

/// The page view over the profile's `catelist` under `canvas`, in the look of theme `themeId`.
PageControl& AddPageControl(engine::Node& canvas, engine::CanvasGroup& catelist, int themeId);

}  // namespace game
