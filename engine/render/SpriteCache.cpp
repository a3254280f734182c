/*
 * Keeps one entry per sprite name and fills it in stages: Find settles the file, Size may read
 * only the header, and Load decodes the pixels into a texture with its coverage. Failures stay in
 * the entry too, so a bad name is not searched or decoded again on every draw. Sprites added from
 * memory share the same map but have no file behind them. Drawables point into the entries, so
 * removing, replacing or releasing a sprite ends their use.
 */
#include "engine/render/SpriteCache.h"

#include <cstdio>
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

SpriteCache::Entry& SpriteCache::Find(const std::string& name) {
  if (auto it = entries_.find(name); it != entries_.end()) return it->second;
  Entry& e = entries_[name];
  namespace fs = std::filesystem;
  // Names are relative paths inside the sprites folder; anything climbing out of it is refused.
  const fs::path rel = fs::path(name).lexically_normal();
  // Normalising first resolves inner steps: "a/../b" becomes "b" and passes, while "a/../../b"
  // becomes "../b" and is refused.
  if (rel.empty() || rel.is_absolute() || *rel.begin() == "..") {
    Log::Warning("Sprite name refused: " + name);
    return e;
  }
  for (const char* ext : {".png", ".webp"}) {
    fs::path file = fs::path(assetsDir_) / "sprites" / (rel.string() + ext);
    if (!fs::exists(file)) continue;
    e.file = std::move(file);
    return e;
  }
  Log::Warning("Sprite not found: " + name);
  return e;
}

SpriteCache::Entry& SpriteCache::Load(const std::string& name) {
  Entry& e = Find(name);
  if (e.decoded || e.file.empty()) return e;
  // Marked before the attempt, so that a failure counts as tried.
  e.decoded = true;
  const auto bytes = Files::ReadBytes(e.file, ImageLimits::kMaxFileBytes);
  const auto picture = bytes ? DecodedPicture::Decode(*bytes, "Cannot load sprite " + e.file.string()) : std::nullopt;
  if (!picture) {
    // The header may already have given a size; a picture that does not decode must not keep it.
    e.size.reset();
    return e;
  }
  Fill(e, *picture);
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
  // Decoding comes before AddDecoded removes anything, which keeps the old sprite when the bytes
  // are bad.
  std::optional<DecodedPicture> picture = DecodedPicture::Decode(encoded, "Cannot decode sprite " + name);
  if (!picture) return std::nullopt;
  return AddDecoded(name, *picture);
}

std::optional<Vec2> SpriteCache::AddDecoded(const std::string& name, const DecodedPicture& picture) {
  Remove(name);
  Entry& e = entries_[name];
  e.added = true;
  e.decoded = true;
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
  // Entries for refused or missing names go as well, so the next lookup searches the files and
  // warns again.
  std::erase_if(entries_, [](auto& entry) {
    if (entry.second.added) return false;
    if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
    return true;
  });
}

bool SpriteCache::Holds(const std::string& name) const {
  const auto it = entries_.find(name);
  // A size alone is not enough, as Size can set it from the header with no picture decoded.
  return it != entries_.end() && it->second.decoded && it->second.size.has_value();
}

SpriteCache::Drawable SpriteCache::Sprite(const std::string& name) {
  const Entry& e = Load(name);
  return {e.texture, e.coverage ? &*e.coverage : nullptr};
}

std::optional<Vec2> SpriteCache::Size(const std::string& name) {
  Entry& e = Find(name);
  if (e.decoded || e.size || e.file.empty()) return e.size;
  // Layout asks sizes of pictures it may never show (the other theme's, a hidden state's): the
  // header says it without decoding the picture into a texture.
  uint8_t header[64];
  size_t got = 0;
  if (std::FILE* f = std::fopen(e.file.c_str(), "rb")) {
    got = std::fread(header, 1, sizeof header, f);
    std::fclose(f);
  }
  const auto size = ImageLimits::ReadSize(header, got);
  if (size && ImageLimits::Refusal(header, got).empty()) {
    e.size = Vec2{static_cast<float>(size->width), static_cast<float>(size->height)};
  } else {
    // The reference e stays valid across this call: Load finds the same map entry and sets or
    // clears its size.
    Load(name);  // decoding says what is wrong with it
  }
  return e.size;
}

}  // namespace engine
