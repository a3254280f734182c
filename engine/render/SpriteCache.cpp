#include "engine/render/SpriteCache.h"

#include <filesystem>

#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/render/ImageLimits.h"
#include "engine/res/Files.h"

namespace engine {

SpriteCache::SpriteCache(std::string assetsDir, SDL_Renderer* renderer)
    : assetsDir_(std::move(assetsDir)), renderer_(renderer) {}

SpriteCache::~SpriteCache() {
  for (auto& [name, e] : entries_) {
    if (e.texture) SDL_DestroyTexture(e.texture);
  }
}

SpriteCache::Entry& SpriteCache::Load(const std::string& name) {
  if (auto it = entries_.find(name); it != entries_.end()) return it->second;
  Entry& e = entries_[name];
  namespace fs = std::filesystem;
  // Names are relative paths inside the sprites folder; anything climbing out of it is refused.
  const fs::path rel = fs::path(name).lexically_normal();
  if (rel.empty() || rel.is_absolute() || *rel.begin() == "..") {
    Log::Warning("Sprite name refused: " + name);
    return e;
  }
  for (const char* ext : {".png", ".webp"}) {
    const fs::path file = fs::path(assetsDir_) / "sprites" / (rel.string() + ext);
    if (!fs::exists(file)) continue;
    const auto bytes = Files::ReadBytes(file, ImageLimits::kMaxFileBytes);
    SDL_Surface* surface = bytes ? Decode(*bytes, "Cannot load sprite " + file.string()) : nullptr;
    if (!surface) return e;
    Fill(e, surface);
    SDL_FreeSurface(surface);
    return e;
  }
  Log::Warning("Sprite not found: " + name);
  return e;
}

void SpriteCache::Fill(Entry& e, SDL_Surface* surface) {
  e.size = Vec2{static_cast<float>(surface->w), static_cast<float>(surface->h)};
  if (renderer_) {
    e.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
  }
}

SDL_Surface* SpriteCache::Decode(const std::vector<uint8_t>& encoded, const std::string& what) {
  // The header is checked first: a picture claiming a huge size is refused before SDL_image allocates it.
  const std::string refusal = ImageLimits::Refusal(encoded.data(), encoded.size());
  if (!refusal.empty()) {
    Log::Warning(what + ": " + refusal);
    return nullptr;
  }
  const ImageFormat format = ImageLimits::ReadSize(encoded.data(), encoded.size())->format;
  SDL_RWops* source = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
  // The decoder of the checked format itself: SDL_image's own guess (even with a type named) sniffs
  // every format and could pick another, SVG, on the same bytes.
  SDL_Surface* surface = nullptr;
  if (source) surface = format == ImageFormat::Png ? IMG_LoadPNG_RW(source) : IMG_LoadWEBP_RW(source);
  if (source) SDL_RWclose(source);
  if (!surface) Log::Warning(what + ": " + IMG_GetError());
  return surface;
}

std::optional<Vec2> SpriteCache::Add(const std::string& name, const std::vector<uint8_t>& encoded) {
  SDL_Surface* surface = Decode(encoded, "Cannot decode sprite " + name);
  if (!surface) return std::nullopt;
  Remove(name);
  Entry& e = entries_[name];
  e.added = true;
  Fill(e, surface);
  SDL_FreeSurface(surface);
  return e.size;
}

void SpriteCache::Remove(const std::string& name) {
  const auto it = entries_.find(name);
  if (it == entries_.end()) return;
  if (it->second.texture) SDL_DestroyTexture(it->second.texture);
  entries_.erase(it);
}

void SpriteCache::ReleaseLoaded() {
  std::erase_if(entries_, [](auto& entry) {
    if (entry.second.added) return false;
    if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
    return true;
  });
}

bool SpriteCache::Holds(const std::string& name) const {
  const auto it = entries_.find(name);
  return it != entries_.end() && it->second.size.has_value();
}

SDL_Texture* SpriteCache::Texture(const std::string& name) { return Load(name).texture; }

std::optional<Vec2> SpriteCache::Size(const std::string& name) { return Load(name).size; }

}  // namespace engine
