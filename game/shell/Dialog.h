// A dialog component: reached through T::single and, when it wakes, registered under its catalogue
// id beside its Panel and hidden until it is opened (PanelCatalogue::RegisterDialog).
#pragma once

#include "engine/scene/SceneSingle.h"
#include "game/shell/PanelCatalogue.h"

namespace game {

template <class T, PanelId id>
class Dialog : public engine::SceneSingle<T> {
 protected:
  void Awake() override {
    engine::SceneSingle<T>::Awake();
    PanelCatalogue::RegisterDialog(id, *this);
  }
};

}  // namespace game
