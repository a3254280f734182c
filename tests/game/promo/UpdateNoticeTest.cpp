// The update notice against a real HTTP server on 127.0.0.1: the manifest fetched at boot decides by
// version, country and installed apps; "RemindCounts" limits the showings; the blocking form stays
// whatever the player presses; and a server that hangs, refuses, fails or sends no manifest shows
// nothing, so the start-up check goes straight on to the daily reward.
#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <ostream>
#include <netinet/in.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BuildSettings.h"
#include "engine/audio/Audio.h"
#include "engine/core/DateTime.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Store.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdService.h"
#include "game/promo/AndroidUtil.h"
#include "game/promo/GetUpdateJson.h"
#include "game/promo/UpdatePanel.h"
#include "game/scenes/GameScenes.h"
#include "game/shell/PanelManager.h"
#include "game/state/MPlayerPrefs.h"
#include "tests/engine/net/TestHttpServer.h"
#include "tests/game/analytics/RecordingAds.h"
#include "tests/game/analytics/RecordingServices.h"
#include "tests/game/shell/PanelTestScene.h"
#include "tests/game/shell/ShellServiceFakes.h"
#include "support/VirtualTime.h"

using namespace engine;
using game::UpdatePanel;

namespace {

using test_support::Frames;
using test_support::RunFor;
// Run lets this much game time pass on the start screen before returning, so every check after Run
// sees a start-up that has already chosen between the notice and the daily reward.
constexpr double kIntroTime = 5.0;
constexpr const char* kNotice = "Canvas/UpdatePanel";
constexpr const char* kNewApp = "app.quizzaro.next";

// The code comes from the running build's own number, so the manifests below match whatever
// kAppVersion is; version 3.3, for example, gives "33". It is worked out once and kept for the
// process.
const std::string& Version() {
  static const std::string code = UpdatePanel::VersionCode(settings::kAppVersion);
  return code;
}

// The rules are pasted as they are between the brackets of "Type", so a caller with several rules
// joins them with commas itself.
std::string Manifest(const std::string& rules, const std::string& app = kNewApp) {
  return R"({"Update": {"NewAppID": ")" + app + R"(", "Type": [)" + rules + "]}}";
}

// Both lists are comma-separated text inside one JSON string, and nothing is escaped. Rule(3,
// "cn,us", "1,33") gives {"RemindTimes": 3, "Country": "cn,us", "RemindVersion": "1,33"}.
std::string Rule(int times, const std::string& countries, const std::string& versions) {
  return R"({"RemindTimes": )" + std::to_string(times) + R"(, "Country": ")" + countries +
         R"(", "RemindVersion": ")" + versions + R"("})";
}

/// A port that takes connections into its backlog and never answers them.
class SilentPort {
 public:
  // The port is left at zero for bind, so the system picks a free one and getsockname reads it
  // back. Nothing calls accept: the kernel completes the handshake from the backlog, the client
  // believes it is connected, and only its own time-out ends the wait.
  SilentPort() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    listen(fd_, 4);
    socklen_t length = sizeof addr;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &length);
    port_ = ntohs(addr.sin_port);
  }
  ~SilentPort() { close(fd_); }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// Holds one simulated device for a test: in-memory store, recording audio, ads and browser, and a
// local HTTP server. A test publishes a manifest with Serve, plays one start of the game with Run,
// then looks at which panel is up. The store is not cleared between Runs, which is how the showing
// count carries from one run to the next.
class UpdateNotice : public ::testing::Test {
 protected:
  void SetUp() override {
    Store::UseInMemory();
    Input::Reset();
    Audio::Begin(AudioOutput::Silent, test_support::BuiltAssets());
    Audio::UseBackend(std::make_unique<test_support::RecordingAudio>(clips));
    ads = InstallRecordingAds();
    // This is the default for every test; a case that needs another country sets it before calling
    // Run.
    services.recording->country = "us";
    Services::Install(std::make_unique<RecordingBrowser>(browser));
    SceneManager::ClearRegistry();
    game::RegisterGameScenes();
    panel_test::RegisterBootStandIn();
    // The manager hangs under the persistent scene because Run loads two scenes one after the
    // other, and a node in either of them would go with its scene.
    SceneManager::PersistentScene().root().AddChild("AdManager").AddComponent<game::AdManager>();
    // These are statics, so the manifest and flag of an earlier test in the same process would
    // otherwise still be set here.
    UpdatePanel::updatejson.clear();
    UpdatePanel::isNeedRemind = false;
    // The environment belongs to the whole process, so the variable is cleared here as well as in
    // TearDown: a value set by the calling shell must not count either.
    unsetenv(game::AndroidUtil::kInstalledAppsVariable);
  }
  void TearDown() override {
    unsetenv(game::AndroidUtil::kInstalledAppsVariable);
    game::GetUpdateJson::serverUrl.clear();
    // The server is a member and is destroyed only after TearDown, so the client stops while the
    // server it may be talking to still exists.
    HttpClient::Shutdown();
    game::AdService::Install(nullptr);
    Input::Reset();
    Audio::End();
  }

  /// One run of the game: the boot's fetch from `base` (real time, bounded by the 1 s time-out), then
  /// the alternate start screen on day `day` of January, its intro run to the start-up check.
  void Run(const std::string& base, int day) {
    // Run can be called several times in a test, and the previous fetcher sits in the persistent
    // scene, where scene loads leave it alone. It is removed first, with a frame in between,
    // before the next one is added.
    if (game::GetUpdateJson::single) Node::Destroy(&game::GetUpdateJson::single->node());
    Frames(1);
    // Without this a failed fetch could pass unnoticed, because the manifest of the run before
    // would still decide.
    UpdatePanel::updatejson.clear();
    // The address has to be in place before the component exists, since the fetch reads it when it
    // starts.
    game::GetUpdateJson::serverUrl = base;
    auto& fetch = SceneManager::PersistentScene().root().AddChild("GetUpdateJson").AddComponent<game::GetUpdateJson>();
    Frames(1);
    // This limit is real time and far above the time-out, so a fetch that never ends fails the
    // assertion below instead of hanging the test.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (fetch.isFetching() && std::chrono::steady_clock::now() < giveUp) {
      // The server answers in real time while the frames advance the game's own clock, so the loop
      // sleeps a little between ticks to let the answer arrive.
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      Frames(1);
    }
    ASSERT_FALSE(fetch.isFetching()) << "the 1 s time-out ends every fetch";
    // The date is fixed before either scene loads, so the start-up check already sees it; run 3
    // plays at 10:00 on 3 January 2027.
    WallClock::Pin(*DateTime::FromParts(2027, 1, day, 10, 0, 0));
    SceneManager::LoadScene("Loading");
    Frames(1);
    SceneManager::LoadScene("NewStart2");
    RunFor(kIntroTime);
    ASSERT_EQ(SceneManager::ActiveSceneName(), "NewStart2");
  }
  // Serve("three", ...) answers at /three/quizzaro.json but returns only the address of /three,
  // because the fetcher adds the file name itself.
  std::string Serve(const std::string& folder, int status, const std::string& body) {
    server.SetRoute("/" + folder + "/quizzaro.json", status, body);
    return server.Url("/" + folder);
  }

  // A node that does not exist counts as inactive, so a negative check holds whether the panel is
  // hidden or was never built.
  static bool Active(const std::string& path) {
    Node* node = SceneManager::FindNode(path);
    return node && node->activeInHierarchy();
  }
  static void Tap(const std::string& path) {
    Node* node = SceneManager::FindNode(path);
    ASSERT_NE(node, nullptr) << path;
    // The hit test comes first so that a button covered by another panel fails here, rather than
    // as a tap that silently does nothing.
    ASSERT_TRUE(Input::IsHittable(*node)) << path;
    Input::Tap(node->WorldBounds().Center());
    Frames(1);
  }
  static bool NoticeShown() { return Active(kNotice); }
  static bool CalendarShown() { return Active("Canvas/DailyPanel"); }
  static int Count() { return game::MPlayerPrefs::GetInt(UpdatePanel::kRemindCounts); }

  std::shared_ptr<std::vector<std::string>> clips = std::make_shared<std::vector<std::string>>();
  std::shared_ptr<AdRecording> ads;
  RecordingServices services;
  std::shared_ptr<ShellRecording> browser = std::make_shared<ShellRecording>();
  TestHttpServer server;
};

// Digits past the first decimal are cut, not rounded: 2.05 gives 20. A whole number still gets its
// tenths digit, so 12 gives 120.
TEST(VersionCode, IsTheTenthsOfTheVersionNumber) {
  struct Case {
    const char* version;
    const char* code;
  };
  for (const Case& c : {Case{"92.9", "929"}, Case{"3.3", "33"}, Case{"1.0", "10"}, Case{"12", "120"},
                        Case{"2.05", "20"}, Case{"", ""}, Case{"3.3-beta", ""}, Case{"-1", ""}}) {
    EXPECT_EQ(UpdatePanel::VersionCode(c.version), c.code) << c.version;
  }
}

// The id becomes part of the store link's query, where a character such as & or / would change the
// link itself. Length is limited too, as the 300-letter id shows.
TEST(PackageId, OnlyPlainIdsReachTheStore) {
  for (const char* good : {"app.quizzaro", "com.maker.quiz_2", "a"}) EXPECT_TRUE(game::AndroidUtil::IsPackageId(good)) << good;
  for (const std::string& bad : std::vector<std::string>{"", "../../x", "/etc/passwd", "a..b", ".a", "a.", "a b", "a&x=1", "a/b",
                                std::string(300, 'a')}) {
    EXPECT_FALSE(game::AndroidUtil::IsPackageId(bad)) << bad;
  }
}

// The count rises when the notice is shown, not when it is answered, so it equals the run number
// while the notice is still open.
TEST_F(UpdateNotice, ShowsForAListedVersionAndCountryUntilRemindCountsRunsOut) {
  const std::string base = Serve("three", 200, Manifest(Rule(3, "cn,us", "1," + Version())));
  for (int run = 1; run <= 3; ++run) {
    Run(base, run);
    ASSERT_TRUE(NoticeShown()) << "run " << run;
    EXPECT_EQ(Count(), run);
    EXPECT_TRUE(Active(std::string(kNotice) + "/UpdateAndLaterBtn/Later"));
    EXPECT_FALSE(Active(std::string(kNotice) + "/UpdateBtn"));
    EXPECT_FALSE(CalendarShown()) << "the notice comes before the daily reward";
    // Runs 1 and 2 are dismissed with Later and only run 3 presses Update, so exactly one store
    // link is expected after the loop.
    Tap(std::string(kNotice) + (run == 3 ? "/UpdateAndLaterBtn/Update" : "/UpdateAndLaterBtn/Later"));
    RunFor(1.0);
    EXPECT_FALSE(NoticeShown()) << "run " << run;
    EXPECT_TRUE(CalendarShown()) << "the daily reward follows the dismissed notice";
  }
  EXPECT_EQ(browser->opened, std::vector<std::string>{"https://play.google.com/store/apps/details?id=" +
                                                      std::string(kNewApp)});
  Run(base, 4);
  EXPECT_FALSE(NoticeShown()) << "the fourth run is past RemindTimes";
  EXPECT_TRUE(CalendarShown());
  EXPECT_EQ(Count(), 3);
}

// A RemindTimes of 100 gives the form with the single UpdateBtn, where the 3 of the test above
// gives the pair with Later.
TEST_F(UpdateNotice, BlockingFormIgnoresBackAndStaysAfterUpdate) {
  Run(Serve("blocking", 200, Manifest(Rule(100, "", Version()))), 1);
  ASSERT_TRUE(NoticeShown());
  EXPECT_TRUE(Active(std::string(kNotice) + "/UpdateBtn"));
  EXPECT_FALSE(Active(std::string(kNotice) + "/UpdateAndLaterBtn"));
  Input::PressBack();
  RunFor(1.0);
  EXPECT_TRUE(NoticeShown()) << "back does not dismiss it";
  // Later has no visible button in this form, so its handler is called directly.
  UpdatePanel::single->Close();
  RunFor(1.0);
  EXPECT_TRUE(NoticeShown()) << "nor does the later path";
  Tap(std::string(kNotice) + "/UpdateBtn");
  RunFor(1.0);
  EXPECT_TRUE(NoticeShown()) << "nor the update button";
  EXPECT_EQ(browser->opened.size(), 1u);
  EXPECT_FALSE(CalendarShown());
}

struct RuleCase {
  const char* name;
  std::string manifest;
  const char* country;
  // The value is a comma-separated list of package ids; with nullptr the variable stays unset.
  const char* installed;  // QUIZZARO_INSTALLED_APPS, or nullptr
  bool shown;
};

/// gtest names the failing case by its name instead of a byte dump.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class UpdateRules : public UpdateNotice, public ::testing::WithParamInterface<RuleCase> {};

// Country and installed apps are set before Run because the decision falls inside it. Exactly one
// of the two panels must be up afterwards, and a notice that stays hidden must not use up a
// showing.
TEST_P(UpdateRules, DecideWhetherTheNoticeShows) {
  const RuleCase& c = GetParam();
  services.recording->country = c.country;
  if (c.installed) setenv(game::AndroidUtil::kInstalledAppsVariable, c.installed, 1);
  Run(Serve("rules", 200, c.manifest), 1);
  EXPECT_EQ(NoticeShown(), c.shown);
  EXPECT_EQ(CalendarShown(), !c.shown);
  EXPECT_EQ(Count(), c.shown ? 1 : 0);
}

// In the first case "de" is not in the first rule's list, so the second rule decides. An installed
// new app suppresses the notice, yet a new id equal to the running package does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpdateRules,
    ::testing::Values(
        RuleCase{"OtherCountryFallsToTheNextRule", Manifest(Rule(5, "cn,us", Version()) + "," + Rule(2, "", Version())),
                 "de", nullptr, true},
        RuleCase{"OtherCountryOnly", Manifest(Rule(5, "cn,us", Version())), "de", nullptr, false},
        RuleCase{"UnknownCountry", Manifest(Rule(5, "us", Version())), "", nullptr, false},
        RuleCase{"OtherVersionOnly", Manifest(Rule(5, "", "1,2")), "us", nullptr, false},
        // The first matching rule decides, even when it is used up.
        RuleCase{"FirstMatchExhausted", Manifest(Rule(0, "", Version()) + "," + Rule(5, "", Version())), "us", nullptr,
                 false},
        RuleCase{"NewAppInstalled", Manifest(Rule(5, "", Version())), "us", "com.other,app.quizzaro.next", false},
        RuleCase{"OwnAppIsTheNewOne", Manifest(Rule(5, "", Version()), settings::kPackageId), "us", nullptr, true}),
    [](const ::testing::TestParamInfo<RuleCase>& p) { return std::string(p.param.name); });

struct BadServerCase {
  const char* name;
  int status;
  std::string body;
};

/// gtest names the failing case by its name instead of a byte dump.
void PrintTo(const BadServerCase& c, std::ostream* os) { *os << c.name; }

class BadServers : public UpdateNotice, public ::testing::WithParamInterface<BadServerCase> {};

TEST_P(BadServers, ShowNothingAndGoOnToTheDailyReward) {
  const BadServerCase& c = GetParam();
  Run(Serve("bad", c.status, c.body), 1);
  EXPECT_FALSE(NoticeShown());
  EXPECT_TRUE(CalendarShown());
  EXPECT_EQ(Count(), 0);
}

// The first rule would match on its own, so showing nothing with all 101 proves that an overlong
// list is refused as a whole, not shortened.
std::string ManyRules() {
  std::string rules = Rule(5, "", Version());
  for (int i = 0; i < 100; ++i) rules += "," + Rule(5, "", "1");
  return Manifest(rules);
}

// Status500 carries a valid manifest, so only the status can reject it. Truncated stops after 40
// characters, in the middle of the app id ("app.quizzaro.ne"). The last body is three bytes longer
// than kMaxBytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadServers,
    ::testing::Values(BadServerCase{"Status500", 500, Manifest(Rule(5, "", Version()))},
                      BadServerCase{"NotFound", 404, ""},
                      BadServerCase{"Garbage", 200, "}{\x01\xff not a manifest"},
                      BadServerCase{"Truncated", 200, Manifest(Rule(5, "", Version())).substr(0, 40)},
                      BadServerCase{"TypeNotAnArray", 200, R"({"Update": {"NewAppID": "x", "Type": "all"}})"},
                      BadServerCase{"TimesAsText", 200,
                                    R"({"Update": {"Type": [{"RemindTimes": "5", "RemindVersion": ")" + Version() +
                                        R"("}]}})"},
                      BadServerCase{"VersionAsNumber", 200, R"({"Update": {"Type": [{"RemindTimes": 5, "RemindVersion": 33}]}})"},
                      BadServerCase{"NegativeTimes", 200, Manifest(Rule(-1, "", Version()))},
                      BadServerCase{"TooManyRules", 200, ManyRules()},
                      BadServerCase{"BodyOverTheCap", 200, std::string(game::GetUpdateJson::kMaxBytes + 1, ' ') + "{}"}),
    [](const ::testing::TestParamInfo<BadServerCase>& p) { return std::string(p.param.name); });

TEST_F(UpdateNotice, UnreachableServersAndNoServerShowNothing) {
  // Declared outside the loop so the port stays open while its address is in use. The three bases
  // cover a connection that is never answered, one that is refused, and no server at all.
  SilentPort silent;
  for (const std::string& base : {silent.Url(), "http://127.0.0.1:" + std::to_string(TestHttpServer::ClosedPort()) + "/",
                                  std::string()}) {
    Run(base, 1);
    EXPECT_FALSE(NoticeShown()) << base;
    EXPECT_TRUE(CalendarShown()) << base;
  }
  EXPECT_EQ(Count(), 0);
}

}  // namespace
