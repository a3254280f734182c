/*
 * Keeps the promotion's configuration text and tile packages on disk, with each read or write
 * handed to its own asynchronous task. The tasks capture copies of the paths and texts they need,
 * not the cache object, so a running task does not depend on the PushCache that started it.
 * Package ids become paths through PackagePath, and both storing and loading pass the text through
 * ReadPushPackage. Failures come back as false, as nothing or as a missing index entry.
 */
#include "game/promo/PushCache.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/res/Files.h"
#include "game/promo/CacheFileName.h"
#include "game/promo/PushConfig.h"
#include "game/promo/PushPackage.h"

namespace game {

namespace fs = std::filesystem;

PushCache::PushCache(fs::path dataDir)
    : configFile_(dataDir / kConfigFile), assetFolder_(std::move(dataDir) / kAssetFolder) {}

std::optional<fs::path> PushCache::PackagePath(const std::string& packageId) const {
  // An id that CacheFileName refuses gives no path, and StorePackage and LoadPackage then fail
  // without touching the disk.
  const std::optional<std::string> name = CacheFileName(packageId);
  if (!name) return std::nullopt;
  return assetFolder_ / *name;
}

std::future<bool> PushCache::WriteConfig(std::string text) const {
  // The async policy matters to callers that poll: a deferred task would never report ready to a
  // zero-second wait_for, so their sequence would wait forever.
  return std::async(std::launch::async, [file = configFile_, text = std::move(text)] {
    const bool written = engine::Files::WriteAtomically(file, text);
    if (!written) engine::Log::Warning("File Write error: cannot write " + file.string());
    return written;
  });
}

std::future<std::optional<std::string>> PushCache::ReadConfig() const {
  return std::async(std::launch::async, [file = configFile_]() -> std::optional<std::string> {
    std::error_code ec;
    if (!fs::exists(file, ec)) return std::nullopt;
    return engine::Files::ReadText(file, PushConfig::kMaxBytes);
  });
}

std::future<std::map<std::string, uintmax_t>> PushCache::IndexAssets() const {
  return std::async(std::launch::async, [folder = assetFolder_] {
    std::map<std::string, uintmax_t> index;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
      fs::create_directories(folder, ec);
      engine::Log::Info("Create Directory");
    }
    // The error_code overloads put trouble in ec where the plain ones would throw; a failure
    // midway ends the listing and returns the entries gathered so far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      std::error_code sizeError;
      if (!it->is_regular_file(sizeError)) continue;
      const uintmax_t size = it->file_size(sizeError);
      if (!sizeError) index[it->path().filename().string()] = size;
    }
    return index;
  });
}

std::future<bool> PushCache::StorePackage(const std::string& packageId, std::string body, uintmax_t expectedBytes) const {
  return std::async(std::launch::async, [path = PackagePath(packageId), body = std::move(body), expectedBytes] {
    if (!path) return false;
    // With 5200 bytes announced, a body of 5100 is refused here and the file already cached stays
    // in place.
    if (body.size() != expectedBytes) {
      engine::Log::Warning("push package ignored: " + std::to_string(body.size()) + " bytes instead of " +
                           std::to_string(expectedBytes));
      return false;
    }
    if (!ReadPushPackage(body)) return false;
    return engine::Files::WriteAtomically(*path, body);
  });
}

std::future<std::optional<engine::DecodedPicture>> PushCache::LoadPackage(const std::string& packageId) const {
  return std::async(std::launch::async, [path = PackagePath(packageId)]() -> std::optional<engine::DecodedPicture> {
    std::error_code ec;
    if (!path || !fs::exists(*path, ec)) return std::nullopt;
    const std::optional<std::string> text = engine::Files::ReadText(*path, PushConfig::kMaxPackageBytes);
    if (!text) return std::nullopt;
    const std::optional<std::vector<uint8_t>> picture = ReadPushPackage(*text);
    if (!picture) return std::nullopt;
    return engine::DecodedPicture::Decode(*picture, "push tile " + path->filename().string());
  });
}

}  // namespace game
