/*
 * Collects pointer and key events in a queue and delivers them in the engine's Input phase,
 * turning raw positions into press, drag, leave, enter and click calls on UI nodes. One static
 * InputState holds everything. ProcessQueue routes each queued event, and a Press per pointer id
 * carries a gesture from Down through Move to Up. The flags for keys and movement are cleared as a
 * pass begins, so they describe the latest pass.
 */
#include "engine/input/Input.h"

#include <map>
#include <variant>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Raycaster.h"

namespace engine {
namespace {

// One pointer's gesture from down to up. The three nodes can differ: for a button in a draggable
// list, the button takes the press and the click while the list takes the drag.
struct Press {
  Vec2 pressPosition;
  Vec2 lastPosition;
  Handle<Node> pressNode;  // receives up, leave and enter
  Handle<Node> clickNode;  // the click handler under the press
  Handle<Node> dragNode;
  bool over = true;        // the pointer is over pressNode
  bool dragging = false;
  bool eligibleForClick = true;
};

struct InputState {
  // One queue for both kinds keeps pointer and key events in the order they arrived.
  std::vector<std::variant<PointerEvent, KeyEvent>> queue;
  std::map<int, Press> presses;
  Event<> backPressed;
  Event<> anyKey;
  Event<const KeyEvent&> keyTyped;
  bool anyKeyDown = false;
  bool backKeyDown = false;
  bool pointerMoved = false;
  Subscription phase;
  Subscription reset;
};

InputState& State() {
  static InputState state;
  return state;
}

bool IsSelfOrInside(const Node* hit, const Node& node) { return hit && (hit == &node || hit->IsDescendantOf(node)); }

PointerEventData DataFor(int id, const Press& p, Vec2 position) {
  // The delta is measured from lastPosition, so this must run before lastPosition is moved on.
  return {id, position, p.pressPosition, position - p.lastPosition};
}

void Down(int id, Vec2 pos) {
  InputState& s = State();
  s.anyKeyDown = true;
  s.anyKey.Emit();
  Node* hit = Input::HitTest(pos);
  Press p;
  p.pressPosition = p.lastPosition = pos;
  Node* press = FindHandlerNode<PointerDownHandler>(hit);
  Node* click = FindHandlerNode<PointerClickHandler>(hit);
  // A node that handles only clicks still becomes pressNode, so it can receive up, leave and
  // enter.
  p.pressNode = press ? press : click;
  p.clickNode = click;
  p.dragNode = FindHandlerNode<DragHandler>(hit);
  // Stored before the handler runs, so pointerPressed() is already true inside OnPointerDown.
  s.presses[id] = p;
  const PointerEventData e = DataFor(id, p, pos);
  ExecuteOn<PointerDownHandler>(press, [&](PointerDownHandler& h) { h.OnPointerDown(e); });
}

void Move(int id, Vec2 pos) {
  InputState& s = State();
  auto it = s.presses.find(id);
  // Movement of a pointer that is not pressed is dropped, and so is a move to the same place.
  if (it == s.presses.end() || pos == it->second.lastPosition) return;
  s.pointerMoved = true;
  Press& p = it->second;
  const PointerEventData e = DataFor(id, p, pos);
  p.lastPosition = pos;

  // The distance counts from the press position, so many small moves add up to a drag. Passing the
  // threshold rules out a click for the rest of the gesture.
  if (!p.dragging && p.dragNode && (pos - p.pressPosition).Length() >= Input::kDragThreshold) {
    p.dragging = true;
    p.eligibleForClick = false;
    ExecuteOn<DragHandler>(p.dragNode.Get(), [&](DragHandler& h) { h.OnBeginDrag(e); });
    // The drag takes the gesture over: whatever was pressed is released now.
    if (p.pressNode.Get() != p.dragNode.Get()) {
      ExecuteOn<PointerUpHandler>(p.pressNode.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(e); });
      p.pressNode = nullptr;
    }
  }
  // The move that begins a drag also sends its first OnDrag, right after OnBeginDrag.
  if (p.dragging) ExecuteOn<DragHandler>(p.dragNode.Get(), [&](DragHandler& h) { h.OnDrag(e); });

  if (Node* pressed = p.pressNode.Get()) {
    const bool over = IsSelfOrInside(Input::HitTest(pos), *pressed);
    if (p.over && !over) ExecuteOn<PointerExitHandler>(pressed, [&](PointerExitHandler& h) { h.OnPointerExit(e); });
    if (!p.over && over) ExecuteOn<PointerEnterHandler>(pressed, [&](PointerEnterHandler& h) { h.OnPointerEnter(e); });
    p.over = over;
  }
}

void Up(int id, Vec2 pos) {
  InputState& s = State();
  Move(id, pos);  // an up away from the last position slides there first
  auto it = s.presses.find(id);
  if (it == s.presses.end()) return;
  // Copied and erased before any handler is called, so handlers see the pointer as released and
  // the code below does not depend on the map entry.
  const Press p = it->second;
  s.presses.erase(it);
  const PointerEventData e = DataFor(id, p, pos);
  ExecuteOn<PointerUpHandler>(p.pressNode.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(e); });
  // A click needs the same click handler under the release as under the press; sliding off a
  // button before letting go cancels it.
  if (p.eligibleForClick && p.clickNode && FindHandlerNode<PointerClickHandler>(Input::HitTest(pos)) == p.clickNode.Get()) {
    ExecuteOn<PointerClickHandler>(p.clickNode.Get(), [&](PointerClickHandler& h) { h.OnPointerClick(e); });
  }
  if (p.dragging) ExecuteOn<DragHandler>(p.dragNode.Get(), [&](DragHandler& h) { h.OnEndDrag(e); });
}

void Route(const PointerEvent& e) {
  switch (e.phase) {
    case PointerPhase::Down:
      if (State().presses.count(e.pointerId)) Up(e.pointerId, e.position);  // a lost up: finish that press first
      Down(e.pointerId, e.position);
      break;
    case PointerPhase::Move:
      Move(e.pointerId, e.position);
      break;
    case PointerPhase::Up:
      Up(e.pointerId, e.position);
      break;
  }
}

void Route(const KeyEvent& e) {
  InputState& s = State();
  s.anyKeyDown = true;
  s.anyKey.Emit();
  if (e.key == Key::Back) {
    // Set before the events go out, so that a handler calling UseBackKey() has the last word.
    s.backKeyDown = true;
    s.backPressed.Emit();
  }
  s.keyTyped.Emit(e);
}

void ProcessQueue() {
  InputState& s = State();
  s.anyKeyDown = s.backKeyDown = s.pointerMoved = false;
  // Events queued by handlers during this pass wait for the next frame.
  const auto events = std::move(s.queue);
  s.queue.clear();
  for (const auto& ev : events) std::visit([](const auto& x) { Route(x); }, ev);
}

void Enqueue(std::variant<PointerEvent, KeyEvent> ev) {
  InputState& s = State();
  // The first event hooks the queue into the frame loop; if that subscription is no longer active,
  // the next event subscribes again.
  if (!s.phase.Active()) {
    s.phase = Engine::OnPhase(FramePhase::Input, ProcessQueue);
    s.reset = Engine::Resetting().Subscribe([] { Input::Reset(); });
  }
  s.queue.push_back(ev);
}

}  // namespace

void Input::Push(const PointerEvent& e) { Enqueue(e); }
void Input::Push(const KeyEvent& e) { Enqueue(e); }

// Both events are handled in one pass, so a single frame completes the tap.
void Input::Tap(Vec2 canvasPos) {
  Push(PointerEvent{PointerPhase::Down, canvasPos, 0});
  Push(PointerEvent{PointerPhase::Up, canvasPos, 0});
}

void Input::PressBack() { Push(KeyEvent{Key::Back, {}}); }
void Input::Type(const std::string& text) { Push(KeyEvent{Key::Other, text}); }

// Canvas coordinates have their origin at the centre, and the edges count as inside: a width of
// 1080 accepts x from -540 to 540.
bool Input::OnScreen(Vec2 canvasPos) {
  const Vec2 half = Scene::canvasSize / 2.0f;
  return canvasPos.x >= -half.x && canvasPos.x <= half.x && canvasPos.y >= -half.y && canvasPos.y <= half.y;
}

Node* Input::HitTest(Vec2 canvasPos) {
  // No finger lands outside the screen, whatever lies there.
  if (!OnScreen(canvasPos)) return nullptr;
  Graphic* g = Raycaster::HitTest(canvasPos);
  return g ? &g->node() : nullptr;
}

bool Input::IsHittable(const Node& node) {
  if (!node.activeInHierarchy() || node.isDestroyPending() || !node.IsLive()) return false;
  const Node* hit = HitTest(node.WorldBounds().Center());
  // A hit on a descendant counts, such as a label on a button, and so does one on an ancestor. A
  // sibling drawn on top does not.
  return hit && (IsSelfOrInside(hit, node) || node.IsDescendantOf(*hit));
}

Event<>& Input::BackPressed() { return State().backPressed; }
Event<>& Input::AnyKey() { return State().anyKey; }
Event<const KeyEvent&>& Input::KeyTyped() { return State().keyTyped; }
bool Input::anyKeyDown() { return State().anyKeyDown; }
bool Input::backKeyDown() { return State().backKeyDown; }
// Marks the key as handled, so later readers of backKeyDown() in this frame get false.
void Input::UseBackKey() { State().backKeyDown = false; }
bool Input::pointerMoved() { return State().pointerMoved; }
bool Input::pointerPressed() { return !State().presses.empty(); }

// Drops open presses without sending up, click or end of drag. Listeners and the phase
// subscription stay.
void Input::Reset() {
  InputState& s = State();
  s.queue.clear();
  s.presses.clear();
  s.anyKeyDown = s.backKeyDown = s.pointerMoved = false;
}

}  // namespace engine
