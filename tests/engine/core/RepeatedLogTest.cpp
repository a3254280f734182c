/*
 * Checks how a run of equal failures is thinned out in the log, comparing the captured lines and
 * the returned counts with exact expectations.
 */
#include "engine/core/RepeatedLog.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

using namespace engine;

namespace {

TEST(RepeatedLogTest, ARepeatingFailureLogsAHandfulOfLinesWithItsCount) {
  LogCapture log;
  RepeatedLog repeated;
  for (int i = 0; i < 1500; ++i) repeated.Failed("disk full");
  // Lines come at failures 1, 10, 100 and 1000; the other 1496 add none.
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"disk full", "disk full (10 times so far)",
                                                   "disk full (100 times so far)", "disk full (1000 times so far)"}));
  log.Clear();
  EXPECT_EQ(repeated.Succeeded("written again"), 1500u);
  EXPECT_EQ(log.Lines(), std::vector<std::string>{"written again after 1500 failures"});

  // After a success, or with another message, a failure is news again.
  log.Clear();
  repeated.Failed("disk full");
  repeated.Failed("disk full");
  repeated.Failed("locked");
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"disk full", "locked"}));
  // 1, not 3: the new message started its own count, dropping the two "disk full" failures before
  // it.
  EXPECT_EQ(repeated.failures(), 1u);
}

TEST(RepeatedLogTest, ASuccessWithoutFailuresSaysNothing) {
  LogCapture log;
  RepeatedLog repeated;
  EXPECT_EQ(repeated.Succeeded("written again"), 0u);
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
