// Tile packages of any content: a package is either ignored or yields a picture that the picture caps
// accept, within the package's size cap.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/render/ImageLimits.h"
#include "game/promo/PushConfig.h"
#include "game/promo/PushPackage.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto picture = game::ReadPushPackage(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!picture) return 0;
  if (picture->size() > game::PushConfig::kMaxPackageBytes) __builtin_trap();
  if (!engine::ImageLimits::Refusal(picture->data(), picture->size()).empty()) __builtin_trap();
  return 0;
}
