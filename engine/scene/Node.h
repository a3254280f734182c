// A screen object: a name, a place in the hierarchy, an active flag, a rect transform and components.
// Destruction is deferred to the end of the frame.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/RectTransform.h"

namespace engine {

class Scene;

class Node : public Lifetime {
 public:
  explicit Node(std::string name = "Node");
  ~Node();

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // Hierarchy
  Node* parent() const { return parent_; }
  size_t childCount() const { return children_.size(); }
  Node* child(size_t i) const { return children_[i].get(); }
  Node& AddChild(std::string name);
  Node& AddChild(std::unique_ptr<Node> child);
  /// Moves this node under `newParent` (at the end, or at `index`); keeps its local transform.
  void SetParent(Node& newParent, int index = -1);
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  /// A descendant by a relative path of names joined by '/'; nullptr when absent.
  Node* Find(std::string_view path) const;
  /// Names from the scene root (excluded) to this node, joined by '/'.
  std::string Path() const;
  Scene* scene() const;
  bool IsDescendantOf(const Node& ancestor) const;

  // Activity
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  // Geometry
  RectTransform& rect() { return rect_; }
  const RectTransform& rect() const { return rect_; }
  /// Current size in canvas units (the anchors stretched over the parent's size).
  Vec2 Size() const;
  Affine WorldMatrix() const;
  /// World position of the pivot.
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 world);
  /// The node's rectangle corners in world space: bottom-left, top-left, top-right, bottom-right.
  void WorldCorners(Vec2 out[4]) const;
  /// Axis-aligned bounds of the world corners.
  Rect WorldBounds() const;

  // Components
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    AttachComponent(std::move(owned));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (c->destroyed_) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (includeInactive || activeInHierarchy()) {
      if (T* t = GetComponent<T>()) return t;
    }
    for (const auto& ch : children_) {
      if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : components_) {
      if (c->destroyed_) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    for (const auto& ch : children_) ch->GetComponentsInChildren(out, includeInactive);
  }
  size_t componentCount() const { return components_.size(); }
  Component* component(size_t i) const { return components_[i].get(); }

  /// Destroys the node (with its subtree) at the end of the frame.
  static void Destroy(Node* node);
  /// Destroys one component at the end of the frame.
  static void Destroy(Component* component);
  /// Keeps the node's subtree across scene changes; the node moves to the persistent root.
  static void DontDestroyOnLoad(Node* node);
  bool isDestroyPending() const { return destroyPending_; }

  // Called by the scene code only.
  void SetSceneRoot(Scene* scene) { sceneOfRoot_ = scene; }
  /// Brings every component of the subtree up to date with its activity (awake, enable, disable).
  void RefreshLifecycle();
  /// Runs OnDisable/OnDestroy for the subtree and frees its components; children go with the node.
  void TearDown();
  std::unique_ptr<Node> DetachFromParent();
  bool IsLive() const;

 private:
  void AttachComponent(std::unique_ptr<Component> component);

  std::string name_;
  Node* parent_ = nullptr;
  Scene* sceneOfRoot_ = nullptr;  // set on a scene's root node only
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  RectTransform rect_;
  bool active_ = true;
  bool destroyPending_ = false;
  bool tornDown_ = false;

  friend class Scene;
  friend class Engine;
};

template <class T>
T* Component::GetComponent() const {
  return node_->GetComponent<T>();
}

}  // namespace engine
