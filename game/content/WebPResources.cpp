#include "game/content/WebPResources.h"

#include <algorithm>
#include <deque>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/res/Files.h"
#include "engine/res/Paths.h"

namespace game {
namespace {

std::string Fail(const char* error) {
  engine::Log::Error(std::string("Webp Load Error : ") + error);
  return {};
}

std::deque<std::string>& Kept() {
  static std::deque<std::string> kept;
  return kept;
}

/// A name shown again moves to the back; the front is dropped to keep the textures of a long session
/// bounded.
void Keep(const std::string& sprite) {
  std::deque<std::string>& kept = Kept();
  kept.erase(std::remove(kept.begin(), kept.end(), sprite), kept.end());
  kept.push_back(sprite);
  while (kept.size() > WebPResources::kKeptPictures) {
    engine::Renderer::RemoveSprite(kept.front());
    kept.pop_front();
  }
}

}  // namespace

std::string WebPResources::GetSprite(const std::string& textureID) {
  const std::string sprite = kSpritePrefix + textureID;
  // Kept and still held by the renderer (which may have ended and begun again since): no reading or
  // decoding on this frame.
  if (std::find(Kept().begin(), Kept().end(), sprite) != Kept().end() && engine::Renderer::HasSprite(sprite)) {
    Keep(sprite);
    return sprite;
  }
  // The name comes from question content: it may not climb out of the Picture folder.
  const auto file = engine::Paths::Inside(engine::Paths::ReadOnlyFilesDir() / "Picture", textureID + ".webp");
  if (!file) return Fail("InvalidName");
  const auto bytes = engine::Files::ReadBytes(*file);
  if (!bytes) return Fail("FileNotFound");
  if (!engine::Renderer::isActive()) return Fail("NoRenderer");
  if (!engine::Renderer::AddSprite(sprite, *bytes)) return Fail("DecodingError");
  Keep(sprite);
  return sprite;
}

}  // namespace game
