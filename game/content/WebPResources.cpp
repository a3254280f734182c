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

/// Every showing decodes again, so a name registered before only moves to the back; the front is
/// dropped to keep the textures of a long session bounded.
void Keep(const std::string& sprite) {
  static std::deque<std::string> kept;
  kept.erase(std::remove(kept.begin(), kept.end(), sprite), kept.end());
  kept.push_back(sprite);
  while (kept.size() > WebPResources::kKeptPictures) {
    engine::Renderer::RemoveSprite(kept.front());
    kept.pop_front();
  }
}

}  // namespace

std::string WebPResources::GetSprite(const std::string& textureID) {
  // The name comes from question content: it may not climb out of the Picture folder.
  const auto file = engine::Paths::Inside(engine::Paths::ReadOnlyFilesDir() / "Picture", textureID + ".webp");
  if (!file) return Fail("InvalidName");
  const auto bytes = engine::Files::ReadBytes(*file);
  if (!bytes) return Fail("FileNotFound");
  if (!engine::Renderer::isActive()) return Fail("NoRenderer");
  const std::string sprite = kSpritePrefix + textureID;
  if (!engine::Renderer::AddSprite(sprite, *bytes)) return Fail("DecodingError");
  Keep(sprite);
  return sprite;
}

}  // namespace game
