/*
 * Translates resource names into files below the assets folder and hands the reading to Files.
 * Exists and both readers go through Resolve, so the name check applies to each of them. A refused
 * name is logged, whereas a missing file just yields false or nothing.
 */
#include "engine/res/Resources.h"

#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/res/Files.h"
#include "engine/res/Paths.h"

namespace engine {

// The extension is appended to the whole name, not swapped for an existing one, so "v1.2" with
// ".txt" becomes "v1.2.txt".
std::optional<std::filesystem::path> Resources::Resolve(std::string_view name, std::string_view extension) {
  auto path = Paths::Inside(Paths::AssetsDir(), name);
  if (!path) {
    Log::Warning("Resources: refused resource name \"" + std::string(name) + "\"");
    return std::nullopt;
  }
  *path += std::string(extension);
  return path;
}

bool Resources::Exists(std::string_view name, std::string_view extension) {
  const auto path = Resolve(name, extension);
  std::error_code ec;
  return path && std::filesystem::is_regular_file(*path, ec);
}

std::optional<std::string> Resources::ReadText(std::string_view name) {
  const auto path = Resolve(name, kTextExtension);
  return path ? Files::ReadText(*path) : std::nullopt;
}

std::optional<std::vector<uint8_t>> Resources::ReadBytes(std::string_view name, std::string_view extension) {
  const auto path = Resolve(name, extension);
  return path ? Files::ReadBytes(*path) : std::nullopt;
}

}  // namespace engine
