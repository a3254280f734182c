// Turns the content sources into the enciphered text resources the game loads at boot, and copies the
// question pictures to the packaged read-only files.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/content/ContentSource.h"
#include "tools/content/ContentValidator.h"

namespace content {

class ContentPacker {
 public:
  /// Appended to every enciphered resource; the game drops it unread.
  static constexpr const char* kTrailer = "#quizzaro";

  /// Resource name → plain text, for every resource the game loads. Problems that would keep the game
  /// from loading (missing files, unreadable category lines) are added to `errors`.
  static std::map<std::string, std::string> PlainResources(const ContentSource& source, std::vector<Problem>& errors);
  /// Writes the resources and pictures under `assetsDir`; false (with `errors`) when the content
  /// cannot be loaded by the game or a file cannot be written. Unchanged files are left untouched.
  static bool Pack(const ContentSource& source, const std::filesystem::path& assetsDir, std::vector<Problem>& errors);
};

}  // namespace content
