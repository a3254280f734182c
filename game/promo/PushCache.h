// The promotion's files in the persistent data folder: the last configuration received ("PushConfig")
// and one tile package per app in "PushAsset/", named by its package id through CacheFileName. Every
// operation runs on a worker thread, so the frame that starts one never waits for the disk; the
// caller's sequence awaits the returned future.
#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/DecodedPicture.h"

namespace game {

class PushCache {
 public:
  static constexpr const char* kConfigFile = "PushConfig";
  static constexpr const char* kAssetFolder = "PushAsset";

  /// The cache inside `dataDir` (the persistent data folder).
  explicit PushCache(std::filesystem::path dataDir);

  /// The package file of `packageId`, or nothing when the id is not a plain file name.
  std::optional<std::filesystem::path> PackagePath(const std::string& packageId) const;
  const std::filesystem::path& assetFolder() const { return assetFolder_; }

  /// Replaces the cached configuration text (through a temporary file); false when it cannot be written.
  std::future<bool> WriteConfig(std::string text) const;
  /// The cached configuration text, if there is one within the configuration's size cap.
  std::future<std::optional<std::string>> ReadConfig() const;
  /// Creates the package folder when missing (logging "Create Directory") and lists its regular files
  /// by name with their lengths.
  std::future<std::map<std::string, uintmax_t>> IndexAssets() const;
  /// Stores a downloaded package for `packageId` when it is what the configuration announced: exactly
  /// `expectedBytes` long and a readable package. It is written under a temporary name and renamed over
  /// the old one, so a failed or refused download leaves the cached package as it was.
  std::future<bool> StorePackage(const std::string& packageId, std::string body, uintmax_t expectedBytes) const;
  /// The tile picture of the cached package of `packageId`, decoded; nothing when there is none or it
  /// does not read or decode.
  std::future<std::optional<engine::DecodedPicture>> LoadPackage(const std::string& packageId) const;

 private:
  std::filesystem::path configFile_;
  std::filesystem::path assetFolder_;
};

}  // namespace game
