/*
 * Keeps a rendered texture per text request and colour, and drops those that fall out of use. Get
 * stamps an entry with the current frame; EndFrame closes that frame, drops entries idle too long,
 * then trims the rest to a memory budget. References from Get stay good while other texts are
 * added, as map nodes do not move, but a later EndFrame may free them.
 */
#include "engine/render/TextTextureCache.h"

#include <algorithm>
#include <vector>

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
      if (e.value.texture) e.bytes = static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h) * 4;
      bytes_ += e.bytes;
      SDL_FreeSurface(surface);
    }
  }
  // Stored even without a texture, so a text that failed to render is not retried on each draw.
  return entries_.emplace(key, e).first->second.value;
}

void TextTextureCache::Free(const Entry& e) {
  if (e.value.texture) SDL_DestroyTexture(e.value.texture);
  bytes_ -= e.bytes;
}

void TextTextureCache::EndFrame() {
  const int64_t ending = frame_++;
  size_t drawn = 0;
  std::vector<std::map<TextTextureKey, Entry>::iterator> unused;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.lastUsed == ending) {
      drawn += it->second.bytes;
    } else if (frame_ - it->second.lastUsed > kKeepFrames) {
      Free(it->second);
      it = entries_.erase(it);
      continue;
    } else if (it->second.bytes > 0) {
      unused.push_back(it);
    }
    ++it;
  }
  // Textures drawn this frame do not count against the budget and are not evicted; the least
  // recently used of the others go first.
  if (bytes_ > drawn + kUnusedBudgetBytes) {
    std::sort(unused.begin(), unused.end(), [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
    for (auto it : unused) {
      if (bytes_ <= drawn + kUnusedBudgetBytes) break;
      Free(it->second);
      entries_.erase(it);
    }
  }
}

}  // namespace engine
