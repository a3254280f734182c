// The one gate through which a name that came from the promotion server (a package id) becomes the
// name of a file in the cache folder.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// Longest name accepted; far above any real package id and well below any file system's limit.
inline constexpr size_t kMaxCacheFileName = 128;

/// `name` when it is a plain file name: letters, digits, ".", "_" and "-" only, at most
/// kMaxCacheFileName characters, no ".." anywhere, not starting with "." or "-", and not ending in
/// ".tmp" (the suffix of a download on its way in). Nothing otherwise.
std::optional<std::string> CacheFileName(std::string_view name);

}  // namespace game
