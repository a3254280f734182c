// The command line of the quizzaro program.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

enum class RunMode { Window, Offscreen, Headless };

struct Options {
  RunMode mode = RunMode::Window;
  /// --offscreen --gl: SDL's GL renderer over EGL instead of its software renderer.
  bool offscreenGl = false;
  int width = 1080;
  int height = 1920;
  std::string dataDir;  // empty: the platform default
  std::string assetsDir;  // empty: next to the executable
  std::optional<uint64_t> seed;
  std::optional<std::string> now;  // "yyyy/MM/dd HH:mm:ss"
  std::string script;
  /// "house" or "none": what fills the ads (the build's setting unless given).
  std::string ads;
  /// The server base address of the update manifest (the build's setting unless given).
  std::optional<std::string> updateUrl;
  std::optional<std::string> promoUrl;
  bool help = false;
  bool version = false;
};

struct ParseResult {
  Options options;
  /// Non-empty on a usage error.
  std::string error;
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
/// The --help text: options and every script command.
const char* UsageText();

}  // namespace app
