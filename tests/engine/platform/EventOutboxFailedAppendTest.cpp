// An append that fails part-way (here: the file-size limit, as a full disk would) leaves part of its
// line in the file; the next event must still get a line of its own.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/EventOutbox.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

TEST(EventOutboxFailedAppendTest, TheEventAfterAFailedAppendIsKept) {
  const fs::path dir = test_support::MakeTempFolder("quizzaro-outbox-failed-append");
  const fs::path file = dir / "outbox.jsonl";
  engine::EventOutbox outbox(file);
  ASSERT_TRUE(outbox.Append({{"n", 1}}));

  // Writes past the limit fail with EFBIG instead of raising SIGXFSZ.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit previous{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
  rlimit limited = previous;
  limited.rlim_cur = static_cast<rlim_t>(fs::file_size(file) + 10);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  const bool appended = outbox.Append({{"n", 2}, {"padding", std::string(100, 'x')}});
  setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, previousHandler);
  ASSERT_FALSE(appended);

  ASSERT_TRUE(outbox.Append({{"n", 3}}));
  const auto lines = outbox.Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), R"({"n":1})");
  EXPECT_EQ(lines.back(), R"({"n":3})");
  fs::remove_all(dir);
}

}  // namespace
