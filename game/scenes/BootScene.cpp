/*
 * Assembles the first scene in a single pass: the visible loading screen, then game state,
 * advertising, analytics and the run-long components, and finally the loader. Nothing is loaded by
 * the code here itself; it creates nodes and components and hands the loader pointers to the parts
 * it reports through. The order of the calls matters, because some components rely on others that
 * were added before them.
 */
#include "game/scenes/BootScene.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/ADController.h"
#include "game/ads/AdManager.h"
#include "game/ads/BannerSpace.h"
#include "game/ads/OfferWallAD.h"
#include "game/ads/OpenAdManager.h"
#include "game/analytics/AnalyticsMsg.h"
#include "game/analytics/PlatformKitInit.h"
#include "game/boot/Loader.h"
#include "game/boot/ProgressImg.h"
#include "game/boot/SaveNotice.h"
#include "game/content/GameData.h"
#include "game/experts/ExpertManager.h"
#include "game/play/classic/GameTimer.h"
#include "game/promo/GetUpdateJson.h"
#include "game/promo/PushManager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/CutAnim.h"
#include "game/shell/ScreenParts.h"
#include "game/shell/ScreenCanvas.h"
#include "game/state/GameCommon.h"

namespace game {
namespace {

constexpr engine::Color kBackground = engine::Color::Hex(0x3b2a7a);
constexpr engine::Color kAccent = engine::Color::Hex(0xffc83d);

}  // namespace

// Expects a fresh scene: nothing here looks for existing nodes, so a second call on the same scene
// would add another set of them.
void BuildBootScene(engine::Scene& scene) {
  engine::Node& canvas = AddScreenCanvas(scene);

  engine::Node& background = canvas.AddChild("Background");
  background.rect().Stretch();
  background.AddComponent<engine::Image>().color = kBackground;

  engine::Text& title = AddText(canvas, "Title", "Quizzaro", {0, 420}, {1000, 220}, 150, kAccent);
  title.outlines[0] = {true, engine::Color::Hex(0x1d1240), {6, -6}};

  // The image and the ProgressImg share this node. The loader gets the ProgressImg, while the
  // number below is a separate text with its own pointer.
  engine::Node& spinner = canvas.AddChild("Spinner");
  spinner.rect().anchoredPosition = {0, -360};
  spinner.rect().sizeDelta = {160, 160};
  auto& spinnerImage = spinner.AddComponent<engine::Image>();
  spinnerImage.sprite = "ui/spinner";
  spinnerImage.color = kAccent;
  auto& fillbar = spinner.AddComponent<ProgressImg>();

  engine::Text& percent = AddText(canvas, "Progress", "0", {0, -540}, {400, 100}, 64, engine::Color::White());

  // Starts hidden with an empty message; the loader receives both the panel and its text. The
  // panel is 960 by 700 and the text 880 by 620, which leaves a margin of 40 units on each side.
  engine::Node& errorPanel = canvas.AddChild("Error");
  errorPanel.rect().sizeDelta = {960, 700};
  errorPanel.AddComponent<engine::Image>().color = engine::Color::Hex(0x1d1240, 0.9f);
  engine::Text& errorText = AddText(errorPanel, "Message", "", {0, 0}, {880, 620}, 44, engine::Color::White());
  errorText.bold = false;
  errorPanel.SetActive(false);

  // The state components share one node and are created ahead of the advertising, the services and
  // the loader; keep them first when adding components that read game state on creation.
  engine::Node& state = scene.root().AddChild("GameData");
  state.AddComponent<GameCommon>();
  state.AddComponent<GameData>();

  // The ad connection before the facade, so the facade's banner request finds the network started.
  scene.root().AddChild("ADController").AddComponent<ADController>();
  scene.root().AddChild("AdManager").AddComponent<AdManager>();
  scene.root().AddChild("BannerSpace").AddComponent<BannerSpace>();
  scene.root().AddChild("OpenAdManager").AddComponent<OpenAdManager>();
  scene.root().AddChild("OfferWallAD").AddComponent<OfferWallAD>();

  // The analytics library starts once per run and keeps its object across scenes.
  engine::Node& services = scene.root().AddChild("Services");
  services.AddComponent<AnalyticsMsg>();
  services.AddComponent<PlatformKitInit>();
  // Marking the node keeps both components on it across scene changes, so anything added to this
  // node also lives on and must not hold pointers into the boot scene.
  engine::Node::DontDestroyOnLoad(&services);

  // The components that live for the whole run; each moves itself to the persistent scene.
  AddAudioManager(scene.root());
  AddCutAnim(scene.root());
  AddSaveNotice(scene.root());
  AddExpertManager(scene.root());
  scene.root().AddChild("GameTimer").AddComponent<GameTimer>();
  scene.root().AddChild("GetUpdateJson").AddComponent<GetUpdateJson>();
  scene.root().AddChild("PushManager").AddComponent<PushManager>();

  // Added last so the references above exist when its Awake chooses the scene and starts loading.
  auto& loader = scene.root().AddChild("Loader").AddComponent<Loader>();
  // These are set only once AddComponent has returned, so code that Loader runs during that call
  // cannot use them. They point into this scene and are valid only as long as it exists.
  loader.loadProgress = &percent;
  loader.fillbar = &fillbar;
  loader.errorPanel = &errorPanel;
  loader.errorText = &errorText;
}

}  // namespace game
