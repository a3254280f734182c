// Sprites by name from the packaged assets: "<assets>/sprites/<name>.png" or ".webp", loaded once.
// Sprites decoded from memory (pictures read at run time) can be added under a name of their own.
// Without a renderer (headless) only their sizes are kept, for layout.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/core/Math.h"
#include "engine/render/DecodedPicture.h"
#include "engine/render/TexelCoverage.h"

namespace engine {

class SpriteCache {
 public:
  SpriteCache(std::string assetsDir, SDL_Renderer* renderer);
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  struct Drawable {
    SDL_Texture* texture = nullptr;
    const TexelCoverage* coverage = nullptr;  // nullptr: drawn whole and blended
  };
  /// The sprite's texture and coverage; a null texture (logged once) when it cannot be loaded or
  /// there is no renderer.
  Drawable Sprite(const std::string& name);
  std::optional<Vec2> Size(const std::string& name);

  /// Decodes an encoded image (PNG, WebP, …) and makes it the sprite `name`, replacing whatever that
  /// name held. Returns its pixel size, or nothing (logged, the name left as it was) when the bytes
  /// do not decode.
  std::optional<Vec2> Add(const std::string& name, const std::vector<uint8_t>& encoded);
  /// Same, from a picture decoded already (on whichever thread decoded it).
  std::optional<Vec2> AddDecoded(const std::string& name, const DecodedPicture& picture);
  /// Forgets the sprite and frees its texture; a later lookup of the name loads from the files again.
  void Remove(const std::string& name);
  /// True while `name` holds a decoded sprite (added, or loaded by a lookup that found it); looks nothing up.
  bool Holds(const std::string& name) const;
  /// Frees every sprite loaded from the files (the added ones stay); each loads again when next used.
  /// The renderer calls it when a scene goes, so a scene's pictures do not outlive it.
  void ReleaseLoaded();

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    std::optional<TexelCoverage> coverage;
    std::optional<Vec2> size;
    bool added = false;    // decoded from memory by Add, not loaded from the files
    bool decoded = false;  // a decode was tried (the size alone may come from the file's header)
    std::filesystem::path file;  // where a packaged sprite is; empty when refused or not found
  };
  /// The entry of `name`, its file looked up (and a missing one logged) the first time.
  Entry& Find(const std::string& name);
  /// The entry with its picture decoded into a texture.
  Entry& Load(const std::string& name);
  /// Fills `e` from the decoded pixels (texture only with a renderer).
  void Fill(Entry& e, const DecodedPicture& picture);

  std::string assetsDir_;
  SDL_Renderer* renderer_;
  std::map<std::string, Entry> entries_;
};

}  // namespace engine
