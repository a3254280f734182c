// The outbox in segments: appends roll over to new segments, the oldest are dropped past the cap with
// their events counted, batches come in order across segments and leave by a cursor that survives a
// restart, and a single file left by an earlier version is taken over without being read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/EventOutbox.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using engine::EventOutbox;

namespace {

// About 60 bytes a line: a segment of 300 bytes holds five.
constexpr EventOutbox::Limits kSmall{300, 900};

std::string Line(int n) { return nlohmann::json{{"n", n}, {"padding", std::string(40, 'p')}}.dump(); }

std::vector<std::string> Lines(int from, int to) {
  std::vector<std::string> lines;
  for (int n = from; n < to; ++n) lines.push_back(Line(n));
  return lines;
}

size_t Files(const fs::path& dir) {
  size_t count = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir)) ++count;
  return count;
}

class EventOutboxSegmentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = test_support::MakeTempFolder("quizzaro-outbox-segments");
    file = dir / "outbox.jsonl";
  }
  void TearDown() override { fs::remove_all(dir); }
  static void AppendAll(EventOutbox& outbox, int from, int to) {
    for (int n = from; n < to; ++n) ASSERT_TRUE(outbox.Append(nlohmann::json::parse(Line(n))));
  }
  fs::path dir;
  fs::path file;
};

TEST_F(EventOutboxSegmentsTest, PastTheCapTheOldestSegmentsGoAndTheirEventsAreCounted) {
  engine::LogCapture log;
  auto outbox = std::make_unique<EventOutbox>(file, kSmall);
  AppendAll(*outbox, 0, 60);
  const std::vector<std::string> kept = outbox->Lines();
  ASSERT_FALSE(kept.empty());
  EXPECT_LE(outbox->bytes(), kSmall.maxBytes + kSmall.segmentBytes);
  // What is left is the newest events, without a gap.
  const int first = nlohmann::json::parse(kept.front()).at("n");
  EXPECT_EQ(kept, Lines(first, 60));
  outbox.reset();  // waits for the segments being dropped
  size_t dropped = 0;
  for (const std::string& line : log.Lines()) {
    const auto at = line.find("dropped the oldest ");
    if (at != std::string::npos) dropped += std::stoul(line.substr(at + 19));
  }
  EXPECT_EQ(dropped, static_cast<size_t>(first));
}

TEST_F(EventOutboxSegmentsTest, BatchesComeInOrderAcrossSegmentsAndSentSegmentsAreDeleted) {
  EventOutbox outbox(file, {300, 1u << 20});
  AppendAll(outbox, 0, 23);
  std::vector<std::string> sent;
  for (EventOutbox::Batch batch = outbox.ReadBatch(4); !batch.lines.empty(); batch = outbox.ReadBatch(4)) {
    EXPECT_LE(batch.lines.size(), 4u);
    sent.insert(sent.end(), batch.lines.begin(), batch.lines.end());
    ASSERT_TRUE(outbox.Consume(batch));
  }
  EXPECT_EQ(sent, Lines(0, 23));
  EXPECT_TRUE(outbox.Lines().empty());
  EXPECT_EQ(outbox.bytes(), 0u);
  EXPECT_LE(Files(dir), 2u);  // the (empty) file and its cursor
}

TEST_F(EventOutboxSegmentsTest, TheCursorSurvivesARestart) {
  {
    EventOutbox outbox(file, kSmall);
    AppendAll(outbox, 0, 12);
    ASSERT_TRUE(outbox.RemoveFirst(7));
  }
  EventOutbox again(file, kSmall);
  EXPECT_EQ(again.Lines(), Lines(7, 12));
  AppendAll(again, 12, 14);
  EXPECT_EQ(again.Lines(), Lines(7, 14));
}

TEST_F(EventOutboxSegmentsTest, AFileOfAnEarlierVersionIsTakenOverWhole) {
  {
    std::ofstream out(file);
    for (const std::string& line : Lines(0, 40)) out << line << '\n';
  }
  EventOutbox outbox(file, {300, 1u << 20});
  AppendAll(outbox, 40, 42);
  EXPECT_EQ(outbox.Lines(), Lines(0, 42));
  EXPECT_EQ(outbox.ReadBatch(100).lines, Lines(0, 40));  // one segment per batch
}

TEST_F(EventOutboxSegmentsTest, ABatchWhoseSegmentWasDroppedMeanwhileChangesNothing) {
  EventOutbox outbox(file, kSmall);
  AppendAll(outbox, 0, 6);
  const EventOutbox::Batch inFlight = outbox.ReadBatch(3);
  AppendAll(outbox, 6, 60);  // the batch's segment goes under the cap
  const std::vector<std::string> before = outbox.Lines();
  EXPECT_TRUE(outbox.Consume(inFlight));
  EXPECT_EQ(outbox.Lines(), before);
}

}  // namespace
