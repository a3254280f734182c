// Base of the screen objects that take the control or the experimental form of the UI experiment.
// The form is picked once, when the object starts; scenes wire the node fields before that.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class UITestVariant : public engine::Component {
 public:
  /// Players of a UI group other than 0 see the experimental form.
  static bool isExperimental();

 protected:
  void Start() override { Apply(isExperimental()); }
  virtual void Apply(bool experimental) = 0;
};

}  // namespace game
