// Sprites by name from the packaged assets: "<assets>/sprites/<name>.png" or ".webp", loaded once.
// Without a renderer (headless) only their sizes are read, for layout.
#pragma once

#include <map>
#include <optional>
#include <string>

#include <SDL.h>

#include "engine/core/Math.h"

namespace engine {

class SpriteCache {
 public:
  SpriteCache(std::string assetsDir, SDL_Renderer* renderer);
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  /// The sprite's texture; nullptr (logged once) when it cannot be loaded or there is no renderer.
  SDL_Texture* Texture(const std::string& name);
  std::optional<Vec2> Size(const std::string& name);

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    std::optional<Vec2> size;
  };
  Entry& Load(const std::string& name);

  std::string assetsDir_;
  SDL_Renderer* renderer_;
  std::map<std::string, Entry> entries_;
};

}  // namespace engine
