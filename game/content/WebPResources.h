// Question pictures: "<read-only files>/Picture/<name>.webp", read and decoded when a question shows
// one, and registered as a sprite that an engine::Image draws by name.
#pragma once

#include <string>

namespace game {

class WebPResources {
 public:
  /// Registered pictures carry this prefix, which keeps them apart from the packaged sprites.
  static constexpr const char* kSpritePrefix = "Picture:";
  /// At most this many pictures stay registered (a level's questions); the oldest is dropped first.
  static constexpr size_t kKeptPictures = 4;

  /// Reads and decodes the picture (blocking the frame), unless it is still registered from a recent
  /// showing, and returns the sprite name to put into engine::Image::sprite. On failure logs "Webp Load Error : " + the error's name and returns "".
  /// The name is case-sensitive and must stay inside the Picture folder.
  static std::string GetSprite(const std::string& textureID);
};

}  // namespace game
