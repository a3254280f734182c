// The three folders the game reads and writes: the packaged resources (the assets folder), the
// packaged read-only files inside it, and the persistent data folder. Main thread only.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

class Paths {
 public:
  /// The packaged resources: set here (or by `--assets DIR`), else "<executable dir>/assets".
  static void SetAssetsDir(std::filesystem::path dir);
  /// Resolved once (until set again or Reset).
  static const std::filesystem::path& AssetsDir();
  /// Packaged files read by path rather than by resource name: "<assets>/StreamingAssets".
  static std::filesystem::path ReadOnlyFilesDir();

  /// The persistent data folder: set here (or by `--data-dir DIR`), else DefaultDataDir().
  /// Created on every call when missing, so callers can write into it straight away.
  static void SetDataDir(std::filesystem::path dir);
  static std::filesystem::path DataDir();
  /// "$XDG_DATA_HOME/quizzaro" when that is an absolute path, else "$HOME/.local/share/quizzaro".
  static std::filesystem::path DefaultDataDir();

  static std::filesystem::path ExecutableDir();

  /// Takes `--assets DIR` and `--data-dir DIR` from a command line and ignores everything else.
  static void ApplyCommandLine(int argc, const char* const* argv);

  /// `base` / `relative` when `relative` is a plain relative path ("a/b.webp"), or nothing when
  /// it could leave `base`: absolute, "..", ".", empty parts, backslashes or NUL. Use it for every
  /// name that comes from content, a server or the player.
  static std::optional<std::filesystem::path> Inside(const std::filesystem::path& base, std::string_view relative);

  /// Forgets the folders set, back to the defaults.
  static void Reset();
};

}  // namespace engine
