/*
 * Maps a text request to a ready texture, laying out and rasterising only on a miss. Get stamps
 * the entry with the current frame number, and EndFrame advances that number and drops stale
 * entries, so it has to be called once per frame. A reference from Get lasts until EndFrame frees
 * its entry.
 */
#include "engine/render/TextTextureCache.h"

#include "engine/text/TextRaster.h"

namespace engine {

TextTextureCache::~TextTextureCache() {
  for (auto& [key, e] : entries_) {
    if (e.value.texture) SDL_DestroyTexture(e.value.texture);
  }
}

const TextTexture& TextTextureCache::Get(const TextTextureKey& key) {
  if (auto it = entries_.find(key); it != entries_.end()) {
    ++hits_;
    it->second.lastUsed = frame_;
    return it->second.value;
  }
  ++misses_;
  const TextLayout layout = TextLayout::Build(key.request);
  Entry e;
  e.lastUsed = frame_;
  e.value.width = layout.width;
  e.value.height = layout.height;
  e.value.hasColorTags = layout.hasColorTags;
  if (renderer_) {
    const Color base = Color::Hex(key.bakedRgb);
    if (SDL_Surface* surface = TextRaster::Render(layout, base, key.monochrome)) {
      e.value.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      if (e.value.texture) SDL_SetTextureBlendMode(e.value.texture, SDL_BLENDMODE_BLEND);
      SDL_FreeSurface(surface);
    }
  }
  return entries_.emplace(key, e).first->second.value;
}

void TextTextureCache::EndFrame() {
  ++frame_;
  std::erase_if(entries_, [&](auto& entry) {
    // An entry last used in frame 10 survives while frame_ is at most 190 and is freed when it
    // reaches 191.
    if (frame_ - entry.second.lastUsed <= kKeepFrames) return false;
    if (entry.second.value.texture) SDL_DestroyTexture(entry.second.value.texture);
    return true;
  });
}

}  // namespace engine
