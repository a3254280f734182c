// A picture decoded from its encoded bytes into pixels, ready to become a sprite. Decoding may run on
// any thread (the header is checked against ImageLimits first, and only the checked format's decoder
// runs); the sprite is made from it on the main thread (Renderer::AddSprite), so a picture that came
// from outside never costs a frame its decoding.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Surface;

namespace engine {

class DecodedPicture {
 public:
  /// The pixels of a PNG or WebP, or nothing (logged after `what`) when ImageLimits refuses it or it
  /// does not decode.
  static std::optional<DecodedPicture> Decode(const std::vector<uint8_t>& encoded, const std::string& what);

  DecodedPicture(DecodedPicture&& other) noexcept;
  DecodedPicture& operator=(DecodedPicture&& other) noexcept;
  DecodedPicture(const DecodedPicture&) = delete;
  DecodedPicture& operator=(const DecodedPicture&) = delete;
  ~DecodedPicture();

  /// Pixels.
  Vec2 size() const;
  const SDL_Surface* surface() const { return surface_; }

 private:
  explicit DecodedPicture(SDL_Surface* surface) : surface_(surface) {}
  SDL_Surface* surface_ = nullptr;
};

}  // namespace engine
