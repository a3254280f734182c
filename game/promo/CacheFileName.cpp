/*
 * Returns an accepted name unchanged and never repairs a bad one, so callers must handle the empty
 * optional.
 */
#include "game/promo/CacheFileName.h"

namespace game {
namespace {

// Explicit ASCII ranges keep the result independent of the locale; path separators fall outside
// them.
bool IsNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
         c == '-';
}

}  // namespace

std::optional<std::string> CacheFileName(std::string_view name) {
  if (name.empty() || name.size() > kMaxCacheFileName) return std::nullopt;
  if (name.front() == '.' || name.front() == '-') return std::nullopt;
  if (name.find("..") != std::string_view::npos) return std::nullopt;
  if (name.ends_with(".tmp")) return std::nullopt;
  for (const char c : name) {
    if (!IsNameCharacter(c)) return std::nullopt;
  }
  return std::string(name);
}

}  // namespace game
