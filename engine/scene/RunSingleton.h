// The rule of components that live for the whole run: the first instance stays and survives scene
// changes; a copy that a later scene brings destroys its own object at once.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Call from Awake with the class's static instance pointer. Returns false for a copy, whose object is
/// already on its way out and which should do nothing more.
template <class T>
bool KeepFirstInstance(T* self, T*& single, bool surviveSceneChanges = true) {
  if (single && single != self) {
    Node::Destroy(&self->node());
    return false;
  }
  single = self;
  if (surviveSceneChanges) Node::DontDestroyOnLoad(&self->node());
  return true;
}

}  // namespace engine
