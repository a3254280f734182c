// Builders of the level screen's pieces as finished screen objects, in the look of theme id 0
// (flat buttons on the purple screen) or 1 (light rounded cards). Each returns the component the
// level controller drives; positions are the pivot's anchored position in `parent`, canvas units.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class Node;
}

namespace game {

class Option;
class Clock;
class FailTextAnim;
class bravo;
class HintObject;

/// An empty container filling `parent`, for pieces shown, hidden or re-sorted together.
engine::Node& AddStretched(engine::Node& parent, const std::string& name);

/// Option buttons are this big (theme 1 adds a shadow strip below, inside its rect).
inline constexpr engine::Vec2 kOptionSize{860, 150};
/// An option's label wraps at this width, in bold at this size (the content is written to fit two lines).
inline constexpr float kOptionLabelWidth = 780.0f;
inline constexpr int kOptionFontSize = 44;

/// An answer button: image, 44 px bold label wrapped in 780 units, hidden flash and hint mark.
/// Its label is empty until the controller calls InitOption.
Option& BuildOption(engine::Node& parent, const std::string& name, engine::Vec2 position, int themeId);

/// Three stretched containers in `parent` ("ClockHide" first, "ClockNormal" and "ClockHigh" last)
/// and the clock, showing 30, in the normal one at `position`. Things added to `parent` later draw
/// above the high container: move it last again (`clock.highSorting->SetAsLastSibling()`) once the
/// screen is built, and move the hide container below what should cover the clock.
Clock& BuildClock(engine::Node& parent, engine::Vec2 position, int themeId);

/// The time-up / incorrect picture, transparent at its start place (0, 325) of `parent`.
FailTextAnim& BuildFailText(engine::Node& parent);

/// The praise banner (one ribbon for both themes) at the centre of `parent`, hidden: the controller
/// shows and animates it. Its title pictures are read when it is first shown.
bravo& BuildBravo(engine::Node& parent);

/// The toast (760 × 120) at the centre of `parent`; it hides itself when it first goes live.
HintObject& BuildHintObject(engine::Node& parent, engine::Vec2 size = {760, 120});

}  // namespace game
