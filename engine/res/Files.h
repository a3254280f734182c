// Whole-file reads and crash-safe writes for the resource and data folders.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/res/ByteBuffer.h"

namespace engine {

class Files {
 public:
  /// The file's bytes, or nothing when it is missing, not a regular file or unreadable.
  static std::optional<std::string> ReadText(const std::filesystem::path& path);
  static std::optional<std::vector<uint8_t>> ReadBytes(const std::filesystem::path& path);
  /// Same, without zero-filling the buffer first: for large files read on the boot path.
  static std::optional<ByteBuffer> ReadBuffer(const std::filesystem::path& path);
  /// Writes through a temporary file renamed over `path`, so a crash leaves either the old or the
  /// new content, never a mix. Creates missing parent folders.
  static bool WriteAtomically(const std::filesystem::path& path, std::string_view content);
};

}  // namespace engine
