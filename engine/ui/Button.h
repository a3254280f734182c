// A pressable control. Press fires on pointer down, leave when the pointer slides off while pressed,
// release on pointer up, and click on an up over the button after a press on it; a press released
// elsewhere does not click. Nothing fires while the button or an enclosing group is not interactable.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Button : public Component,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler,
               public PointerExitHandler,
               public PointerEnterHandler {
 public:
  bool interactable = true;
  Event<> onClick;
  Event<> onPress;
  Event<> onRelease;
  Event<> onLeave;

  /// Its own flag and every enclosing CanvasGroup's.
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }

  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnPointerClick(const PointerEventData& e) override;
  void OnPointerExit(const PointerEventData& e) override;
  void OnPointerEnter(const PointerEventData& e) override;

 protected:
  void OnDisable() override { pressed_ = over_ = armed_ = false; }

 private:
  bool pressed_ = false;  // down on it and not yet released
  bool over_ = false;     // while pressed: the pointer is over it
  bool armed_ = false;    // the last press began while interactable; a click may follow
};

}  // namespace engine
