// Promotion configurations of any content: a document is either ignored or read within the reader's
// bounds, and every package id it yields is a plain file name that cannot leave the cache folder.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "game/promo/CacheFileName.h"
#include "game/promo/PushConfig.h"

namespace {

bool WithinExtent(float value) { return value >= 0.0f && value <= game::PushConfig::kMaxExtent; }

}  // namespace

// Ignored documents log a warning each; echoing them would slow the run to a crawl.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto config = game::ReadPushConfig(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!config) return 0;
  if (config->PushList.size() > game::PushConfig::kMaxApps) __builtin_trap();
  if (config->minPushCount < 0 || config->minPushCount > static_cast<int>(game::PushConfig::kMaxApps)) __builtin_trap();
  for (const game::PushItem& item : config->PushList) {
    if (game::CacheFileName(item.packageName) != item.packageName) __builtin_trap();
    if (item.packageName.find('/') != std::string::npos || item.packageName.find("..") != std::string::npos) {
      __builtin_trap();
    }
    if (!(item.assetSize >= 0.0f && item.assetSize <= static_cast<float>(game::PushConfig::kMaxPackageBytes))) {
      __builtin_trap();
    }
  }
  const game::PanelSetting& p = config->panelSetting;
  for (const float extent : {p.PanelWidth, p.PanelHeight, p.ItemWidth, p.ItemHeight, p.SpacingWidth, p.SpaceHeight}) {
    if (!WithinExtent(extent)) __builtin_trap();
  }
  return 0;
}
