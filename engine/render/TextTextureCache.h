// Shaped and rasterised texts as textures, kept while they are drawn: an entry not used for a few
// seconds of frames (the text changed or went away) is freed, and the oldest unused ones sooner when
// they hold more than a budget (a counter paying out makes a new text every frame).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include <SDL.h>

#include "engine/text/TextLayout.h"

namespace engine {

struct TextTextureKey {
  TextLayoutRequest request;
  /// Colour baked into untagged runs (only when the text has colour tags; white otherwise).
  uint32_t bakedRgb = 0xFFFFFF;
  bool monochrome = false;

  bool operator<(const TextTextureKey& o) const {
    auto tie = [](const TextTextureKey& k) {
      const TextLayoutRequest& r = k.request;
      return std::tie(r.text, r.font, r.size, r.bold, r.richText, r.wrapWidth, r.align, k.bakedRgb, k.monochrome);
    };
    return tie(*this) < tie(o);
  }
};

struct TextTexture {
  SDL_Texture* texture = nullptr;  // nullptr for an empty text
  int width = 0;
  int height = 0;
  bool hasColorTags = false;
};

class TextTextureCache {
 public:
  struct Stats {
    int64_t hits = 0;
    int64_t misses = 0;
    size_t entries = 0;
    size_t bytes = 0;  // pixels held by the textures
  };

  /// `renderer` may be null: then only layouts are made (headless measurement of what would be drawn).
  explicit TextTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextTextureCache();
  TextTextureCache(const TextTextureCache&) = delete;
  TextTextureCache& operator=(const TextTextureCache&) = delete;

  const TextTexture& Get(const TextTextureKey& key);
  /// Ends a frame: frees entries unused for `kKeepFrames` frames, and unused ones oldest first while
  /// all of them hold more than `kUnusedBudgetBytes` beyond what this frame drew.
  void EndFrame();
  Stats stats() const { return {hits_, misses_, entries_.size(), bytes_}; }

  static constexpr int64_t kKeepFrames = 180;
  static constexpr size_t kUnusedBudgetBytes = 2u << 20;

 private:
  struct Entry {
    TextTexture value;
    int64_t lastUsed = 0;
    size_t bytes = 0;
  };
  void Free(const Entry& e);
  SDL_Renderer* renderer_;
  std::map<TextTextureKey, Entry> entries_;
  int64_t frame_ = 0;
  int64_t hits_ = 0;
  int64_t misses_ = 0;
  size_t bytes_ = 0;
};

}  // namespace engine
