// Reads one packaged content resource and deciphers it.
#pragma once

#include <optional>
#include <string>

#include "game/content/LoadResult.h"

namespace game {

class ContentResource {
 public:
  /// The plain text of the resource; nothing when it is missing or does not decipher, and then
  /// `failure` names it (the failure is logged too).
  static std::optional<std::string> Load(const std::string& name, LoadResult& failure);
};

}  // namespace game
