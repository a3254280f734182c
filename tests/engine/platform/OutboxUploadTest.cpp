/*
 * Tests the path of an event from a log call through the outbox file to an HTTP upload, with a
 * local server that records what arrives. Events are written to the outbox first and leave it
 * after an accepted upload, so the tests compare the number still waiting with the bodies the
 * server received. Uploading needs Start and then engine frames, which the tests run in a bounded
 * loop. Failure, restart and a torn file are covered as well as the normal case.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/DesktopAnalyticsService.h"
#include "engine/platform/DesktopAttributionService.h"
#include "engine/platform/EventOutbox.h"
#include "engine/scene/Engine.h"
#include "tests/engine/platform/RecordingHttpServer.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using engine::DesktopAnalyticsService;

namespace {

// Runs frames (half a second of game time each) until `done` holds; bounded, so a fault fails
// instead of hanging.
bool RunFramesUntil(const std::function<bool()>& done) {
  // 800 frames with a 5 ms pause come to at least 4 s of real time and 400 s of game time.
  for (int frame = 0; frame < 800; ++frame) {
    if (done()) return true;
    engine::Engine::Tick(0.5f);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // The last frame may be the one that fulfils the condition, so it is checked once more.
  return done();
}

// The event names of every uploaded body, in upload order.
std::vector<std::string> UploadedNames(const RecordingHttpServer& server) {
  std::vector<std::string> names;
  for (const std::string& body : server.Bodies()) {
    const nlohmann::json json = nlohmann::json::parse(body);
    // at() and parse throw on a malformed body, which fails the calling test.
    for (const auto& event : json.at("events")) names.push_back(event.at("event"));
  }
  return names;
}

// Each test gets its own folder, and the outbox file lives in it.
class OutboxUploadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = test_support::MakeTempFolder("quizzaro-outbox");
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Calling this twice in one test opens the same outbox again, which is how a restart of the app
  // is played out.
  std::unique_ptr<DesktopAnalyticsService> Analytics(const std::string& endpoint, size_t batchSize = 100) {
    engine::OutboxUploader::Policy policy;
    policy.batchSize = batchSize;
    return std::make_unique<DesktopAnalyticsService>(dir_, endpoint, policy);
  }
  static size_t Waiting(DesktopAnalyticsService& s) { return s.channel().outbox().Count(); }

  fs::path dir_;
};

TEST_F(OutboxUploadTest, EventsAreUploadedWithTheKeyAndLeaveTheOutbox) {
  RecordingHttpServer server;
  auto service = Analytics(server.Url("/events"));
  service->Start("KEY0123456789ABCDEFG", {});
  service->LogEvent("FullAdsShow");
  service->LogEvent("Rate", {{"point", "5"}});
  // Waits for the uploader to be idle as well as for an empty outbox, so no request is still open
  // when the bodies are read.
  ASSERT_TRUE(RunFramesUntil([&] { return Waiting(*service) == 0 && !service->channel().uploader()->uploading(); }));

  std::vector<nlohmann::json> events;
  // Collected over all bodies, because the two events may go out in one upload or in two.
  for (const std::string& body : server.Bodies()) {
    const auto json = nlohmann::json::parse(body);
    EXPECT_EQ(json.at("apiKey"), "KEY0123456789ABCDEFG");
    for (const auto& e : json.at("events")) events.push_back(e);
  }
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].at("event"), "FullAdsShow");
  EXPECT_TRUE(events[0].at("parameters").empty());
  EXPECT_EQ(events[1].at("parameters"), (nlohmann::json{{"point", "5"}}));
  EXPECT_TRUE(events[1].contains("time"));
}

TEST_F(OutboxUploadTest, LargeOutboxesGoOutInBatchesInOrder) {
  RecordingHttpServer server;
  auto service = Analytics(server.Url("/events"), 2);
  // Logged before Start, so all five are waiting when uploading begins: batches of 2, 2 and 1 make
  // the three bodies expected below.
  for (const char* name : {"a", "b", "c", "d", "e"}) service->LogEvent(name);
  service->Start("key", {});
  ASSERT_TRUE(RunFramesUntil([&] { return Waiting(*service) == 0; }));
  EXPECT_EQ(server.Bodies().size(), 3u);
  EXPECT_EQ(UploadedNames(server), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
}

TEST_F(OutboxUploadTest, WithTheServerDownEveryEventWaitsUntilItIsBack) {
  int port = 0;
  { port = RecordingHttpServer().port(); }  // a port with nothing listening any more
  auto service = Analytics("http://127.0.0.1:" + std::to_string(port) + "/events");
  service->Start("key", {});
  service->LogEvent("a");
  service->LogEvent("b");
  // Reaching the retry wait proves that an attempt has failed; the event logged after it must join
  // the others in the outbox.
  ASSERT_TRUE(RunFramesUntil([&] { return service->channel().uploader()->waitingToRetry(); }));
  service->LogEvent("c");
  EXPECT_EQ(Waiting(*service), 3u);

  // Takes over the same port, so the service's unchanged address now gets an answer.
  RecordingHttpServer back(port);
  ASSERT_TRUE(RunFramesUntil([&] { return Waiting(*service) == 0; }));
  EXPECT_EQ(UploadedNames(back), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(OutboxUploadTest, ARejectedBatchIsKeptAndSentAgain) {
  RecordingHttpServer server(0, 503);
  auto service = Analytics(server.Url("/events"));
  service->Start("key", {});
  service->LogEvent("a");
  ASSERT_TRUE(RunFramesUntil([&] { return server.Bodies().size() == 1 && service->channel().uploader()->waitingToRetry(); }));
  EXPECT_EQ(Waiting(*service), 1u);
  server.SetStatus(200);
  ASSERT_TRUE(RunFramesUntil([&] { return Waiting(*service) == 0; }));
  // The server records a body whatever status it returns, so the rejected upload and the repeat
  // both show up.
  EXPECT_EQ(UploadedNames(server), (std::vector<std::string>{"a", "a"}));
}

TEST_F(OutboxUploadTest, EventsOfAnEarlierRunGoOutAtStart) {
  RecordingHttpServer server;
  // The temporary service is destroyed at the end of this statement; what remains is the line in
  // the outbox file.
  Analytics(server.Url("/events"))->LogEvent("before");  // recorded, never started: the app closed
  auto service = Analytics(server.Url("/events"));
  EXPECT_EQ(Waiting(*service), 1u);
  service->Start("key", {});
  ASSERT_TRUE(RunFramesUntil([&] { return Waiting(*service) == 0; }));
  EXPECT_EQ(UploadedNames(server), std::vector<std::string>{"before"});
}

TEST_F(OutboxUploadTest, WithoutAnEndpointEventsStayLocal) {
  auto service = Analytics("");
  service->Start("key", {});
  service->LogEvent("a");
  // Without an uploader nothing empties the outbox, so the event must still be there.
  EXPECT_EQ(service->channel().uploader(), nullptr);
  EXPECT_EQ(Waiting(*service), 1u);
}

TEST_F(OutboxUploadTest, TheKeyIsNeverLogged) {
  // Status 500 takes the upload through its failure path, so messages logged there are checked
  // too.
  RecordingHttpServer server(0, 500);
  // Created before the service, so that messages from its construction and start are captured.
  engine::LogCapture log;
  auto service = Analytics(server.Url("/events"));
  engine::AnalyticsService::StartOptions options;
  options.verboseLogging = true;
  service->Start("SECRETKEY12345678901", options);
  service->LogEvent("a", {{"k", "v"}});
  ASSERT_TRUE(RunFramesUntil([&] { return service->channel().uploader()->waitingToRetry(); }));
  // Shows that the capture works; without this, the missing key below would prove nothing.
  EXPECT_TRUE(log.Contains("Analytics: a"));
  EXPECT_FALSE(log.Contains("SECRETKEY12345678901"));
}

TEST_F(OutboxUploadTest, AttributionTokensGoOutWithTheAppToken) {
  RecordingHttpServer server;
  engine::DesktopAttributionService service(dir_, server.Url("/attribution"));
  service.Start("apptoken");
  service.TrackEvent("lvl015");
  ASSERT_TRUE(RunFramesUntil([&] { return service.channel().outbox().Count() == 0; }));
  // A single body carries both the app token and the event.
  ASSERT_EQ(server.Bodies().size(), 1u);
  const auto body = nlohmann::json::parse(server.Bodies()[0]);
  EXPECT_EQ(body.at("appToken"), "apptoken");
  EXPECT_EQ(body.at("events").at(0).at("event"), "lvl015");
}

TEST_F(OutboxUploadTest, ALineTornByACrashIsDroppedAndDoesNotSpoilTheNext) {
  fs::create_directories(dir_);
  const fs::path file = dir_ / DesktopAnalyticsService::kOutboxFile;
  // The second line breaks off inside its JSON and has no newline, as after a crash during a
  // write.
  std::ofstream(file) << R"({"event":"a","parameters":{},"time":"t"})" << "\n" << R"({"event":"b","para)";
  RecordingHttpServer server;
  auto service = Analytics(server.Url("/events"));
  service->LogEvent("c");
  // Three lines: "a", the torn one and "c". If "c" had been appended straight to the torn text,
  // there would be two and "c" would be lost.
  EXPECT_EQ(Waiting(*service), 3u);
  service->Start("key", {});
  ASSERT_TRUE(RunFramesUntil([&] { return Waiting(*service) == 0; }));
  // The torn line has left the outbox without being uploaded.
  EXPECT_EQ(UploadedNames(server), (std::vector<std::string>{"a", "c"}));
}

TEST(EventOutboxTest, RemovingThePrefixKeepsLaterLines) {
  const fs::path dir = test_support::MakeTempFolder("quizzaro-outbox-prefix");
  const fs::path file = dir / "outbox.jsonl";
  engine::EventOutbox outbox(file);
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(outbox.Append({{"n", i}}));
  // Removes n = 0, 1 and 2; n = 3 stays, and the later append must land after it.
  ASSERT_TRUE(outbox.RemoveFirst(3));
  ASSERT_TRUE(outbox.Append({{"n", 4}}));
  EXPECT_EQ(outbox.Lines(), (std::vector<std::string>{R"({"n":3})", R"({"n":4})"}));
  // No temporary file may be left beside the outbox.
  EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
  fs::remove_all(dir);
}

}  // namespace
