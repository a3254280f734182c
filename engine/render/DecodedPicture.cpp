#include "engine/render/DecodedPicture.h"

#include <utility>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/render/ImageLimits.h"

namespace engine {

std::optional<DecodedPicture> DecodedPicture::Decode(const std::vector<uint8_t>& encoded, const std::string& what) {
  // The header is checked first: a picture claiming a huge size is refused before SDL_image allocates it.
  const std::string refusal = ImageLimits::Refusal(encoded.data(), encoded.size());
  if (!refusal.empty()) {
    Log::Warning(what + ": " + refusal);
    return std::nullopt;
  }
  const ImageFormat format = ImageLimits::ReadSize(encoded.data(), encoded.size())->format;
  SDL_RWops* source = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
  // The decoder of the checked format itself: SDL_image's own guess (even with a type named) sniffs
  // every format and could pick another, SVG, on the same bytes.
  SDL_Surface* surface = nullptr;
  if (source) surface = format == ImageFormat::Png ? IMG_LoadPNG_RW(source) : IMG_LoadWEBP_RW(source);
  if (source) SDL_RWclose(source);
  if (!surface) {
    Log::Warning(what + ": " + IMG_GetError());
    return std::nullopt;
  }
  return DecodedPicture(surface);
}

DecodedPicture::DecodedPicture(DecodedPicture&& other) noexcept : surface_(std::exchange(other.surface_, nullptr)) {}

DecodedPicture& DecodedPicture::operator=(DecodedPicture&& other) noexcept {
  if (this != &other) {
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = std::exchange(other.surface_, nullptr);
  }
  return *this;
}

DecodedPicture::~DecodedPicture() {
  if (surface_) SDL_FreeSurface(surface_);
}

Vec2 DecodedPicture::size() const { return {static_cast<float>(surface_->w), static_cast<float>(surface_->h)}; }

}  // namespace engine
