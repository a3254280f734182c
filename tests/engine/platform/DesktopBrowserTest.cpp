// The desktop browser hands the address to xdg-open as one argument, never through a shell; a fake
// xdg-open on PATH writes down the arguments it was given.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/DesktopBrowser.h"

namespace fs = std::filesystem;
using engine::DesktopBrowser;

namespace {

// The scheme is matched without regard to case and needs something after it. Raw control
// characters such as a newline or DEL are refused, while their percent-encoded forms in a mail
// body pass. "-h" has no scheme and could be read as an option by the opener.
TEST(DesktopBrowser, PassesOnlyWebAndMailAddresses) {
  const struct {
    const char* url;
    bool openable;
  } cases[] = {{"https://example.org/privacy", true},
               {"HTTP://example.org", true},
               {"mailto:help@example.org?subject=Hi&body=x%0d%0ay", true},
               {"https://", false},
               {"file:///etc/passwd", false},
               {"javascript:alert(1)", false},
               {"-h", false},
               {"", false},
               {"https://example.org/\nsecond line", false},
               {"https://example.org/\x7f", false}};
  for (const auto& c : cases) EXPECT_EQ(DesktopBrowser::IsOpenable(c.url), c.openable) << c.url;
}

class FakeOpenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's folder;
    // leftovers under the same id are cleared first.
    dir = fs::temp_directory_path() / ("browser-test-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "bin");
    out = dir / "args.txt";
    const fs::path script = dir / "bin" / "xdg-open";
    // The stream is a temporary, so the script is flushed and closed by the end of this statement.
    // The script writes to a .tmp file and renames it last, so once args.txt exists it is
    // complete.
    std::ofstream(script) << "#!/bin/sh\n"
                             "printf '%s\\n' \"$#\" > \"$FAKE_OPEN_OUT.tmp\"\n"
                             "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$FAKE_OPEN_OUT.tmp\"; done\n"
                             "mv \"$FAKE_OPEN_OUT.tmp\" \"$FAKE_OPEN_OUT\"\n";
    fs::permissions(script, fs::perms::owner_all);
    const char* path = std::getenv("PATH");
    // Copied, because the pointer from getenv may no longer be valid after setenv.
    oldPath = path ? path : "";
    // The system folders stay on PATH because the script itself needs mv.
    setenv("PATH", ((dir / "bin").string() + ":/usr/bin:/bin").c_str(), 1);
    setenv("FAKE_OPEN_OUT", out.c_str(), 1);
  }
  void TearDown() override {
    setenv("PATH", oldPath.c_str(), 1);
    unsetenv("FAKE_OPEN_OUT");
    fs::remove_all(dir);
  }
  /// The argument count and the arguments the fake was started with, once it has written them
  /// (waiting at most ten seconds for the child).
  std::vector<std::string> Arguments() const {
    // If the file doesn't appear in time, the stream below fails to open and the result is empty,
    // which the callers' size check catches.
    for (int i = 0; i < 1000 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::vector<std::string> lines;
    std::ifstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  fs::path dir;
  fs::path out;
  std::string oldPath;
};

TEST_F(FakeOpenerTest, TheAddressArrivesAsOneUninterpretedArgument) {
  const fs::path marker = dir / "touched";
  // Spaces, command substitution, backticks, a semicolon, a pipe and a redirect: a shell would
  // split this address or create the marker file or z.
  const std::string url = "https://example.org/a b?x=1&y=$(touch " + marker.string() + ")`touch " + marker.string() +
                          "`;touch " + marker.string() + " | cat > " + (dir / "z").string();
  DesktopBrowser browser;
  ASSERT_TRUE(browser.Launch(url));
  const std::vector<std::string> args = Arguments();
  // Two lines are the count and one argument; an address split at its space would give more.
  ASSERT_EQ(args.size(), 2u);
  EXPECT_EQ(args[0], "1");
  EXPECT_EQ(args[1], url);
  EXPECT_FALSE(fs::exists(marker));
  EXPECT_FALSE(fs::exists(dir / "z"));
}

TEST_F(FakeOpenerTest, AMailAddressIsPassedOnAsItIs) {
  // The space and the percent escapes must arrive unchanged, neither encoded again nor decoded.
  const std::string url = "mailto:help@example.org?subject=Quizzaro Contact&body=%0d%0aLevel:7%0d%0a";
  DesktopBrowser browser;
  ASSERT_TRUE(browser.Launch(url));
  const std::vector<std::string> args = Arguments();
  ASSERT_EQ(args.size(), 2u);
  EXPECT_EQ(args[1], url);
}

TEST_F(FakeOpenerTest, OtherSchemesAreNotPassedOn) {
  DesktopBrowser browser;
  EXPECT_FALSE(browser.Launch("file:///etc/passwd"));
  EXPECT_FALSE(browser.Launch("--help"));
}

TEST_F(FakeOpenerTest, AMissingOpenerIsReportedNotFatal) {
  // This folder is never created, so no xdg-open can be found; TearDown puts the old PATH back.
  setenv("PATH", (dir / "empty").c_str(), 1);
  DesktopBrowser browser;
  EXPECT_FALSE(browser.Launch("https://example.org"));
}

}  // namespace
