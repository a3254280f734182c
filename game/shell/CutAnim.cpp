#include "game/shell/CutAnim.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/RunSingleton.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/experiments/NewGameTest.h"
#include "game/scenes/SceneNames.h"
#include "game/shell/UITheme.h"

namespace game {
namespace {

// Where each piece sits when closed (anchored position 0, rotation 0) and where it rests. The anchor
// and pivot put the closed piece on its part of the screen; the pivot is also the hinge the piece
// swings about, so a resting quarter turn about a screen corner keeps it off screen on any canvas.
// The picture sizes match tools/sprites/cut_pieces.py.
struct PieceLayout {
  const char* name;
  engine::Vec2 anchorMin, anchorMax, pivot, sizeDelta;
  engine::Vec2 restPosition;
  float restRotation;
};

constexpr std::array<PieceLayout, CutAnim::kPieceCount> kPieces{{
    // "/5": the upper half and 130 more, hinged at the top-left corner, folded up above the screen.
    {"Upper", {0, 0.5f}, {1, 1}, {0, 1}, {0, 130}, {0, 40}, 90},
    // "/4": the lower half and 130 more, hinged at the bottom-right corner, folded down below it.
    {"Lower", {0, 0}, {1, 0.5f}, {1, 0}, {0, 130}, {0, -40}, 90},
    // "/1": the band over the seam, hinged at its left end, hanging down left of the screen.
    {"Band", {0, 0.5f}, {1, 0.5f}, {0, 0.5f}, {0, 340}, {-220, 0}, -90},
    // "/2": the emblem in the middle, spun half a turn, below the tallest screens.
    {"Emblem", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {560, 560}, {0, -1800}, -180},
    // "/3": the top-right corner triangle, hinged at that corner, folded up above the screen.
    {"Corner", {1, 1}, {1, 1}, {1, 1}, {640, 640}, {0, 40}, -90},
}};

/// Closing: pieces 0 and 1 at once, piece i from 2 on after (i + 1) / 60 s.
float CloseDelay(int i) { return i < 2 ? 0.0f : static_cast<float>(i + 1) / 60.0f; }

/// Opening: pieces 4, 3 and 2 at once, piece 1 after 5 / 60 s, piece 0 after 7 / 60 s.
float OpenDelay(int i) {
  if (i >= 2) return 0.0f;
  return (i == 1 ? 5.0f : 7.0f) / 60.0f;
}

/// Moves and turns a piece together; a later move replaces one still running.
void TweenPiece(engine::Image* pic, engine::Vec2 position, float rotation, float duration, engine::Ease move,
                engine::Ease turn, float delay) {
  if (!pic) return;
  engine::Node& piece = pic->node();
  engine::Tweens::Kill(piece);
  engine::Tweens::Move(piece, position, duration).Ease(move).Delay(delay);
  engine::Tweens::Rotate(piece, rotation, duration).Ease(turn).Delay(delay);
}

}  // namespace

std::string CutAnim::ThemeSceneName(const std::string& base) { return UITheme::themeID() == 0 ? base : base + "2"; }

bool CutAnim::InAlternatePlay() { return NewGameTest::hasTest() && NewGameTest::GetType() != "Default"; }

void CutAnim::LoadScene_Start() { LoadScene(ThemeSceneName(InAlternatePlay() ? scenes::kNewStart : scenes::kStart)); }
void CutAnim::LoadScene_NewStart() { LoadScene(ThemeSceneName(scenes::kNewStart)); }
void CutAnim::LoadScene_Game() { LoadScene(ThemeSceneName(InAlternatePlay() ? scenes::kNewGame : scenes::kGame)); }
void CutAnim::LoadScene_NewGame() { LoadScene(ThemeSceneName(scenes::kNewGame)); }
void CutAnim::LoadScene_Profile() { LoadScene(ThemeSceneName(scenes::kProfile)); }
void CutAnim::LoadScene_Expert() { LoadScene(ThemeSceneName(scenes::kExpert)); }
void CutAnim::LoadScene_DailyTrivia() { LoadScene(ThemeSceneName(scenes::kTrivia)); }
void CutAnim::LoadScene_DailyChallenge() { LoadScene(ThemeSceneName(scenes::kDailyGame)); }
void CutAnim::LoadScene(const std::string& scenename) {
  // The switcher would close over the screen and never open again on a scene that cannot load.
  if (!engine::SceneManager::IsRegistered(scenename)) {
    engine::Log::Error("no scene \"" + scenename + "\" to change to; the screen stays");
    return;
  }
  StartSequence(EndAnim(scenename));
}
void CutAnim::LoadLastScene() {
  // Before the first change there is nowhere to go back to; an empty name would load a blank scene.
  if (lastScene.empty()) {
    engine::Log::Warning("no scene to go back to");
    return;
  }
  LoadScene(lastScene);
}

void CutAnim::LoadPic() {
  const std::string folder = "CutAnim/" + std::to_string(UITheme::themeID());
  for (int i = 0; i < kPieceCount; ++i) {
    if (engine::Image* pic = pics[i].Get()) pic->sprite = folder + kPicSuffix[i];
  }
}

void CutAnim::Awake() {
  if (!engine::KeepFirstInstance(this, single)) return;
  if (engine::Node* m = mask.Get()) m->SetActive(false);
}

void CutAnim::Start() {
  if (single != this) return;
  subscriptions_.push_back(
      onEndAnimStart.Subscribe([](const std::string& name) { engine::Log::Debug("start loading " + name); }));
  subscriptions_.push_back(onEndAnimStart.Subscribe([this](const std::string&) {
    if (engine::Node* m = mask.Get()) m->SetActive(true);
  }));
  subscriptions_.push_back(onEndAnimEnd.Subscribe([this] {
    if (async) async->allowSceneActivation = true;
  }));
  subscriptions_.push_back(onNewSceneLoaded.Subscribe([this] {
    if (engine::Node* m = mask.Get()) m->SetActive(false);
  }));
  subscriptions_.push_back(engine::SceneManager::ActiveSceneChanged().Subscribe(
      [this](const std::string& previous, const std::string& next) { OnSceneChanged(previous, next); }));
  for (int i = 0; i < kPieceCount; ++i) {
    if (engine::Image* pic = pics[i].Get()) {
      trans[i] = pic->node().rect().anchoredPosition;
      rots[i] = pic->node().rect().localRotation;
    }
  }
  LoadPic();
}

void CutAnim::OnDestroy() {
  subscriptions_.clear();
  if (single == this) single = nullptr;
}

void CutAnim::OnSceneChanged(const std::string& /*previous*/, const std::string& /*next*/) {
  // The persistent scene is drawn over the active one; being its last child keeps the pieces above
  // anything another scene left behind there as well.
  node().SetAsLastSibling();
  StartSequence(StartAnim());
}

engine::Sequence CutAnim::EndAnim(std::string name) {
  onEndAnimStart.Emit(name);
  co_await engine::EndOfFrame();
  for (int i = 0; i < kPieceCount; ++i) {
    TweenPiece(pics[i].Get(), {0, 0}, 0, kCloseTime, engine::Ease::OutQuad, engine::Ease::OutCubic, CloseDelay(i));
  }
  co_await engine::Wait(kCloseTime);
  co_await BeginLoad(name);
  co_await engine::Wait(kLoadWait);
  onEndAnimEnd.Emit();
}

engine::Sequence CutAnim::BeginLoad(std::string name) {
  co_await engine::EndOfFrame();
  async = engine::SceneManager::LoadSceneAsync(name);
  lastScene = engine::SceneManager::ActiveSceneName();
  async->allowSceneActivation = false;
}

engine::Sequence CutAnim::StartAnim() {
  co_await engine::EndOfFrame();
  for (int i = kPieceCount - 1; i >= 0; --i) {
    TweenPiece(pics[i].Get(), trans[i], rots[i], kOpenTime, engine::Ease::InQuad, engine::Ease::InCubic, OpenDelay(i));
  }
  co_await engine::Wait(kOpenWait);
  onNewSceneLoaded.Emit();
}

CutAnim& AddCutAnim(engine::Node& parent) {
  engine::Node& canvas = parent.AddChild("CutAnim");
  canvas.SetActive(false);  // its Awake runs once the pieces and the mask are wired
  canvas.rect().Stretch();
  auto& cut = canvas.AddComponent<CutAnim>();
  for (int i = 0; i < CutAnim::kPieceCount; ++i) {
    const PieceLayout& layout = kPieces[i];
    engine::Node& piece = canvas.AddChild(layout.name);
    engine::RectTransform& rect = piece.rect();
    rect.anchorMin = layout.anchorMin;
    rect.anchorMax = layout.anchorMax;
    rect.pivot = layout.pivot;
    rect.sizeDelta = layout.sizeDelta;
    rect.anchoredPosition = layout.restPosition;
    rect.localRotation = layout.restRotation;
    auto& image = piece.AddComponent<engine::Image>();
    image.raycastTarget = false;  // the mask takes the touches
    cut.pics[i] = &image;
  }
  engine::Node& mask = canvas.AddChild("Mask");
  mask.rect().Stretch();
  mask.AddComponent<engine::Image>().color = engine::Color::Clear();
  cut.mask = &mask;
  canvas.SetActive(true);
  return cut;
}

}  // namespace game
