#include "engine/driver/TreeDump.h"

#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Store.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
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
  float alpha = CanvasGroup::AlphaOf(node);
  if (const auto* text = node.GetComponent<Text>()) {
    j["text"] = text->text;
    alpha *= text->color.a;
    // What the text engine measured at this screen's scale, back in canvas units.
    const Text::ScreenFit f = text->FitOnScreen();
    if (f.pixelsPerUnit > 0.0f && !text->text.empty()) {
      const float unit = 1.0f / f.pixelsPerUnit;
      j["fit"] = {{"fontSize", text->fontSize},
                  {"size", static_cast<float>(f.fit.size) * unit},
                  {"width", static_cast<float>(f.fit.width) * unit},
                  {"height", static_cast<float>(f.fit.height) * unit},
                  {"lines", f.fit.lines},
                  {"wordBroken", f.fit.wordBroken},
                  {"overflows", f.fit.overflows}};
      // What a finger at its centre would touch: something drawn over a text hides it.
      if (const Node* hit = Input::HitTest(r.Center())) j["hitBy"] = hit->Path();
    }
  }
  if (node.GetComponent<PointerClickHandler>()) {
    j["interactive"] = true;
    // Whether a tap at its centre would reach it now (nothing covers it).
    j["hittable"] = Input::IsHittable(node);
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
