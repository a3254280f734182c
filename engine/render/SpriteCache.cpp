#include "engine/render/SpriteCache.h"

#include <filesystem>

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
    const auto picture = bytes ? DecodedPicture::Decode(*bytes, "Cannot load sprite " + file.string()) : std::nullopt;
    if (picture) Fill(e, *picture);
    return e;
  }
  Log::Warning("Sprite not found: " + name);
  return e;
}

void SpriteCache::Fill(Entry& e, const DecodedPicture& picture) {
  e.size = picture.size();
  if (renderer_) {
    // SDL reads the pixels only; the surface stays the picture's.
    e.texture = SDL_CreateTextureFromSurface(renderer_, const_cast<SDL_Surface*>(picture.surface()));
    if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    if (e.texture) e.coverage = TexelCoverage::Of(picture.surface());
  }
}

std::optional<Vec2> SpriteCache::Add(const std::string& name, const std::vector<uint8_t>& encoded) {
  std::optional<DecodedPicture> picture = DecodedPicture::Decode(encoded, "Cannot decode sprite " + name);
  if (!picture) return std::nullopt;
  return AddDecoded(name, *picture);
}

std::optional<Vec2> SpriteCache::AddDecoded(const std::string& name, const DecodedPicture& picture) {
  Remove(name);
  Entry& e = entries_[name];
  e.added = true;
  Fill(e, picture);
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

SpriteCache::Drawable SpriteCache::Sprite(const std::string& name) {
  const Entry& e = Load(name);
  return {e.texture, e.coverage ? &*e.coverage : nullptr};
}

std::optional<Vec2> SpriteCache::Size(const std::string& name) { return Load(name).size; }

}  // namespace engine
