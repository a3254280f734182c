/*
 * Keeps the typed text as UTF-8 bytes, cutting it only between characters. Key events reach every
 * box subscribed in Awake, so Typed ignores them unless focused_, shared by all boxes, points at
 * this one.
 */
#include "engine/input/InputField.h"

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

/// The longest length up to `limit` that does not cut a UTF-8 character.
size_t WholeCharacters(const std::string& s, size_t limit) {
  if (limit >= s.size()) return s.size();
  while (limit > 0 && IsContinuation(s[limit])) --limit;
  return limit;
}

}  // namespace

void InputField::Awake() {
  typing_ = Input::KeyTyped().Subscribe([this](const KeyEvent& e) { Typed(e); });
  Show();
}

void InputField::OnDisable() {
  if (focused_ == this) focused_ = nullptr;
}

void InputField::OnDestroy() {
  if (focused_ == this) focused_ = nullptr;
}

void InputField::Focus() { focused_ = this; }

void InputField::OnPointerClick(const PointerEventData&) { Focus(); }

void InputField::SetText(std::string text) {
  text_ = std::move(text);
  // Typed text past the limit is lost from the end, since Typed appends before the cut made here.
  text_.resize(WholeCharacters(text_, characterLimit));
  Show();
}

void InputField::Typed(const KeyEvent& e) {
  if (focused_ != this) return;
  if (e.key == Key::Erase) {
    // With "aé", three bytes long, the limit is 2; byte 2 continues the é, so the cut moves back
    // to 1 and leaves "a".
    text_.resize(text_.empty() ? 0 : WholeCharacters(text_, text_.size() - 1));
    Show();
  } else if (!e.text.empty()) {
    SetText(text_ + e.text);
  }
}

void InputField::Show() {
  if (textComponent) {
    textComponent->text = text_;
    textComponent->node().SetActive(!text_.empty());
  }
  if (placeholder) placeholder->node().SetActive(text_.empty());
}

}  // namespace engine
