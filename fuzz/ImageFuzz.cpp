// Pictures from anywhere (a PNG or WebP header, or garbage) through the sprite cache's checks and
// decoder: no crash, no leak, and nothing over the caps is ever decoded.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/ImageLimits.h"
#include "engine/render/SpriteCache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    return true;
  }();
  (void)quiet;
  engine::SpriteCache cache("", nullptr);
  const std::vector<uint8_t> bytes(data, data + size);
  const auto decoded = cache.Add("fuzz", bytes);
  if (decoded && (decoded->x > engine::ImageLimits::kMaxSide || decoded->y > engine::ImageLimits::kMaxSide)) {
    __builtin_trap();
  }
  return 0;
}
