// A writer killed with SIGKILL at random moments: every reopen finds the state after some complete batch,
// never older than what the child last reported as flushed, never older than the previous reopen.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "StoreTestSupport.h"
#include "engine/scene/Engine.h"

using namespace engine;
using store_test::StoreFolder;

namespace {

constexpr int kBatchKeys = 10;
constexpr int kKills = 32;
constexpr int kFlushEvery = 8;

std::string BatchKey(int i) { return "b" + std::to_string(i); }

/// A string whose length and letter follow the batch number, so it spans pages and can be checked.
std::string BatchText(int32_t batch) {
  return std::string(3000 + static_cast<size_t>(batch % 1000), static_cast<char>('a' + batch % 26));
}

/// The child: writes batches forever, handing them over at frame ends and reporting flushed ones.
[[noreturn]] void WriteUntilKilled(const std::string& dir, int reportFd) {
  Store& store = Store::Open(dir);
  if (store.path().empty()) _exit(2);
  int32_t batch = store.GetInt("counter");
  for (;;) {
    ++batch;
    store.SetInt("counter", batch);
    for (int i = 0; i < kBatchKeys; ++i) store.SetInt(BatchKey(i), batch);
    store.SetString("text", BatchText(batch));
    if (batch % kFlushEvery == 0) {
      if (!store.Flush()) _exit(3);
      if (write(reportFd, &batch, sizeof batch) != sizeof batch) _exit(4);
    } else {
      Engine::Tick(Store::kHandOverInterval);
    }
  }
}

/// Reads reports until the child's end of the pipe closes; returns the last one (0 when none).
int32_t LastReport(int fd) {
  int32_t last = 0;
  int32_t value;
  while (read(fd, &value, sizeof value) == sizeof value) last = value;
  return last;
}

using StoreCrashTest = StoreFolder;

TEST_F(StoreCrashTest, AKilledWriterLeavesAPrefixOfCompleteBatches) {
  Store::Close();  // no writer thread in this process while forking
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> delayMicros(0, 25000);
  int32_t previous = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      WriteUntilKilled(dir, fds[1]);
    }
    close(fds[1]);
    // Let it get going (first flushed batch), then kill it at a random moment.
    int32_t first = 0;
    ASSERT_EQ(read(fds[0], &first, sizeof first), static_cast<ssize_t>(sizeof first)) << "the child died early";
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
    const int32_t flushed = std::max(first, LastReport(fds[0]));
    close(fds[0]);

    Store& store = Store::Open(dir);
    const int32_t counter = store.GetInt("counter");
    for (int i = 0; i < kBatchKeys; ++i) ASSERT_EQ(store.GetInt(BatchKey(i), -1), counter) << BatchKey(i);
    ASSERT_EQ(store.GetString("text"), BatchText(counter));
    ASSERT_GE(counter, flushed);
    ASSERT_GE(counter, previous);
    previous = counter;
    Store::Close();
  }
  EXPECT_FALSE(std::filesystem::exists(file + ".corrupt-1"));
  EXPECT_GT(previous, kKills * kFlushEvery);
}

}  // namespace
