// Packaged resources addressed by name, the way the game names them ("English/Normal/category"):
// a name maps to "<assets>/<name><extension>", text resources using ".txt". Names that could
// reach outside the assets folder are refused.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
 public:
  static constexpr std::string_view kTextExtension = ".txt";

  /// The file a name stands for, whether or not it exists; nothing for a refused name.
  static std::optional<std::filesystem::path> Resolve(std::string_view name,
                                                      std::string_view extension = kTextExtension);
  static bool Exists(std::string_view name, std::string_view extension = kTextExtension);
  static std::optional<std::string> ReadText(std::string_view name);
  static std::optional<std::vector<uint8_t>> ReadBytes(std::string_view name,
                                                       std::string_view extension = kTextExtension);
};

}  // namespace engine
