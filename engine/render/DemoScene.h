// A showcase of what the renderer draws: one line in each of the 17 interface languages, a sprite
// spun by a running tween, a radial fill and a button with an outlined label. Used by the offscreen
// check and the frame benchmark's text content.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

class Scene;

/// (language, sample line, font family) for each interface language, in the game's language order.
const std::vector<std::pair<std::string, std::pair<std::string, std::string>>>& DemoLines();

/// Fills `scene` with the demo. `sprite` names the image to spin (empty: a plain square).
void BuildDemoScene(Scene& scene, const std::string& sprite = "demo/logo");

}  // namespace engine
