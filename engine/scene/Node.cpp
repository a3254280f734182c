/*
 * Keeps an owning tree: a parent holds its children by unique_ptr, and parent_ is a plain back
 * pointer. Adding, reparenting and toggling a node end in RefreshLifecycle, which walks down from
 * that node and tells components whether they are on, meaning the scene is live and no node up to
 * the root is inactive. Sizes and world matrices are worked out on demand by recursion towards the
 * root, with nothing cached. Destroy only queues a node with Engine, while TearDown runs the
 * destroy step and leaves the nodes in place for their owner to free.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/scene/ComponentLifecycle.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() = default;

Node& Node::AddChild(std::string name) { return AddChild(std::make_unique<Node>(std::move(name))); }

// The child must not be null. It is linked and stored before the refresh, because liveness and
// activity are read through parent_.
Node& Node::AddChild(std::unique_ptr<Node> child) {
  Node& ref = *child;
  child->parent_ = this;
  children_.push_back(std::move(child));
  ref.RefreshLifecycle();
  return ref;
}

// Hands ownership to the caller, so dropping the result frees the subtree. No lifecycle step runs
// here; a node without a parent gives null.
std::unique_ptr<Node> Node::DetachFromParent() {
  if (!parent_) return nullptr;
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
  std::unique_ptr<Node> self = std::move(*it);
  siblings.erase(it);
  parent_ = nullptr;
  return self;
}

void Node::SetParent(Node& newParent, int index) {
  if (&newParent == parent_ && index < 0) return;
  if (newParent.IsDescendantOf(*this) || &newParent == this) return;  // would make a cycle
  std::unique_ptr<Node> self = DetachFromParent();
  // A node without a parent is not owned by a sibling list, so there is nothing to move.
  if (!self) return;
  parent_ = &newParent;
  auto& siblings = newParent.children_;
  // The index counts siblings after this node was taken out: moving A of [A, B, C] to 1 within the
  // same parent gives [B, A, C]. Negative or too large values append.
  const auto at = index < 0 || index > static_cast<int>(siblings.size()) ? siblings.end() : siblings.begin() + index;
  siblings.insert(at, std::move(self));
  RefreshLifecycle();
}

int Node::siblingIndex() const {
  if (!parent_) return 0;
  const auto& s = parent_->children_;
  return static_cast<int>(std::find_if(s.begin(), s.end(), [this](const auto& p) { return p.get() == this; }) -
                          s.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  const int from = siblingIndex();
  // For A in [A, B, C], 1 << 30 clamps to 2; the erase leaves [B, C], and inserting at 2 gives [B,
  // C, A]. Order does not affect activity, so no refresh follows.
  const int to = std::clamp(index, 0, static_cast<int>(s.size()) - 1);
  if (from == to) return;
  std::unique_ptr<Node> self = std::move(s[static_cast<size_t>(from)]);
  s.erase(s.begin() + from);
  s.insert(s.begin() + to, std::move(self));
}

void Node::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Node::SetAsFirstSibling() { SetSiblingIndex(0); }

// An empty path gives this node. The first matching child is followed without backtracking, so
// with two children named A, "A/B" looks only in the first. Nodes waiting for destruction are
// skipped.
Node* Node::Find(std::string_view path) const {
  const Node* at = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Node* next = nullptr;
    for (const auto& c : at->children_) {
      if (!c->destroyPending_ && c->name_ == part) {
        next = c.get();
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Node*>(at);
}

std::string Node::Path() const {
  if (!parent_) return "";
  const std::string above = parent_->Path();
  return above.empty() ? name_ : above + "/" + name_;
}

Scene* Node::scene() const {
  const Node* n = this;
  while (n->parent_) n = n->parent_;
  // Only a scene's root carries the pointer, so a detached subtree yields null and counts as not
  // live.
  return n->sceneOfRoot_;
}

bool Node::IsDescendantOf(const Node& ancestor) const {
  for (const Node* n = parent_; n; n = n->parent_) {
    if (n == &ancestor) return true;
  }
  return false;
}

bool Node::IsLive() const {
  const Scene* s = scene();
  return s && s->isLive();
}

bool Node::activeInHierarchy() const {
  for (const Node* n = this; n; n = n->parent_) {
    if (!n->active_) return false;
  }
  return true;
}

void Node::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  RefreshLifecycle();
}

void Node::RefreshLifecycle() {
  if (tornDown_) return;
  const bool on = IsLive() && activeInHierarchy();
  // Index loops: hooks may add components or children while this runs.
  for (size_t i = 0; i < components_.size(); ++i) ComponentLifecycle::Refresh(*components_[i], on);
  // A snapshot: a child's Awake may move it elsewhere (DontDestroyOnLoad) or add siblings.
  std::vector<Handle<Node>> children;
  children.reserve(children_.size());
  for (const auto& c : children_) children.emplace_back(c.get());
  for (auto& child : children) {
    // The handle reads null if an earlier hook freed the child, and the parent check skips one
    // that moved away, which SetParent has already refreshed.
    if (Node* c = child.Get(); c && c->parent_ == this) c->RefreshLifecycle();
  }
}

void Node::AttachComponent(std::unique_ptr<Component> component) {
  component->node_ = this;
  Component& ref = *component;
  components_.push_back(std::move(component));
  // node_ is set and the component stored before this call, so hooks can reach the node. On a
  // torn-down node the component is kept but not started.
  if (!tornDown_) ComponentLifecycle::Refresh(ref, IsLive() && activeInHierarchy());
}

void Node::TearDown() {
  if (tornDown_) return;
  // Set before any hook runs, so a nested TearDown returns at once and RefreshLifecycle cannot
  // switch components back on.
  tornDown_ = true;
  for (size_t i = 0; i < components_.size(); ++i) ComponentLifecycle::RunDestroy(*components_[i]);
  // A snapshot: a child's OnDisable may move it elsewhere, which would shift its siblings' indexes.
  std::vector<Handle<Node>> children;
  children.reserve(children_.size());
  for (const auto& c : children_) children.emplace_back(c.get());
  for (auto& child : children) {
    if (Node* c = child.Get(); c && c->parent_ == this) c->TearDown();
  }
}

Vec2 Node::Size() const {
  if (!parent_) return rect_.sizeDelta;
  return rect_.SizeIn(parent_->Size());
}

Affine Node::WorldMatrix() const {
  if (!parent_) return Affine::Translate(rect_.anchoredPosition) * Affine::RotateDegrees(rect_.localRotation) *
                       Affine::Scale(rect_.localScale);
  return parent_->WorldMatrix() * rect_.LocalMatrix(parent_->Size(), parent_->rect_.pivot);
}

Vec2 Node::WorldPosition() const { return WorldMatrix().Apply({0, 0}); }

void Node::SetWorldPosition(Vec2 world) {
  if (!parent_) {
    rect_.anchoredPosition = world;
    return;
  }
  // Solve for the anchored position that puts the pivot at `world` in the parent's frame.
  const Vec2 inParent = parent_->WorldMatrix().Inverse().Apply(world);
  RectTransform zero = rect_;
  zero.anchoredPosition = {0, 0};
  // Rotation and scale leave the origin fixed, so this is the anchor reference point alone. In a
  // 200 x 100 parent with centred pivot and anchors at 0, base is (-100, -50); reaching (10, 20)
  // then takes an anchored position of (110, 70).
  const Vec2 base = zero.LocalMatrix(parent_->Size(), parent_->rect_.pivot).Apply({0, 0});
  rect_.anchoredPosition = inParent - base;
}

void Node::WorldCorners(Vec2 out[4]) const {
  const Vec2 size = Size();
  // The local origin is the pivot: size 100 x 100 with pivot 0.5 spans -50 to 50.
  const Vec2 lo = rect_.pivot * size * -1.0f;
  const Vec2 hi = lo + size;
  const Affine m = WorldMatrix();
  out[0] = m.Apply({lo.x, lo.y});
  out[1] = m.Apply({lo.x, hi.y});
  out[2] = m.Apply({hi.x, hi.y});
  out[3] = m.Apply({hi.x, lo.y});
}

Rect Node::WorldBounds() const {
  Vec2 c[4];
  WorldCorners(c);
  float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
  for (int i = 1; i < 4; ++i) {
    minX = std::min(minX, c[i].x);
    maxX = std::max(maxX, c[i].x);
    minY = std::min(minY, c[i].y);
    maxY = std::max(maxY, c[i].y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

void Node::Destroy(Node* node) {
  if (!node || node->destroyPending_) return;
  // Marked at once, so Find stops returning the node and a second call does not queue it again.
  node->destroyPending_ = true;
  Engine::QueueDestroy(node);
}

void Node::Destroy(Component* component) {
  if (component) Engine::QueueDestroy(component);
}

void Node::DontDestroyOnLoad(Node* node) {
  if (!node) return;
  Scene& persistent = SceneManager::PersistentScene();
  if (node->scene() == &persistent) return;
  // The node leaves its former parent and becomes a direct child of the persistent root, taking
  // its subtree along.
  node->SetParent(persistent.root());
}

}  // namespace engine
