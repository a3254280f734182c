// The tweening facility: one entry point per kind of tween, plus Kill/Count/Clear.
//
// Rules every tween follows:
//   - Time: scaled frame time (Time::deltaTime) unless SetUpdate(true), then unscaled.
//   - A tween made during a step starts advancing at the next one; one made in Update runs this frame.
//   - The delay runs once; then OnStart fires and the start value is read (so a tween queued behind
//     another starts from where that one left off), then values are applied.
//   - A tween on a node (or on a component of it) dies with it, without OnComplete, and stands still
//     while the node is inactive in the hierarchy; it resumes where it was when the node is shown.
//   - The final value is applied, then OnUpdate, then OnComplete.
//   - The default easing is OutQuad.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/WaypointPath.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class Node;

class Tweens {
 public:
  // Position: local is the rect's anchoredPosition, world is the pivot's world position.
  static Tween Move(Node& node, Vec2 to, float duration);
  static Tween MoveX(Node& node, float to, float duration);
  static Tween MoveY(Node& node, float to, float duration);
  static Tween MoveWorld(Node& node, Vec2 to, float duration);

  // Rect localScale and localRotation (degrees).
  static Tween Scale(Node& node, float to, float duration);
  static Tween Scale(Node& node, Vec2 to, float duration);
  static Tween Rotate(Node& node, float degrees, float duration);

  // Graphic colour (images and texts), CanvasGroup alpha, Image fill.
  static Tween Fade(Graphic& graphic, float alpha, float duration);
  static Tween Fade(CanvasGroup& group, float alpha, float duration);
  static Tween Color(Graphic& graphic, engine::Color to, float duration);
  static Tween FillAmount(Image& image, float to, float duration);

  // Punches swing around the start value and come back to it (see OffsetTrack::Punch).
  static Tween PunchPosition(Node& node, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
  static Tween PunchScale(Node& node, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
  static Tween PunchRotation(Node& node, float degrees, float duration, int vibrato = 10, float elasticity = 1.0f);

  // Shakes jitter around the start value (local position / rotation) and come back to it; random
  // directions are drawn from engine::Random when the tween starts.
  static Tween ShakePosition(Node& node, float duration, Vec2 strength, int vibrato = 10, float randomness = 90.0f,
                             bool fadeOut = true);
  static Tween ShakeRotation(Node& node, float duration, float strength, int vibrato = 10, float randomness = 90.0f,
                             bool fadeOut = true);

  /// Moves the world position from where the node is when the tween starts through `waypoints`, at
  /// constant speed along the whole path (see WaypointPath).
  static Tween Path(Node& node, std::vector<Vec2> waypoints, float duration, PathType type = PathType::Linear,
                    int resolution = 10);
  /// The same through local anchored positions.
  static Tween LocalPath(Node& node, std::vector<Vec2> waypoints, float duration, PathType type = PathType::Linear,
                         int resolution = 10);

  /// Any value through a getter and a setter; unbound unless Bind(node) is called on the result.
  static Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
  static Tween To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 to, float duration);
  static Tween To(std::function<engine::Color()> getter, std::function<void(engine::Color)> setter, engine::Color to,
                  float duration);

  /// Kills every tween bound to `node` (its components' tweens included); returns how many.
  static int Kill(Node& node, bool complete = false);
  /// Live tweens, waiting ones included.
  static size_t Count();
  /// Kills every tween without callbacks.
  static void Clear();
};

}  // namespace engine
