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
  /// Largest file read when the caller names no limit.
  static constexpr size_t kDefaultMaxBytes = 64u << 20;

  /// The file's bytes, or nothing when it is missing, not a regular file, unreadable or larger than
  /// `maxBytes` (logged; checked before anything is read or allocated).
  static std::optional<std::string> ReadText(const std::filesystem::path& path, size_t maxBytes = kDefaultMaxBytes);
  static std::optional<std::vector<uint8_t>> ReadBytes(const std::filesystem::path& path,
                                                       size_t maxBytes = kDefaultMaxBytes);
  /// Same, without zero-filling the buffer first: for large files read on the boot path.
  static std::optional<ByteBuffer> ReadBuffer(const std::filesystem::path& path, size_t maxBytes = kDefaultMaxBytes);
  /// False (logged) when the file is larger than `maxBytes`; true for a missing one.
  static bool WithinLimit(const std::filesystem::path& path, size_t maxBytes);  /// Writes through a temporary file renamed over `path`, so a crash leaves either the old or the
  /// new content, never a mix. Creates missing parent folders.
  static bool WriteAtomically(const std::filesystem::path& path, std::string_view content);
};

}  // namespace engine
