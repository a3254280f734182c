// The checks content must pass before it ships: everything the game's loaders need, and what the
// level screen can show.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/content/ContentSource.h"

namespace content {

struct Problem {
  std::string where;  // file, or file:line
  std::string what;
};

struct ValidateOptions {
  /// Folders of pictures made by the build (besides content/pictures); a picture name N is found
  /// when one of them holds N + ".webp".
  std::vector<std::filesystem::path> pictureDirs;
};

class ContentValidator {
 public:
  static constexpr int kFirstLevelCategories = 3;

  static std::vector<Problem> Validate(const ContentSource& source, const ValidateOptions& options = {});
};

}  // namespace content
