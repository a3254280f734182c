// The two building blocks every screen is made of: a picture and a label. Both take no taps, so
// buttons and dialogs decide alone what a touch hits.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

/// A sprite (or a plain rectangle when `sprite` is empty) of `size` at `pos` under `parent`.
engine::Image& AddImage(engine::Node& parent, const std::string& name, const std::string& sprite, engine::Vec2 pos,
                        engine::Vec2 size, engine::Color color = engine::Color::White(), bool preserveAspect = false);
/// A wrapped, centred bold text in the language's font.
engine::Text& AddText(engine::Node& parent, const std::string& name, const std::string& text, engine::Vec2 pos,
                      engine::Vec2 size, int fontSize, engine::Color color);

/// The red "new" dot a button wears until the player has seen what it leads to; `diameter` wide.
engine::Image& AddNewDot(engine::Node& parent, engine::Vec2 pos, float diameter);
/// Two bars on a round badge, the sign of a pause, `diameter` wide.
engine::Image& AddPauseSign(engine::Node& parent, const std::string& name, engine::Vec2 pos, float diameter,
                            engine::Color badge, engine::Color bars);

}  // namespace game
