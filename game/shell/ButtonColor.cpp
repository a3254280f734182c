#include "game/shell/ButtonColor.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

float Luminance(engine::Color c) {
  auto lin = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}

float Contrast(engine::Color a, engine::Color b) {
  const float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

constexpr engine::Color kDarkText = engine::Color::Hex(0x1e1e26);

}  // namespace

void ButtonColor::RecolourTexts(bool isGrey) {
  // A salmon or white label on the grey veil read at about 2 : 1; on the veil every text takes
  // whichever of near-black and white reads better there (at least 4.5 : 1 on the greys in use).
  if (texts_.empty() && isGrey) {
    std::vector<engine::Text*> found;
    node().GetComponentsInChildren(found, true);
    for (engine::Text* t : found) texts_.push_back({t, t->color, t->outlines});
  }
  const engine::Color onVeil =
      Contrast(kDarkText, maskFace) >= Contrast(engine::Color::White(), maskFace) ? kDarkText : engine::Color::White();
  for (OwnLook& own : texts_) {
    engine::Text& text = *own.text;
    const float alpha = text.color.a;
    const engine::Color c = isGrey ? onVeil : own.color;
    text.color = {c.r, c.g, c.b, alpha};
    // A coloured rim (salmon on a primary button) would carry the button's colour onto the veil.
    for (size_t i = 0; i < text.outlines.size(); ++i) {
      text.outlines[i] = own.outlines[i];
      if (isGrey) text.outlines[i].enabled = false;
    }
  }
}

void ButtonColor::ApplyLook(bool isGrey) {
  if (mask) {
    mask->node().SetActive(isGrey);
    RecolourTexts(isGrey);
    return;
  }
  const std::vector<std::string>& pictures = isGrey ? greybtn : normalbtn;
  const size_t n = std::min(btnImg.size(), pictures.size());
  for (size_t i = 0; i < n; ++i) {
    if (btnImg[i]) btnImg[i]->sprite = pictures[i];
  }
  if (btnText) {
    for (auto& outline : btnText->outlines) outline.color = isGrey ? grey : normal;
  }
}

}  // namespace game
