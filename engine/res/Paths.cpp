/*
 * Decides where resources and player data live and checks relative names against a base folder.
 * Folders set by code or command line are kept in one shared state and win over the defaults. The
 * command line must be applied before paths are handed out, since paths already built do not
 * follow a later change.
 */
#include "engine/res/Paths.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// An empty optional means no folder was chosen; for assets it is also filled with the default on
// first use.
struct PathState {
  std::optional<fs::path> assets;
  std::optional<fs::path> data;
};

PathState& State() {
  static PathState state;
  return state;
}

// Unset and empty variables look the same to callers. The view points into the environment, so use
// it before anything changes that variable.
std::string_view Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string_view(value) : std::string_view();
}

bool IsPlainPart(std::string_view part) { return !part.empty() && part != "." && part != ".."; }

}  // namespace

void Paths::SetAssetsDir(fs::path dir) { State().assets = std::move(dir); }

// The reference is to the stored path: a later SetAssetsDir shows through it, and it must not be
// used after Reset.
const fs::path& Paths::AssetsDir() {
  // Resolved once: every resource path starts here, and the executable's folder costs a readlink.
  auto& assets = State().assets;
  if (!assets) assets = ExecutableDir() / "assets";
  return *assets;
}

fs::path Paths::ReadOnlyFilesDir() { return AssetsDir() / "StreamingAssets"; }

void Paths::SetDataDir(fs::path dir) { State().data = std::move(dir); }

fs::path Paths::DataDir() {
  const fs::path dir = State().data.value_or(DefaultDataDir());
  std::error_code ec;
  fs::create_directories(dir, ec);
  // The path is returned even when the folder could not be made, so a caller's write can still
  // fail.
  if (ec) Log::Error("Paths: cannot create the data folder " + dir.string() + ": " + ec.message());
  return dir;
}

fs::path Paths::DefaultDataDir() {
  // Relative XDG paths are to be ignored, as the base directory rules say.
  if (const auto xdg = Env("XDG_DATA_HOME"); !xdg.empty() && fs::path(xdg).is_absolute()) {
    return fs::path(xdg) / "quizzaro";
  }
  if (const auto home = Env("HOME"); !home.empty()) return fs::path(home) / ".local" / "share" / "quizzaro";
  Log::Warning("Paths: neither XDG_DATA_HOME nor HOME is set; keeping data in the working folder");
  return fs::current_path() / "quizzaro-data";
}

// On Linux this link names the running binary; where it cannot be read, the working folder stands
// in.
fs::path Paths::ExecutableDir() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path() : exe.parent_path();
}

void Paths::ApplyCommandLine(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if (flag != "--assets" && flag != "--data-dir") continue;
    if (i + 1 >= argc) {
      Log::Error("Paths: " + std::string(flag) + " needs a folder");
      break;
    }
    // The next argument is taken as the folder whatever it looks like, and is not examined as a
    // flag. When a flag is repeated, the last one wins.
    const char* dir = argv[++i];
    if (flag == "--assets") {
      SetAssetsDir(dir);
    } else {
      SetDataDir(dir);
    }
  }
}

// Walks the name part by part without touching the disk. "a/b.webp" yields "a", then "b.webp", and
// returns base/a/b.webp; "a//b", "a/" and an empty name each contain an empty part and are
// refused.
std::optional<fs::path> Paths::Inside(const fs::path& base, std::string_view relative) {
  if (relative.find('\\') != std::string_view::npos || relative.find('\0') != std::string_view::npos) {
    return std::nullopt;
  }
  fs::path out = base;
  size_t begin = 0;
  while (true) {
    const size_t end = relative.find('/', begin);
    const std::string_view part = relative.substr(begin, end == std::string_view::npos ? end : end - begin);
    if (!IsPlainPart(part)) return std::nullopt;  // also catches a leading "/" (absolute)
    // Appending an absolute path would replace the base, so the part must be checked before this
    // line.
    out /= fs::path(part);
    if (end == std::string_view::npos) return out;
    begin = end + 1;
  }
}

void Paths::Reset() { State() = {}; }

}  // namespace engine
