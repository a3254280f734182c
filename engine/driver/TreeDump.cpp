/*
 * Turns the running game's scenes and store into indented JSON text. DumpTreeJson walks the
 * children of each scene's root, and DumpNode appends one entry per node to a shared flat array, a
 * parent before its children, so nesting shows in the path. DumpStoreJson does the same for a
 * snapshot of the store. Both read the current state on each call and keep nothing.
 */
#include "engine/driver/TreeDump.h"

#include <nlohmann/json.hpp>

#include "engine/scene/SceneManager.h"
#include "engine/store/Store.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

void DumpNode(const Node& node, const std::string& sceneName, nlohmann::json& out) {
  nlohmann::json j;
  j["scene"] = sceneName;
  j["path"] = node.Path();
  j["active"] = node.activeInHierarchy();
  const Rect r = node.WorldBounds();
  j["rect"] = {{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}};
  // The three alphas multiply: a group alpha of 0.5 on a text whose colour alpha is 0.5 is written
  // as 0.25.
  float alpha = CanvasGroup::AlphaOf(node);
  if (const auto* text = node.GetComponent<Text>()) {
    j["text"] = text->text;
    alpha *= text->color.a;
  }
  if (const auto* image = node.GetComponent<Image>()) {
    j["sprite"] = image->sprite;
    alpha *= image->color.a;
  }
  j["alpha"] = alpha;
  out.push_back(std::move(j));
  for (size_t i = 0; i < node.childCount(); ++i) DumpNode(*node.child(i), sceneName, out);
}

}  // namespace

std::string DumpTreeJson() {
  // Starts as an array so that scenes without nodes give [] and not null.
  nlohmann::json nodes = nlohmann::json::array();
  Scene& persistent = SceneManager::PersistentScene();
  for (size_t i = 0; i < persistent.root().childCount(); ++i) {
    DumpNode(*persistent.root().child(i), persistent.name(), nodes);
  }
  if (Scene* active = SceneManager::ActiveScene()) {
    for (size_t i = 0; i < active->root().childCount(); ++i) DumpNode(*active->root().child(i), active->name(), nodes);
  }
  nlohmann::json doc;
  // Texts and stored strings may hold bytes that are not UTF-8; they are replaced, not thrown on.
  doc["scene"] = SceneManager::ActiveSceneName();
  doc["nodes"] = std::move(nodes);
  return doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string DumpStoreJson() {
  nlohmann::json doc = nlohmann::json::object();
  for (const StoreEntry& e : Store::Current().Snapshot()) {
    nlohmann::json value;
    // The visit assigns the alternative held, so a number stays a JSON number and a string stays a
    // string.
    std::visit([&](const auto& v) { value = v; }, e.value);
    doc[e.key] = {{"type", StoreTypeName(e.value)}, {"value", value}};
  }
  return doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
