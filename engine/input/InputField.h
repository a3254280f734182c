// A one-line text box: a tap focuses it, typed text goes in at its end and the erase key takes the
// last character off; the shown label is the text or, while it is empty, the placeholder. One box
// has the focus at a time. It handles pointer and key events, so it lives with the input module.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Text;

class InputField : public Component, public PointerClickHandler {
 public:
  /// Shows what was typed.
  Text* textComponent = nullptr;
  /// Shown while the box is empty.
  Text* placeholder = nullptr;
  /// Longest text kept, in bytes of UTF-8.
  size_t characterLimit = 64;

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  bool isFocused() const { return focused_ == this; }
  void Focus();

  void OnPointerClick(const PointerEventData& e) override;

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Typed(const KeyEvent& e);
  void Show();

  std::string text_;
  Subscription typing_;
  static inline InputField* focused_ = nullptr;
};

}  // namespace engine
