// The outcome of loading packaged content: on failure it names the resource and says what went wrong,
// so the boot can stop on a screen that names it.
#pragma once

#include <string>

namespace game {

struct LoadResult {
  bool ok = true;
  std::string resourceName;
  std::string message;

  static LoadResult Ok() { return {}; }
  static LoadResult Failed(std::string resource, std::string why) { return {false, std::move(resource), std::move(why)}; }
  explicit operator bool() const { return ok; }
};

}  // namespace game
