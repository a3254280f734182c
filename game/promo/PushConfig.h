// The promotion configuration the maker's server sends: which sibling apps the strip promotes, in
// which order, and the strip's geometry. Plain records, read from untrusted text by ReadPushConfig;
// absent members keep the defaults below.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct PushItem {
  /// The promoted app's package id; also the name of its tile package on the server and in the cache.
  std::string packageName;
  /// Bytes of its tile package; a cached package of another length is downloaded again.
  float assetSize = 0.0f;
  /// Keep promoting this app when it is installed.
  bool PushMode_Install = false;
};

/// The strip's geometry in canvas units, used when the manager's size mode is Server. The defaults
/// are the geometry the strip was designed with.
struct PanelSetting {
  float PanelWidth = 1080.0f;
  float PanelHeight = 300.0f;
  float ItemWidth = 220.0f;
  float ItemHeight = 220.0f;
  float SpacingWidth = 40.0f;
  float SpaceHeight = 20.0f;
};

struct PushConfig {
  std::vector<PushItem> PushList;
  PanelSetting panelSetting;
  int minPushCount = 0;
  bool PushMode_random = false;
  bool PushMode_Install = false;

  /// A configuration is a few kilobytes; a document past this is not one.
  static constexpr size_t kMaxBytes = 64 * 1024;
  static constexpr size_t kMaxApps = 64;
  /// Largest tile package a configuration may announce (and a download may bring).
  static constexpr size_t kMaxPackageBytes = 1024 * 1024;
  /// Largest panel or cell side, in canvas units.
  static constexpr float kMaxExtent = 4096.0f;
};

/// The configuration in `text`, or nothing (logged "push config ignored: …") when it does not parse,
/// a member has the wrong type, a size or count is beyond what a real configuration holds, or a
/// package id is not a plain file name (CacheFileName).
std::optional<PushConfig> ReadPushConfig(std::string_view text);

}  // namespace game
