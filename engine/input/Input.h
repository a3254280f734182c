// Pointer and key input. The platform layer queues raw events; the Input phase of each frame routes
// them: a pointer down goes to the nearest press handler above the hit graphic, sliding off the pressed
// node sends it a leave, the up goes to the pressed node and, when over the same click handler, clicks;
// a press that moves past the drag threshold becomes a drag of the nearest drag handler (the press is
// then released without a click). Mouse and touch are one pointer; moves with nothing pressed are ignored.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/PointerEvents.h"

namespace engine {

class Node;

class Input {
 public:
  /// Movement, in canvas units, after which a press turns into a drag.
  static constexpr float kDragThreshold = 10.0f;

  static void Push(const PointerEvent& e);
  static void Push(const KeyEvent& e);

  /// Scripted input for the driver and tests: processed in the next Input phase.
  static void Tap(Vec2 canvasPos);
  static void PressBack();
  /// Types `text` (UTF-8) into the focused text box.
  static void Type(const std::string& text);

  /// Whether `canvasPos` lies on the screen (the canvas, centre origin).
  static bool OnScreen(Vec2 canvasPos);
  /// The node of the graphic a pointer at `canvasPos` would hit; nullptr when none or off the screen.
  static Node* HitTest(Vec2 canvasPos);
  /// True when `node` is active and a tap at its rect centre would reach it: the hit lands on it or
  /// inside it, or it lies inside what was hit (a label without hits on its button).
  static bool IsHittable(const Node& node);

  /// The back key went down (Android back, Escape on the desktop).
  static Event<>& BackPressed();
  /// Any key or pointer went down.
  static Event<>& AnyKey();
  /// Every key, with what it typed (text boxes listen).
  static Event<const KeyEvent&>& KeyTyped();

  // Per-frame state, valid from the Input phase to the next frame's.
  static bool anyKeyDown();
  static bool backKeyDown();
  /// Marks this frame's back key as handled: later readers in the frame see no press.
  static void UseBackKey();
  /// A pressed pointer moved this frame.
  static bool pointerMoved();
  static bool pointerPressed();

  /// Forgets queued events, presses in progress and the frame state (subscribers stay).
  static void Reset();
};

}  // namespace engine
