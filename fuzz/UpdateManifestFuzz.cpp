// Update manifests of any content: a document is either ignored or read within the reader's bounds,
// and every list entry it yields is a trimmed, non-empty piece of its list.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "game/promo/UpdateJson.h"

namespace {

void CheckList(const std::string& list) {
  for (const std::string& entry : game::SplitList(list)) {
    if (entry.empty() || entry.front() == ' ' || entry.back() == ' ' || entry.find(',') != std::string::npos) {
      __builtin_trap();
    }
  }
}

}  // namespace

// Ignored documents log a warning each; echoing them would slow the run to a crawl.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto manifest = game::ReadUpdateJson(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!manifest) return 0;
  if (manifest->update.Type.size() > 64 || manifest->update.NewAppID.size() > 2048) __builtin_trap();
  for (const game::UpdateItem& rule : manifest->update.Type) {
    if (rule.RemindTimes < 0 || rule.RemindTimes > 1'000'000) __builtin_trap();
    if (rule.Country.size() > 2048 || rule.RemindVersion.size() > 2048) __builtin_trap();
    CheckList(rule.Country);
    CheckList(rule.RemindVersion);
  }
  return 0;
}
