// A promoted app's tile package, as the server sends it and the cache keeps it: one JSON document
//   {"Assets": [{"Picture": "<PNG or WebP, Base64>"}, ...]}
// whose first asset is the app's tile picture (later ones are ignored). Read from untrusted bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace game {

/// At most this many assets in one package.
inline constexpr size_t kMaxPackageAssets = 16;

/// The encoded tile picture of the package in `text`, or nothing (logged "push package ignored: …")
/// when the document is larger than a package may be, does not parse, has members of the wrong type,
/// too many assets, or a first picture that is not Base64 or that the picture caps (ImageLimits) refuse.
std::optional<std::vector<uint8_t>> ReadPushPackage(std::string_view text);

}  // namespace game
