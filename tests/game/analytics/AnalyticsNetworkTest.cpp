/*
 * Drives the network report through a real local HTTP server and recorded analytics. The fixture
 * points the static probe URL at that server, and CheckNetWork then reports the device's
 * connection state and later, when the probe is answered, whether the network is usable. The
 * answer arrives over real time, so the tests alternate engine frames with short sleeps until the
 * events they wait for are there. What a start reports also depends on the store: the open
 * counter, the last state and the start version carry over from one Start to the next within a
 * test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "BuildSettings.h"
#include "engine/net/HttpRequest.h"
#include "engine/scene/Engine.h"
#include "engine/store/Store.h"
#include "game/analytics/AnalyticsNetwork.h"
#include "game/state/MPlayerPrefs.h"
#include "tests/engine/platform/RecordingHttpServer.h"
#include "tests/game/analytics/RecordingServices.h"

using game::AnalyticsNetwork;
using game::MPlayerPrefs;

namespace {

class AnalyticsNetworkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Begins with no stored keys, so a test that sets nothing runs as a new player on the first
    // start.
    engine::Store::UseInMemory();
    AnalyticsNetwork::probeUrl = server.Url("/");
  }
  // The probe URL is static and outlives the fixture, while the server's port does not, so the
  // default goes back in.
  void TearDown() override { AnalyticsNetwork::probeUrl = AnalyticsNetwork::DefaultProbeUrl(); }

  // One app start; returns once the reachability probe has reported too.
  void Start() {
    // The server keeps the requests of earlier starts, so only a count above this one proves that
    // the new probe arrived.
    const size_t before = server.Bodies().size();
    AnalyticsNetwork::CheckNetWork();
    RunFramesUntil([&] { return server.Bodies().size() > before && services.events().back().name == "NetworkUseable"; });
  }

  static void RunFramesUntil(const std::function<bool()>& done) {
    // Gives up after 2000 frames, at least 4 s of real time, without failing by itself; the
    // expectations after it then show what is missing.
    for (int frame = 0; frame < 2000 && !done(); ++frame) {
      engine::Engine::Tick(0.016f);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  RecordingHttpServer server;
  RecordingServices services;
};

TEST_F(AnalyticsNetworkTest, FirstStartOfANewPlayerReportsFirstOpenAndCountsTheStart) {
  services.recording->connected = false;
  Start();
  EXPECT_EQ(services.events(), (std::vector<RecordedEvent>{
                                   {"NetworkConnect", {{"state", "off"}}},
                                   {"NetworkConnectFirstOpen", {{"state", "off"}}},
                                   {"NewUserNetworkConnect", {{"state", "off"}}},
                                   {"NewUserNetworkConnectFirstOpen", {{"state", "off"}}},
                                   {"NetworkUseable", {{"state", "on"}}},
                               }));
  // One start leaves 2 in the counter, and the next start is then reported as the second open.
  EXPECT_EQ(MPlayerPrefs::GetInt(AnalyticsNetwork::kCountOpenGame), 2);
  EXPECT_EQ(MPlayerPrefs::GetString(AnalyticsNetwork::kLastStateOfNetworkConnect), "off");
}

TEST_F(AnalyticsNetworkTest, ANewPlayersChangeOfStateIsReported) {
  services.recording->connected = false;
  Start();
  services.recording->connected = true;
  // Dropping the first start's events leaves the list below with the second start alone, while the
  // stored "off" remains and yields off2on.
  services.events().clear();
  Start();
  EXPECT_EQ(services.events(), (std::vector<RecordedEvent>{
                                   {"NetworkConnect", {{"state", "on"}}},
                                   {"NetworkConnectSecondOpen", {{"state", "on"}}},
                                   {"NewUserNetworkConnect", {{"state", "on"}}},
                                   {"NewUserNetworkConnectSecondOpen", {{"state", "on"}}},
                                   {"NewUserNetworkConnectChange", {{"change", "off2on"}}},
                                   {"NetworkUseable", {{"state", "on"}}},
                               }));
}

TEST_F(AnalyticsNetworkTest, LaterStartsOfAnOldPlayerUseTheOtherOpenVariant) {
  MPlayerPrefs::SetString("StartVersion", "0.1");
  MPlayerPrefs::SetInt(AnalyticsNetwork::kCountOpenGame, 4);
  Start();
  EXPECT_EQ(services.events(), (std::vector<RecordedEvent>{{"NetworkConnect", {{"state", "on"}}},
                                                           {"NetworkConnectOtherOpen", {{"state", "on"}}},
                                                           {"NetworkUseable", {{"state", "on"}}}}));
}

TEST_F(AnalyticsNetworkTest, AProbeThatGetsNoAnswerReportsOff) {
  int closedPort = 0;
  { closedPort = RecordingHttpServer().port(); }
  auto request = AnalyticsNetwork::CheckNetworkUseable("http://127.0.0.1:" + std::to_string(closedPort) + "/");
  // The request being done is not enough, since the test also needs the event that its outcome
  // leads to.
  RunFramesUntil([&] { return request->isDone() && !services.events().empty(); });
  EXPECT_EQ(services.events(), (std::vector<RecordedEvent>{{"NetworkUseable", {{"state", "off"}}}}));
}

}  // namespace
