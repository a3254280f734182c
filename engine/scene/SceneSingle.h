// The instance of a scene component that others reach through T::single: set when it wakes and
// cleared when it goes, if it is still the one, so the last one created is the one reached.
// A class that has more to do in Awake or OnDestroy calls these from its own.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

template <class T>
class SceneSingle : public Component {
 public:
  static inline T* single = nullptr;

 protected:
  void Awake() override { single = static_cast<T*>(this); }
  void OnDestroy() override {
    if (single == this) single = nullptr;
  }
};

}  // namespace engine
