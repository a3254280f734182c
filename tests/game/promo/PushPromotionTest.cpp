// The cross-promotion strip against a real HTTP server on 127.0.0.1: the configuration and the tile
// packages are fetched and cached in the data folder, installed apps are left out unless kept, the
// strip opens over the screen with the banner hidden, shows, clicks and installs are reported one per
// 5 s of game time; and servers that hang, close, fail, send garbage, send 50 MB or name a package
// "../../x" leave the previous cache as it was and nothing outside it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <algorithm>
#include <map>
#include <set>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/crypto/Base64.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Renderer.h"
#include "engine/res/Files.h"
#include "engine/res/Paths.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Store.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdService.h"
#include "BuildSettings.h"
#include "game/content/ContentLines.h"
#include "game/content/TriviaReader.h"
#include "game/play/alternate/NewSuccessPanel.h"
#include "game/promo/AndroidUtil.h"
#include "game/promo/Push.h"
#include "game/promo/PushManager.h"
#include "game/promo/PushPanelCtrl.h"
#include "game/scenes/LevelScenes.h"
#include "game/shell/ScreenCanvas.h"
#include "game/state/GameCommon.h"
#include "game/state/MPlayerPrefs.h"
#include "tests/engine/net/TestHttpServer.h"
#include "tests/game/analytics/RecordingAds.h"
#include "tests/game/analytics/RecordingServices.h"
#include "tests/game/shell/ShellServiceFakes.h"
#include "support/TempFolder.h"
#include "support/TestPaths.h"
#include "support/VirtualTime.h"

using namespace engine;
using game::PushManager;
namespace fs = std::filesystem;

namespace {

// The ids sort as alpha, beta, delta, gamma, so kD comes before kC wherever names are compared in
// sorted order.
constexpr const char* kA = "app.demo.alpha";
constexpr const char* kB = "app.demo.beta";
constexpr const char* kC = "app.demo.gamma";
constexpr const char* kD = "app.demo.delta";

std::string Picture() {
  // The picture is read and encoded on the first call and kept for later ones. The work waits for
  // a call because the built assets may be missing when tests are merely listed; in a run, a
  // missing file throws and fails the test.
  static const std::string encoded = [] {
    const auto bytes = Files::ReadBytes(fs::path(test_support::BuiltAssets()) / "sprites/ui/spinner.png");
    if (!bytes) throw std::runtime_error("the built assets lack sprites/ui/spinner.png");
    return Base64::Encode(*bytes);
  }();
  return encoded;
}

/// A tile package; `padding` blanks make packages of the same picture differ in length.
std::string Package(size_t padding = 0) {
  return R"({"Assets": [{"Picture": ")" + Picture() + R"("}]})" + std::string(padding, ' ');
}

// One promoted app as a test describes it. `keepInstalled` becomes the entry's own
// PushMode_Install, and `padding` sets the length of its package, both as announced by Config()
// and as sent by Serve().
struct App {
  std::string id;
  bool keepInstalled = false;
  size_t padding = 0;
};

// Writes the configuration for `apps`. The announced assetSize is the true length of
// Package(app.padding), so configuration and packages agree as long as Config() and Serve() get
// the same list. Tests that need a mismatch pass different paddings.
std::string Config(const std::vector<App>& apps, int minCount = 1, bool keepInstalled = false) {
  std::string list;
  for (const App& app : apps) {
    if (!list.empty()) list += ",";
    list += R"({"packageName": ")" + app.id + R"(", "assetSize": )" + std::to_string(Package(app.padding).size()) +
            R"(, "PushMode_Install": )" + (app.keepInstalled ? "true" : "false") + "}";
  }
  return R"({"PushList": [)" + list + R"(], "minPushCount": )" + std::to_string(minCount) +
         R"(, "PushMode_Install": )" + (keepInstalled ? "true" : "false") + "}";
}

/// Every file under `folder` with its content, by path relative to it.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  // The map is ordered by path, so two snapshots compare equal whatever order the folder is walked
  // in.
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files[fs::relative(entry.path(), folder).string()] = *Files::ReadText(entry.path());
  }
  return files;
}

// A host screen needs no more than a canvas, which is where the strip is attached.
void BuildHost(Scene& scene) { game::AddScreenCanvas(scene); }

// A typical test calls Serve() to set the routes, Run() to start a fresh manager against them,
// then Push() and Pull() on that manager, and reads the results from the recordings. The data
// folder and the stored preferences last through all runs of one test, which is what lets a second
// run find the first one's cache.
class Promotion : public ::testing::Test {
 protected:
  void SetUp() override {
    Store::UseInMemory();
    Input::Reset();
    RendererConfig config;
    config.assetsDir = test_support::BuiltAssets();
    Renderer::Begin(config);
    Paths::SetAssetsDir(test_support::BuiltAssets());
    Paths::SetDataDir(data);
    ads = InstallRecordingAds();
    // The recorder goes to Services but shares `browser` with the fixture, so the test can still
    // read which pages were opened.
    Services::Install(std::make_unique<RecordingBrowser>(browser));
    SceneManager::ClearRegistry();
    SceneManager::Register("Host", BuildHost);
    SceneManager::Register("Host2", BuildHost);
    // A value inherited from the shell would hide tiles, so every test starts with no installed
    // apps and sets its own.
    unsetenv(game::AndroidUtil::kInstalledAppsVariable);
  }
  void TearDown() override {
    unsetenv(game::AndroidUtil::kInstalledAppsVariable);
    // The manager goes first, while scenes, HTTP client and renderer are still up, because Stop()
    // also runs a frame. promoUrl is static and outlives the manager, so it is cleared separately.
    Stop();
    PushManager::promoUrl.clear();
    SceneManager::UnloadAll();
    HttpClient::Shutdown();
    game::AdService::Install(nullptr);
    Renderer::End();
    Paths::Reset();
    fs::remove_all(root);
  }

  /// A run of the game with the promotion at `folder` of the server ("" for none): the manager loads,
  /// real time passing for the requests (up to their time-outs), then the host screen opens.
  void Run(const std::string& folder) {
    // The old manager is destroyed and the address set before Instance() is called again, so the
    // new manager starts with the new address. The time-outs are shortened before the first frame
    // runs.
    Stop();
    PushManager::promoUrl = folder.empty() ? std::string() : server.Url("/" + folder + "/");
    PushManager& manager = PushManager::Instance();
    // With 1 s for each request, a server that hangs is given up well inside the 20 s that
    // PumpUntil() allows.
    manager.configTimeOut = manager.assetTimeOut = 1.0;
    if (!folder.empty()) PumpUntil([&] { return manager.isLoadOver; });
    // A failed ASSERT here leaves Run() but not the test that called it, so the test goes on with
    // its own checks.
    ASSERT_TRUE(folder.empty() || manager.isLoadOver) << "the time-outs end every request";
    // The two names alternate, so each run opens a scene other than the active one: Host first,
    // then Host2, then Host again.
    SceneManager::LoadScene(SceneManager::ActiveSceneName() == "Host" ? "Host2" : "Host");
    Frame();
  }
  /// Frames with real time passing between them (the requests travel in real time) until `done`, or 20 s.
  template <class Done>
  void PumpUntil(Done done) {
    // The limit is counted in real time, because the requests take real time while the frames
    // advance the game's clock. Nothing is reported when it runs out, so callers check the outcome
    // themselves.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done() && std::chrono::steady_clock::now() < giveUp) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Frame();
    }
  }
  void Stop() {
    // Exists() is asked first so that stopping does not call Instance() when there is no manager.
    // The frame that follows runs in both cases.
    if (PushManager::Exists()) Node::Destroy(&PushManager::Instance().node());
    test_support::Frames(1);
  }
  // The paths match the address Run() builds: "/left/PushConfig" for the configuration and
  // "/left/app.demo.alpha" for a package. `config` is passed apart from `apps`, so it can carry
  // flags the list does not know. Serving a folder again replaces its routes.
  void Serve(const std::string& folder, const std::string& config, const std::vector<App>& apps) {
    server.SetRoute("/" + folder + "/PushConfig", 200, config);
    for (const App& app : apps) server.SetRoute("/" + folder + "/" + app.id, 200, Package(app.padding));
  }

  /// One frame; the analytics events it sent are stamped with the game time.
  void Frame() {
    // After the frame, every event without a stamp gets the current time, so stamps[i] belongs to
    // events()[i]. Events of the same frame share a time. Clearing the events alone breaks the
    // pairing, so a test that reads stamps must line them up first.
    test_support::Frames(1);
    while (stamps.size() < services.events().size()) stamps.push_back(Time::time);
  }
  void RunFor(double seconds) {
    // The loop below allows 1e-9 s of rounding, as summed frame times may end a hair under the
    // target and would otherwise cost an extra frame.
    const double until = Time::time + seconds;
    while (Time::time < until - 1e-9) Frame();
  }

  static PushManager& Manager() { return PushManager::Instance(); }
  // Gives the tile names in child order. The list is empty while no panel exists, which is the
  // case until Push() has made one.
  static std::vector<std::string> Tiles() {
    std::vector<std::string> names;
    game::PushPanelCtrl* strip = Manager().panel();
    if (!strip) return names;
    for (size_t i = 0; i < strip->grid().childCount(); ++i) names.push_back(strip->grid().child(i)->name());
    return names;
  }
  static bool StripShown() { return Manager().panel() && Manager().panel()->node().activeInHierarchy(); }
  std::vector<RecordedEvent> PushEvents() const {
    std::vector<RecordedEvent> events;
    for (const RecordedEvent& e : services.recording->events) {
      // Searching backwards from position 0 can match only at the start, so this is a prefix test.
      if (e.name.rfind("Push", 0) == 0) events.push_back(e);
    }
    return events;
  }
  static RecordedEvent Event(const std::string& name, const std::string& package) { return {name, {{"pkg", package}}}; }

  // `data` is built from `root` and must be declared after it. Keeping it one level below leaves
  // room to notice a file that lands outside the data folder.
  fs::path root = test_support::MakeTempFolder("quizzaro-promo");
  fs::path data = root / "data";
  TestHttpServer server;
  RecordingServices services;
  std::shared_ptr<AdRecording> ads;
  std::shared_ptr<ShellRecording> browser = std::make_shared<ShellRecording>();
  std::vector<double> stamps;
};

TEST_F(Promotion, OpensWithTheConfiguredTilesAndLeavesOutInstalledAppsUnlessKept) {
  struct Case {
    const char* name;
    const char* folder;
    bool keepAllInstalled;
    std::vector<std::string> tiles;
  };
  // Beta and delta count as installed. Delta's entry has its own keep flag, so the first case
  // drops just beta and shows three tiles; the second keeps every installed app and shows four.
  setenv(game::AndroidUtil::kInstalledAppsVariable, "app.demo.beta,app.demo.delta", 1);
  const std::vector<App> apps{{kA}, {kB}, {kC}, {kD, true}, {"app.quizzaro"}};
  for (const Case& c : {Case{"installed left out, delta kept by its entry", "left", false, {kA, kC, kD}},
                        Case{"the configuration keeps every installed app", "kept", true, {kA, kB, kC, kD}}}) {
    Serve(c.folder, Config(apps, 1, c.keepAllInstalled), apps);
    Run(c.folder);
    // Loading and opening the screen may already have switched the banner, so the record is
    // emptied to hold just what Push() and Pull() do.
    ads->bannerVisibility.clear();
    EXPECT_EQ(Manager().Push(), static_cast<int>(c.tiles.size())) << c.name;
    EXPECT_EQ(Tiles(), c.tiles) << c.name << " (the game's own app is never promoted)";
    EXPECT_TRUE(StripShown()) << c.name;
    EXPECT_EQ(ads->bannerVisibility, std::vector<bool>{false}) << c.name << ": the banner hides under the strip";
    ASSERT_NE(Manager().panel(), nullptr);
    // Later children are drawn over earlier ones, so the strip has to be the canvas's last child.
    EXPECT_EQ(&Manager().panel()->node(), Manager().GetCanvas()->child(Manager().GetCanvas()->childCount() - 1))
        << "the strip lies over everything on the screen";
    Manager().Pull();
    EXPECT_FALSE(StripShown()) << c.name;
    EXPECT_EQ(ads->bannerVisibility, (std::vector<bool>{false, true})) << c.name << ": the banner comes back";
  }
  for (const char* id : {kA, kB, kC, kD}) {
    EXPECT_TRUE(fs::exists(data / "PushAsset" / id)) << id << " is cached under its package id";
  }
  EXPECT_FALSE(fs::exists(data / "PushAsset" / "app.quizzaro"));
  // The state is stored for each app under "Push_" and its id. Beta stays marked as installed even
  // though the second case shows a tile for it.
  EXPECT_EQ(game::MPlayerPrefs::GetInt(std::string("Push_") + kA), PushManager::kSeen);
  EXPECT_EQ(game::MPlayerPrefs::GetInt(std::string("Push_") + kB), PushManager::kInstalled);
}

// Three outcomes: 3 tiles against a least count of 2 open the strip; 2 against 2 build tiles and
// hide the banner but open nothing; 2 apps against 3 stop before any tile is made and leave the
// banner alone.
TEST_F(Promotion, OpensOnlyWithMoreTilesThanTheLeastCount) {
  const std::vector<App> three{{kA}, {kB}, {kC}};
  Serve("three", Config(three, 2), three);
  Run("three");
  EXPECT_EQ(Manager().Push(), 3);
  EXPECT_TRUE(StripShown());
  Manager().Pull();

  const std::vector<App> two{{kA}, {kB}};
  Serve("two", Config(two, 2), two);
  Run("two");
  ads->bannerVisibility.clear();
  EXPECT_EQ(Manager().Push(), -1) << "two tiles are not more than minPushCount 2";
  EXPECT_FALSE(StripShown());
  EXPECT_EQ(ads->bannerVisibility, std::vector<bool>{false}) << "tiles were made, so the banner still hides";
  // Pull() is needed even after Push() returned -1, since the banner was hidden and this is what
  // brings it back.
  Manager().Pull();
  EXPECT_EQ(ads->bannerVisibility, (std::vector<bool>{false, true}));

  Serve("few", Config(two, 3), two);
  Run("few");
  ads->bannerVisibility.clear();
  EXPECT_EQ(Manager().Push(), -1) << "fewer promotable apps than minPushCount";
  EXPECT_TRUE(Tiles().empty());
  EXPECT_TRUE(ads->bannerVisibility.empty());
}

TEST_F(Promotion, ReportsShowsAndClicksOnePerFiveSeconds) {
  const std::vector<App> apps{{kA}, {kB}, {kC}};
  Serve("paced", Config(apps), apps);
  Run("paced");
  // The events so far get placeholder stamps, so that the next event's stamp falls on its own
  // index. The zeros are never read, because the loop below starts at `before`.
  stamps.assign(services.events().size(), 0.0);
  const size_t before = services.events().size();
  ASSERT_EQ(Manager().Push(), 3);
  const double pushed = Time::time;
  // The tap comes 1 s after opening, while all three show reports are still waiting.
  RunFor(1.0);
  Node* tile = Manager().panel()->grid().Find(kB);
  ASSERT_NE(tile, nullptr);
  ASSERT_TRUE(Input::IsHittable(*tile));
  Input::Tap(tile->WorldBounds().Center());
  Frame();
  // The store page opens within a frame of the tap; just the report of the click has to wait its
  // turn.
  EXPECT_EQ(browser->opened, std::vector<std::string>{"https://play.google.com/store/apps/details?id=" + std::string(kB)});
  // Four reports at 5 s apart go out about 5, 10, 15 and 20 s after Push(). The click was made at
  // 1 s but is reported last, behind the shows queued before it, and 30 s leaves time to catch a
  // surplus report.
  RunFor(30.0);

  const std::vector<RecordedEvent> expected{Event("PushShow", kA), Event("PushShow", kB), Event("PushShow", kC),
                                            Event("PushClick", kB)};
  EXPECT_EQ(PushEvents(), expected);
  std::vector<double> gaps;
  // The first gap is measured from Push() itself, so the first report must wait the full interval
  // too.
  double last = pushed;
  for (size_t i = before; i < services.events().size(); ++i) {
    // Other events are skipped without closing up the index, which must keep pointing at the
    // matching stamp.
    if (services.events()[i].name.rfind("Push", 0) != 0) continue;
    gaps.push_back(stamps[i] - last);
    last = stamps[i];
  }
  ASSERT_EQ(gaps.size(), expected.size());
  for (size_t i = 0; i < gaps.size(); ++i) {
    EXPECT_NEAR(gaps[i], PushManager::kReportInterval, 0.05) << "report " << i << " leaves 5 s after the one before";
  }
}

TEST_F(Promotion, AnAppInstalledBetweenRunsIsReportedOnceAndLeftOut) {
  const std::vector<App> apps{{kA}, {kB}};
  // The least count is 0 because one tile remains once beta is installed, and 1 must be more than
  // the least count for the strip to open.
  Serve("install", Config(apps, 0), apps);
  Run("install");
  // Loading makes no tiles; they appear with Push().
  EXPECT_EQ(Tiles().size(), 0u);
  EXPECT_EQ(Manager().Push(), 2);
  // Two show reports need about 10 s, so 15 s lets both leave before the next run.
  RunFor(15.0);
  setenv(game::AndroidUtil::kInstalledAppsVariable, kB, 1);
  for (int run = 2; run <= 3; ++run) {
    services.events().clear();
    Run("install");
    RunFor(6.0);
    // Run 2 finds beta installed and reports it; run 3 finds the stored kInstalled and stays
    // silent. The check precedes Push(), so no show reports mix in, and 6 s is enough for one
    // interval.
    EXPECT_EQ(PushEvents(), run == 2 ? std::vector<RecordedEvent>{Event("PushInstalled", kB)} : std::vector<RecordedEvent>{})
        << "run " << run;
    EXPECT_EQ(game::MPlayerPrefs::GetInt(std::string("Push_") + kB), PushManager::kInstalled);
    EXPECT_EQ(Manager().Push(), 1) << "run " << run;
    EXPECT_EQ(Tiles(), std::vector<std::string>{kA});
  }
}

TEST_F(Promotion, ACachedPackageOfAnotherLengthIsDownloadedAgain) {
  std::vector<App> apps{{kA}, {kB}};
  Serve("sizes", Config(apps), apps);
  Run("sizes");
  // The first run makes 3 requests: the configuration and two packages. The second adds 1 for the
  // configuration, and the third adds 2, as the 7 extra blanks make beta's announced length differ
  // from its cached file. That brings the total to 6, which is `served` + 3.
  const int served = server.requestsServed();
  Run("sizes");
  EXPECT_EQ(server.requestsServed(), served + 1) << "cached packages of the announced length are kept";
  apps[1].padding = 7;
  Serve("sizes", Config(apps), apps);
  Run("sizes");
  EXPECT_EQ(server.requestsServed(), served + 3) << "the configuration and beta's new package";
  EXPECT_EQ(*Files::ReadText(data / "PushAsset" / kB), Package(7));
  EXPECT_EQ(Manager().Push(), 2);
}

TEST_F(Promotion, TheRandomModeShufflesTheTilesOnEveryOpening) {
  const std::vector<App> apps{{kA}, {kB}, {kC}, {kD}};
  std::string config = Config(apps);
  // Config() has no argument for this flag, so it is inserted just before the closing brace.
  config.insert(config.size() - 1, R"(, "PushMode_random": true)");
  Serve("random", config, apps);
  Run("random");
  // A fixed seed makes the eight orders the same in every run of the test, so the check for more
  // than one order cannot fail by chance.
  Random::Seed(11);
  std::set<std::vector<std::string>> orders;
  for (int opening = 0; opening < 8; ++opening) {
    ASSERT_EQ(Manager().Push(), 4);
    Frame();
    std::vector<std::string> order = Tiles();
    std::vector<std::string> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    // Sorting removes the order and leaves the set of tiles, which shows that the shuffle neither
    // loses nor doubles one.
    EXPECT_EQ(sorted, (std::vector<std::string>{kA, kB, kD, kC})) << "the same four tiles, each once";
    orders.insert(order);
    Manager().Pull();
  }
  EXPECT_GT(orders.size(), 1u) << "eight openings in one order are no shuffle";
}

// One first load and five retries make 6 requests. At the start of round `retry`, exactly `retry`
// requests have been answered, which is what the check just before the 45 s are up counts on.
TEST_F(Promotion, AFailedLoadIsRetriedEvery45SecondsFiveMoreTimes) {
  server.SetRoute("/retry/PushConfig", 500, "");
  Run("retry");
  for (int retry = 1; retry <= 5; ++retry) {
    ASSERT_TRUE(Manager().IsInvoking("Retry")) << "retry " << retry;
    // 44 s must bring no request; the next 1.5 s pass the 45 s mark and start the retry.
    RunFor(Manager().Interval - 1.0);
    EXPECT_EQ(server.requestsServed(), retry) << "not before 45 s";
    RunFor(1.5);
    PumpUntil([&] { return server.requestsServed() == retry + 1 && Manager().IsInvoking("Retry"); });
  }
  PumpUntil([&] { return server.requestsServed() == 6; });
  test_support::Frames(10);  // the last load ends
  EXPECT_FALSE(Manager().IsInvoking("Retry")) << "after five retries it gives up";
  // Three more intervals without a seventh request show that the retries have really ended.
  RunFor(3 * Manager().Interval);
  EXPECT_EQ(server.requestsServed(), 6);
}

TEST_F(Promotion, WithoutAnAddressNothingIsFetchedOrWritten) {
  Run("");
  // 60 s is longer than the 45 s retry interval, so a retry scheduled by mistake would show up as
  // a request.
  RunFor(60.0);
  EXPECT_EQ(server.requestsServed(), 0);
  EXPECT_EQ(Manager().Push(), -1);
  EXPECT_FALSE(fs::exists(data / "PushConfig"));
  EXPECT_FALSE(fs::exists(data / "PushAsset"));
}

TEST_F(Promotion, TheAlternateSuccessPanelPushesAfterTheFirstTenLevelsThenEveryThird) {
  game::MPlayerPrefs::SetLanguage("English");
  game::MPlayerPrefs::SetString("StartVersion", settings::kAppVersion);
  std::string records;
  // Each record is one line of six tab-separated fields: an id, the question, the right answer and
  // three wrong ones.
  for (int i = 0; i < 100; ++i) records += "q" + std::to_string(i) + "\tQuestion?\tright\twrong a\twrong b\twrong c\n";
  game::TriviaReader::Language_QuestionList["English"] = game::ContentLines::ParseRecords(records);
  SceneManager::Register("Level", [](Scene& scene) { game::BuildNewGameScene(scene, 1); });
  const std::vector<App> apps{{kA}, {kB}, {kC}};
  Serve("levels", Config(apps), apps);
  Run("levels");
  struct Case {
    int level;
    bool adsRemoved;
    bool pushed;
  };
  // Levels 1 to 10 push each time, then those a multiple of 3 past 10: 13, 16 and 19, but not 11,
  // 12, 14 or 15. Level 3 would push by its number and stays closed because ads are removed.
  for (const Case& c : {Case{1, false, true}, Case{10, false, true}, Case{11, false, false}, Case{12, false, false},
                        Case{13, false, true}, Case{14, false, false}, Case{15, false, false}, Case{16, false, true},
                        Case{19, false, true}, Case{3, true, false}}) {
    // Level and ad setting are stored before the scene loads, so that both the scene and its panel
    // work with them.
    game::GameCommon::SetLevel(c.level);
    game::MPlayerPrefs::SetInt(game::AdManager::kAdForFree, c.adsRemoved ? 1 : 0);
    SceneManager::LoadScene("Level");
    RunFor(1.0);
    // `single` is read afresh after each load, because every case builds a new scene with its own
    // panel.
    game::NewSuccessPanel::single->Open();
    Frame();
    EXPECT_EQ(StripShown(), c.pushed) << "level " << c.level << (c.adsRemoved ? " without ads" : "");
    ads->bannerVisibility.clear();
    game::NewSuccessPanel::single->Close();
    EXPECT_FALSE(StripShown()) << "level " << c.level;
    // Close() asks for the banner once, even at levels such as 11 where no strip was open. With
    // ads removed it asks for nothing.
    EXPECT_EQ(ads->bannerVisibility, c.adsRemoved ? std::vector<bool>{} : std::vector<bool>{true})
        << "closing the panel asks for the banner again";
  }
  // The question list is static and TearDown() does not touch it, so it would otherwise carry over
  // into later tests.
  game::TriviaReader::Language_QuestionList.clear();
}

// Tells the test how much must stay the same. With a broken configuration the whole cache must;
// with broken packages the configuration itself is valid and may be replaced, so just the package
// files are compared.
enum class Broken { Config, Packages };

struct BadServerCase {
  const char* name;
  Broken what;
  // Sets up the broken route(s) under `folder`; apps are the good run's apps with new lengths.
  std::function<void(TestHttpServer&, const std::string& folder, const std::vector<App>& apps)> serve;
};

void PrintTo(const BadServerCase& c, std::ostream* os) { *os << c.name; }

using Misbehaviour = TestHttpServer::Misbehaviour;

auto Misbehave(Misbehaviour how) {
  return [how](TestHttpServer& s, const std::string& path) { s.SetMisbehaviour(path, how); };
}
/// The body is made when the case runs: packages hold a built picture, which test listing cannot read.
auto Answer(int status, std::function<std::string()> body) {
  // `body` is kept as a function and called inside the returned lambda, not when the case list is
  // built.
  return [status, body](TestHttpServer& s, const std::string& path) { s.SetRoute(path, status, body()); };
}

template <class Route>
BadServerCase ConfigCase(const char* name, Route route) {
  // Breaks the configuration alone and sets no package routes, since a refused configuration leads
  // to no downloads.
  return {name, Broken::Config, [route](TestHttpServer& s, const std::string& folder, const std::vector<App>&) {
            route(s, "/" + folder + "/PushConfig");
          }};
}
template <class Route>
BadServerCase PackageCase(const char* name, Route route) {
  // The configuration is sound and announces the new lengths. Without that change the cached
  // packages would be kept and the broken routes never asked.
  return {name, Broken::Packages, [route](TestHttpServer& s, const std::string& folder, const std::vector<App>& apps) {
            s.SetRoute("/" + folder + "/PushConfig", 200, Config(apps));
            for (const App& app : apps) route(s, "/" + folder + "/" + app.id);
          }};
}

class PromoBadServers : public Promotion, public ::testing::WithParamInterface<BadServerCase> {};

TEST_P(PromoBadServers, KeepThePreviousCacheAndWriteNothingElse) {
  const BadServerCase& c = GetParam();
  const std::vector<App> good{{kA}, {kB}, {kC}};
  Serve("good", Config(good), good);
  Run("good");
  // Four files are expected: PushConfig and one package for each of the three apps.
  const auto cached = Snapshot(data);
  ASSERT_EQ(cached.size(), 4u);

  std::vector<App> changed = good;
  // Three extra blanks make each announced length differ from the cached file, so every package
  // has to be fetched again.
  for (App& app : changed) app.padding = 3;
  c.serve(server, "bad", changed);
  Run("bad");

  const auto after = Snapshot(data);
  if (c.what == Broken::Config) {
    EXPECT_EQ(after, cached) << "the cached configuration and packages are untouched";
  } else {
    ASSERT_EQ(after.size(), cached.size()) << "no file is added";
    for (const App& app : good) {
      const std::string file = (fs::path("PushAsset") / app.id).string();
      EXPECT_EQ(after.at(file), cached.at(file)) << app.id << ": a failed download leaves the package";
    }
  }
  // From data/PushAsset, the name "../../x" would lead to `root`/x, which is why `root` is listed
  // and must hold nothing but the data folder.
  EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(root), fs::directory_iterator()),
            std::vector<fs::path>{data})
      << "nothing is written outside the data folder";
  // The strip still shows three tiles even where the new configuration announces lengths that the
  // cached packages do not have.
  EXPECT_EQ(Manager().Push(), 3) << "the strip opens from the cache";
  EXPECT_EQ(Tiles(), (std::vector<std::string>{kA, kB, kC}));
}

std::string WrongTypes() { return R"({"PushList": [{"packageName": "app.demo.alpha", "assetSize": "12"}]})"; }
// The second entry is valid on purpose: a reader that merely skipped the bad name would accept the
// document and overwrite the cached configuration.
std::string EscapingName() {
  return R"({"PushList": [{"packageName": "../../x", "assetSize": 10}, {"packageName": "app.demo.alpha", "assetSize": 10}]})";
}

// Each answer is wrong in one respect. The bodies sent with status 500 are well formed, so the
// status must refuse them. The garbage packages have exactly the announced length, so the content
// must. The packages of another length hold the right picture but carry 5 blanks where 3 were
// announced. The case names become test names and may hold letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, PromoBadServers,
    ::testing::Values(ConfigCase("ConfigHangs", Misbehave(Misbehaviour::Hang)),
                      ConfigCase("ConfigConnectionCloses", Misbehave(Misbehaviour::Close)),
                      ConfigCase("ConfigStatus500", Answer(500, [] { return Config({{kA}, {kB}}); })),
                      ConfigCase("ConfigGarbage", Answer(200, [] { return std::string("}{\x01\xff not a configuration"); })),
                      ConfigCase("ConfigOf50MB", Misbehave(Misbehaviour::Huge)),
                      ConfigCase("ConfigWrongTypes", Answer(200, WrongTypes)),
                      ConfigCase("ConfigNamesDotDotSlash", Answer(200, EscapingName)),
                      PackageCase("PackagesHang", Misbehave(Misbehaviour::Hang)),
                      PackageCase("PackageConnectionsClose", Misbehave(Misbehaviour::Close)),
                      PackageCase("PackagesStatus500", Answer(500, [] { return Package(3); })),
                      PackageCase("PackagesGarbage", Answer(200, [] { return std::string(Package(3).size(), '#'); })),
                      PackageCase("PackagesOf50MB", Misbehave(Misbehaviour::Huge)),
                      PackageCase("PackagesOfAnotherLength", Answer(200, [] { return Package(5); }))),
    [](const ::testing::TestParamInfo<BadServerCase>& p) { return std::string(p.param.name); });

}  // namespace
