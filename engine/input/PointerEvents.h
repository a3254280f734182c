// Raw input as the platform layer delivers it: pointer events in canvas units (y up, origin at the
// canvas centre; the window code maps screen pixels) and key presses. Mouse and touch are the same pointer.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {

enum class PointerPhase { Down, Move, Up };

struct PointerEvent {
  PointerPhase phase = PointerPhase::Down;
  /// Canvas units, y up, origin at the canvas centre.
  Vec2 position;
  /// 0 for the mouse and the first finger.
  int pointerId = 0;
};

/// Back is the Android back key, or Escape on the desktop; Other is any other key.
enum class Key { Back, Erase, Other };

struct KeyEvent {
  Key key = Key::Other;
  /// What a key typed (UTF-8); empty for keys that type nothing.
  std::string text;
};

}  // namespace engine
