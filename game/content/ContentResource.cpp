/*
 * Turns a resource name into plain text in two steps, reading and deciphering, and reports a
 * failure of either the same way.
 */
#include "game/content/ContentResource.h"

#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "game/content/TextJiami.h"

namespace game {

std::optional<std::string> ContentResource::Load(const std::string& name, LoadResult& failure) {
  auto fail = [&](const std::string& why) -> std::optional<std::string> {
    engine::Log::Error("content resource \"" + name + "\": " + why);
    failure = LoadResult::Failed(name, why);
    return std::nullopt;
  };
  auto packed = engine::Resources::ReadText(name);
  if (!packed) return fail("missing");
  std::string why;
  // Moving the packed text picks the overload that deciphers in the same buffer.
  auto text = TextJiami::Decrypt(std::move(*packed), &why);
  if (!text) return fail(why);
  return text;
}

}  // namespace game
