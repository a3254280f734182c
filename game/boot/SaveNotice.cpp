/*
 * Watches the store for a save problem and announces the first one seen once the texts are loaded.
 * AddSaveNotice wires the parts under an inactive root, so Awake already finds the panel and can
 * hide it. Update then polls the store and calls Show, which sets `shown` and so ends the polling
 * for this run. Show fills both texts and hands the hiding over to a delayed fade.
 */
#include "game/boot/SaveNotice.h"

#include "engine/scene/Node.h"
#include "engine/scene/RunSingleton.h"
#include "engine/store/Store.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/i18n/LanguageService.h"
#include "game/shell/ScreenParts.h"

namespace game {

// The switch has no default case: None shares the general disk error text with DiskError, and an
// enum value without a case of its own would get that text too.
const char* SaveNotice::ReasonKey(engine::StoreProblem problem) {
  switch (problem) {
    case engine::StoreProblem::Locked: return "save_notice_locked";
    case engine::StoreProblem::NoAccess: return "save_notice_no_access";
    case engine::StoreProblem::ReadOnly: return "save_notice_read_only";
    case engine::StoreProblem::DiskFull: return "save_notice_disk_full";
    case engine::StoreProblem::Damaged: return "save_notice_damaged";
    case engine::StoreProblem::None:
    case engine::StoreProblem::DiskError: break;
  }
  return "save_notice_disk_error";
}

void SaveNotice::Awake() {
  if (!engine::KeepFirstInstance(this, single)) return;
  // Only the child panel is hidden. This component's own node stays active, so Update goes on
  // polling.
  if (engine::Node* p = panel.Get()) p->SetActive(false);
}

void SaveNotice::OnDestroy() {
  // The fade's completion callback captures this component, so the tween has to end before the
  // component does.
  fade_.Kill();
  // A second copy that was turned away in Awake must not clear the pointer to the first one.
  if (single == this) single = nullptr;
}

void SaveNotice::Update() {
  // The texts are read by the game-data component on the boot scene; before that there is no
  // language to speak in.
  if (shown || single != this || LanguageService::Strings.empty()) return;
  const engine::StoreProblem problem = engine::Store::Current().saveProblem();
  if (problem != engine::StoreProblem::None) Show(problem);
}

void SaveNotice::Show(engine::StoreProblem problem) {
  // Set before the parts are looked up, so a missing panel or group uses up the notice instead of
  // bringing Show back on the next update.
  shown = true;
  if (engine::Text* t = title.Get()) {
    t->text = LanguageService::GetStringByKey("save_notice_title", "Your progress can't be saved right now");
  }
  if (engine::Text* r = reason.Get()) {
    r->text = LanguageService::GetStringByKey(ReasonKey(problem)) + "\n" +
              LanguageService::GetStringByKey("save_notice_retry");
  }
  engine::Node* p = panel.Get();
  engine::CanvasGroup* g = group.Get();
  if (!p || !g) return;
  // Above the scene switcher's pieces, which move to the end on every scene change.
  node().SetAsLastSibling();
  p->SetActive(true);
  g->alpha = 1.0f;
  fade_.Kill();
  // With a 6 s delay and a 0.5 s fade the panel is switched off about 6.5 s after it appears. The
  // callback asks the handle again rather than keeping `p`, because the node may be gone by then.
  fade_ = engine::Tweens::Fade(*g, 0.0f, kFadeSeconds).Delay(kShowSeconds).OnComplete([this] {
    if (engine::Node* hidden = panel.Get()) hidden->SetActive(false);
  });
}

SaveNotice& AddSaveNotice(engine::Node& parent) {
  engine::Node& canvas = parent.AddChild("SaveNotice");
  canvas.SetActive(false);  // its Awake runs once the parts are wired
  canvas.rect().Stretch();
  auto& notice = canvas.AddComponent<SaveNotice>();

  engine::Node& box = canvas.AddChild("Panel");
  box.rect().SetAnchor({0.5f, 1.0f});
  box.rect().anchoredPosition = {0, -260};
  box.rect().sizeDelta = {980, 340};
  auto& background = box.AddComponent<engine::Image>();
  background.sprite = "ui/rounded";
  background.color = engine::Color::Hex(0x1d1240, 0.92f);
  background.raycastTarget = false;  // it informs; touches go on to the game
  auto& group = box.AddComponent<engine::CanvasGroup>();
  group.blocksRaycasts = false;
  notice.group = &group;
  notice.panel = &box;

  notice.title = &AddText(box, "Title", "", {0, 95}, {920, 110}, 46, engine::Color::Hex(0xffc83d));
  engine::Text& reason = AddText(box, "Reason", "", {0, -60}, {920, 190}, 36, engine::Color::White());
  reason.bold = false;
  notice.reason = &reason;

  canvas.SetActive(true);
  return notice;
}

}  // namespace game
