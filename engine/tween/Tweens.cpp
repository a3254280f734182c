/*
 * Pairs a track, which reads and writes one value, with a duration and an optional owning node,
 * and hands them to TweenRegistry::Add. Building a tween touches no target: Begin reads the start
 * value later, and each Apply writes through the setter. Three tracks serve the entry points: a
 * lerp to a fixed end, an offset around the start, and a waypoint path. The built-in accessors
 * hold raw pointers, so they must not run once their node or component is gone; the node passed
 * along, plus an alive token for components, ties the tween to that lifetime.
 */
#include "engine/tween/Tweens.h"

#include <memory>
#include <optional>

#include "engine/scene/Node.h"
#include "engine/tween/OffsetTrack.h"
#include "engine/tween/TweenRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

template <class T>
using Getter = std::function<T()>;
template <class T>
using Setter = std::function<void(T)>;

// From the start value to a fixed end value.
template <class T>
class LerpTrack final : public TweenTrack {
 public:
  LerpTrack(Getter<T> get, Setter<T> set, T to) : get_(std::move(get)), set_(std::move(set)), to_(to) {}
  void Begin() override { from_ = get_(); }
  // `k` is passed on unclamped, and every write is computed from `from_`, so Begin must have run
  // first.
  void Apply(float k) override { set_(Lerp(from_, to_, k)); }

 private:
  Getter<T> get_;
  Setter<T> set_;
  T to_;
  T from_{};
};

// The second argument only picks the overload by the type of the animated value; its value is
// ignored. One-dimensional offsets travel in x, so a 15 degree punch is carried as {15, 0} and
// comes back out as 15.
float Along(Vec2 offset, float) { return offset.x; }
Vec2 Along(Vec2 offset, Vec2) { return offset; }

// The start value plus a punch or shake offset; the offsets are drawn when the tween starts.
template <class T>
class OffsetAroundStart final : public TweenTrack {
 public:
  OffsetAroundStart(Getter<T> get, Setter<T> set, std::function<OffsetTrack()> make)
      : get_(std::move(get)), set_(std::move(set)), make_(std::move(make)) {}
  void Begin() override {
    from_ = get_();
    offsets_ = make_();
  }
  // Adds to the stored start, not to the current value, so offsets do not pile up from frame to
  // frame. Anything else that writes the same property meanwhile is overwritten.
  void Apply(float k) override { set_(from_ + Along(offsets_->Evaluate(k), from_)); }

 private:
  Getter<T> get_;
  Setter<T> set_;
  std::function<OffsetTrack()> make_;
  T from_{};
  // Empty until Begin runs; Apply dereferences it without a check.
  std::optional<OffsetTrack> offsets_;
};

// Follows a path whose first point is only known when the tween starts, which is why the waypoints
// are kept and the path is built in Begin.
class PathTrack final : public TweenTrack {
 public:
  PathTrack(Getter<Vec2> get, Setter<Vec2> set, std::vector<Vec2> waypoints, PathType type, int resolution)
      : get_(std::move(get)), set_(std::move(set)), waypoints_(std::move(waypoints)), type_(type),
        resolution_(resolution) {}
  void Begin() override {
    // The current position becomes point 0, so two waypoints make three points and two segments.
    // With no waypoints the path is that single point and the node is held where it started.
    std::vector<Vec2> points{get_()};
    points.insert(points.end(), waypoints_.begin(), waypoints_.end());
    path_.emplace(points, type_, resolution_);
  }
  // Unlike the lerp, the path holds at its ends when `k` leaves 0..1, so Back curves do not
  // overshoot here.
  void Apply(float k) override { set_(path_->Evaluate(k)); }

 private:
  Getter<Vec2> get_;
  Setter<Vec2> set_;
  std::vector<Vec2> waypoints_;
  PathType type_;
  int resolution_;
  std::optional<WaypointPath> path_;
};

// A null `node` makes an unbound tween. `target` is the alive token of a component, or empty when
// the node alone decides the lifetime.
template <class T>
Tween LerpTween(Node* node, std::weak_ptr<void> target, Getter<T> get, Setter<T> set, T to, float duration) {
  return TweenRegistry::Add(std::make_unique<LerpTrack<T>>(std::move(get), std::move(set), to), duration, node,
                            std::move(target));
}

// Takes a node but no component token, because the punches and shakes here change only the node's
// own rect.
template <class T>
Tween OffsetTween(Node& node, Getter<T> get, Setter<T> set, std::function<OffsetTrack()> make, float duration) {
  return TweenRegistry::Add(std::make_unique<OffsetAroundStart<T>>(std::move(get), std::move(set), std::move(make)),
                            duration, &node);
}

// The accessors below capture the node's address by value, so they stay usable after the helper
// returns, for as long as the node itself exists.
Getter<Vec2> LocalPosition(Node& n) {
  return [p = &n] { return p->rect().anchoredPosition; };
}
Setter<Vec2> SetLocalPosition(Node& n) {
  return [p = &n](Vec2 v) { p->rect().anchoredPosition = v; };
}
Getter<Vec2> LocalScale(Node& n) {
  return [p = &n] { return p->rect().localScale; };
}
Setter<Vec2> SetLocalScale(Node& n) {
  return [p = &n](Vec2 v) { p->rect().localScale = v; };
}
Getter<float> LocalRotation(Node& n) {
  return [p = &n] { return p->rect().localRotation; };
}
Setter<float> SetLocalRotation(Node& n) {
  return [p = &n](float v) { p->rect().localRotation = v; };
}
// Goes through the node's world position methods instead of a rect field; MoveWorld and Path share
// this pair.
Getter<Vec2> WorldPosition(Node& n) {
  return [p = &n] { return p->WorldPosition(); };
}
Setter<Vec2> SetWorldPosition(Node& n) {
  return [p = &n](Vec2 v) { p->SetWorldPosition(v); };
}

}  // namespace

Tween Tweens::Move(Node& node, Vec2 to, float duration) {
  return LerpTween<Vec2>(&node, {}, LocalPosition(node), SetLocalPosition(node), to, duration);
}

// Reads and writes x alone, so a MoveY can run on the same node at the same time. Move writes both
// axes and would compete with either.
Tween Tweens::MoveX(Node& node, float to, float duration) {
  Node* n = &node;
  return LerpTween<float>(
      n, {}, [n] { return n->rect().anchoredPosition.x; }, [n](float x) { n->rect().anchoredPosition.x = x; }, to,
      duration);
}

Tween Tweens::MoveY(Node& node, float to, float duration) {
  Node* n = &node;
  return LerpTween<float>(
      n, {}, [n] { return n->rect().anchoredPosition.y; }, [n](float y) { n->rect().anchoredPosition.y = y; }, to,
      duration);
}

Tween Tweens::MoveWorld(Node& node, Vec2 to, float duration) {
  return LerpTween<Vec2>(&node, {}, WorldPosition(node), SetWorldPosition(node), to, duration);
}

// Both axes end at `to` but each starts from its own value, so an uneven scale becomes even by the
// end.
Tween Tweens::Scale(Node& node, float to, float duration) { return Scale(node, Vec2{to, to}, duration); }

Tween Tweens::Scale(Node& node, Vec2 to, float duration) {
  return LerpTween<Vec2>(&node, {}, LocalScale(node), SetLocalScale(node), to, duration);
}

// Interpolates the plain number without wrapping: from 350 to 10 it turns back through 180 instead
// of going 20 degrees forward.
Tween Tweens::Rotate(Node& node, float degrees, float duration) {
  return LerpTween<float>(&node, {}, LocalRotation(node), SetLocalRotation(node), degrees, duration);
}

// Changes only the alpha and leaves the rgb to others. The token is passed because a component can
// go away before its node.
Tween Tweens::Fade(Graphic& graphic, float alpha, float duration) {
  Graphic* g = &graphic;
  return LerpTween<float>(
      &graphic.node(), graphic.AliveToken(), [g] { return g->color.a; }, [g](float a) { g->color.a = a; }, alpha,
      duration);
}

Tween Tweens::Fade(CanvasGroup& group, float alpha, float duration) {
  CanvasGroup* g = &group;
  return LerpTween<float>(
      &group.node(), group.AliveToken(), [g] { return g->alpha; }, [g](float a) { g->alpha = a; }, alpha, duration);
}

// Writes the whole colour, alpha included, so it competes with a Fade running on the same graphic.
// The type is spelled engine::Color because plain Color names this function inside the class.
Tween Tweens::Color(Graphic& graphic, engine::Color to, float duration) {
  Graphic* g = &graphic;
  return LerpTween<engine::Color>(
      &graphic.node(), graphic.AliveToken(), [g] { return g->color; }, [g](engine::Color c) { g->color = c; }, to,
      duration);
}

Tween Tweens::FillAmount(Image& image, float to, float duration) {
  Image* i = &image;
  return LerpTween<float>(
      &image.node(), image.AliveToken(), [i] { return i->fillAmount; }, [i](float f) { i->fillAmount = f; }, to,
      duration);
}

// The lambda runs only when the tween starts, long after this call may have returned, so it copies
// its arguments; capturing by reference would leave them dangling.
Tween Tweens::PunchPosition(Node& node, Vec2 punch, float duration, int vibrato, float elasticity) {
  return OffsetTween<Vec2>(
      node, LocalPosition(node), SetLocalPosition(node),
      [=] { return OffsetTrack::Punch(punch, duration, vibrato, elasticity); }, duration);
}

Tween Tweens::PunchScale(Node& node, Vec2 punch, float duration, int vibrato, float elasticity) {
  return OffsetTween<Vec2>(
      node, LocalScale(node), SetLocalScale(node),
      [=] { return OffsetTrack::Punch(punch, duration, vibrato, elasticity); }, duration);
}

// The angle goes in x, the component that Along reads for float values.
Tween Tweens::PunchRotation(Node& node, float degrees, float duration, int vibrato, float elasticity) {
  return OffsetTween<float>(
      node, LocalRotation(node), SetLocalRotation(node),
      [=] { return OffsetTrack::Punch({degrees, 0.0f}, duration, vibrato, elasticity); }, duration);
}

// Duration comes before strength here, but OffsetTrack::Shake takes strength first.
Tween Tweens::ShakePosition(Node& node, float duration, Vec2 strength, int vibrato, float randomness, bool fadeOut) {
  return OffsetTween<Vec2>(
      node, LocalPosition(node), SetLocalPosition(node),
      [=] { return OffsetTrack::Shake(strength, duration, vibrato, randomness, fadeOut); }, duration);
}

Tween Tweens::ShakeRotation(Node& node, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  return OffsetTween<float>(
      node, LocalRotation(node), SetLocalRotation(node),
      [=] { return OffsetTrack::Shake({strength, 0.0f}, duration, vibrato, randomness, fadeOut); }, duration);
}

Tween Tweens::Path(Node& node, std::vector<Vec2> waypoints, float duration, PathType type, int resolution) {
  return TweenRegistry::Add(
      std::make_unique<PathTrack>(WorldPosition(node), SetWorldPosition(node), std::move(waypoints), type, resolution),
      duration, &node);
}

// Differs from Path only in its accessors: waypoints are anchored positions, so the motion follows
// the parent if that moves.
Tween Tweens::LocalPath(Node& node, std::vector<Vec2> waypoints, float duration, PathType type, int resolution) {
  return TweenRegistry::Add(
      std::make_unique<PathTrack>(LocalPosition(node), SetLocalPosition(node), std::move(waypoints), type, resolution),
      duration, &node);
}

// With no node or token, nothing here ends the tween when its target goes away. Whatever the
// getter and setter capture must outlive it, unless the caller binds or kills it in time.
Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
  return LerpTween<float>(nullptr, {}, std::move(getter), std::move(setter), to, duration);
}

Tween Tweens::To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 to, float duration) {
  return LerpTween<Vec2>(nullptr, {}, std::move(getter), std::move(setter), to, duration);
}

Tween Tweens::To(std::function<engine::Color()> getter, std::function<void(engine::Color)> setter, engine::Color to,
                 float duration) {
  return LerpTween<engine::Color>(nullptr, {}, std::move(getter), std::move(setter), to, duration);
}

int Tweens::Kill(Node& node, bool complete) { return TweenRegistry::KillBoundTo(node, complete); }

size_t Tweens::Count() { return TweenRegistry::Count(); }

void Tweens::Clear() { TweenRegistry::Clear(); }

}  // namespace engine
