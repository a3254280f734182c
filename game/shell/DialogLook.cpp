/*
 * Builds dialogs and buttons out of plain image nodes. The card, its shadow, the ribbon, button
 * faces and grey faces are all rounded boxes, each a node with six image children, coloured from a
 * DialogLook that is filled from the theme's palette. Later siblings draw over earlier ones, so
 * the order of adding children sets the layering. The dialog has to exist before its close button,
 * which is placed from the dialog's size, and a button before its grey face, which is slotted in
 * by child index.
 */
#include "game/shell/DialogLook.h"
#include "game/shell/ThemePalette.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/i18n/TextFont.h"
#include "game/shell/ButtonAnim.h"
#include "game/shell/ButtonColor.h"

namespace game {
namespace {

constexpr float kCardRadius = 56.0f;
// Shared by button faces and their grey faces, so that a grey face covers its button exactly.
constexpr float kButtonRadius = 44.0f;
/// Room a button label leaves at each end of its pill.
constexpr float kLabelInset = 24.0f;
constexpr float kShadowDrop = 16.0f;
constexpr engine::Vec2 kRibbonSize{560.0f, 130.0f};
/// The pieces AddRoundedBox makes a box of.
constexpr int kRoundedBoxPieces = 6;

engine::Image& AddPiece(engine::Node& box, const char* name, engine::Vec2 pos, engine::Vec2 size, const char* sprite,
                        engine::Color color) {
  engine::Node& piece = box.AddChild(name);
  piece.rect().anchoredPosition = pos;
  piece.rect().sizeDelta = size;
  auto& image = piece.AddComponent<engine::Image>();
  image.sprite = sprite;
  image.color = color;
  return image;
}

engine::Text& AddLabel(engine::Node& parent, const std::string& text, int fontSize, engine::Color color,
                       engine::Color outline) {
  // A label keeps clear of its pill's rounded ends, so a long word shrinks before it touches them.
  const engine::Vec2 size = parent.rect().sizeDelta;
  // Narrow buttons get a smaller inset: a 110-wide one takes 11 and leaves 88 for the label, while
  // from 240 up the full 24 applies.
  const float inset = std::min(kLabelInset, size.x * 0.1f);
  engine::Text& label = AddText(parent, "Label", text, {0.0f, 0.0f}, {size.x - 2.0f * inset, size.y}, fontSize, color);
  label.outlines[0] = {true, outline, {3.0f, -3.0f}};
  return label;
}

}  // namespace

engine::Color Darker(engine::Color c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

engine::Node& AddRoundedBox(engine::Node& parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                            float radius, engine::Color color) {
  engine::Node& box = parent.AddChild(name);
  box.rect().anchoredPosition = pos;
  box.rect().sizeDelta = size;
  // A radius above half the shorter side would give a bar negative size. The 560 x 130 ribbon has
  // r = 65, so its wide bar has no height and its ends are half circles.
  const float r = std::min(radius, std::min(size.x, size.y) / 2.0f);
  AddPiece(box, "Wide", {0.0f, 0.0f}, {size.x, size.y - 2.0f * r}, "", color);
  AddPiece(box, "Tall", {0.0f, 0.0f}, {size.x - 2.0f * r, size.y}, "", color);
  // Circle centres lie r inside the edges: for a 110 square with r = 44, cx is 11 and the circle
  // reaches 11 + 44 = 55, the edge.
  const float cx = size.x / 2.0f - r;
  const float cy = size.y / 2.0f - r;
  AddPiece(box, "CornerTL", {-cx, cy}, {2.0f * r, 2.0f * r}, "ui/circle", color);
  AddPiece(box, "CornerTR", {cx, cy}, {2.0f * r, 2.0f * r}, "ui/circle", color);
  AddPiece(box, "CornerBL", {-cx, -cy}, {2.0f * r, 2.0f * r}, "ui/circle", color);
  AddPiece(box, "CornerBR", {cx, -cy}, {2.0f * r, 2.0f * r}, "ui/circle", color);
  return box;
}

DialogLook DialogLook::ForTheme(int themeId) {
  const ThemePalette& p = Palette(themeId);
  // Filled by position, so the order must follow DialogLook's fields; as all are colours, a swap
  // would still compile.
  return {p.card, p.cardShadow, p.accent, p.onAccent, p.ink, p.primary, p.onPrimary, p.secondary, p.onSecondary};
}

void PaintRoundedBox(engine::Node& box, engine::Color color) {
  // Goes one level deep: pass the card or ribbon node, since the dialog node's own children are
  // boxes without an Image.
  for (size_t i = 0; i < box.childCount(); ++i) {
    if (auto* piece = box.child(i)->GetComponent<engine::Image>()) piece->color = color;
  }
}

engine::Node& AddDialog(engine::Node& canvas, const std::string& name, engine::Vec2 size, const std::string& title,
                        const DialogLook& look) {
  engine::Node& dialog = canvas.AddChild(name);
  dialog.rect().sizeDelta = size;
  AddRoundedBox(dialog, "Shadow", {0.0f, -kShadowDrop}, size, kCardRadius, look.cardShadow);
  AddRoundedBox(dialog, "Card", {0.0f, 0.0f}, size, kCardRadius, look.card);
  // Centred on the card's top edge, so 65 of its 130 height stands above the card.
  engine::Node& ribbon =
      AddRoundedBox(dialog, "Title", {0.0f, size.y / 2.0f}, kRibbonSize, kRibbonSize.y / 2.0f, look.ribbon);
  AddLabel(ribbon, title, 64, look.ribbonText, Darker(look.ribbon, 0.6f));
  return dialog;
}

engine::Button& AddDialogButton(engine::Node& parent, const std::string& name, const std::string& label,
                                engine::Vec2 pos, engine::Vec2 size, ButtonKind kind, const DialogLook& look) {
  const bool primary = kind == ButtonKind::Primary;
  const engine::Color face = primary ? look.primary : look.secondary;
  engine::Node& button = AddRoundedBox(parent, name, pos, size, kButtonRadius, face);
  AddLabel(button, label, 60, primary ? look.primaryText : look.secondaryText, Darker(face, 0.7f));
  button.AddComponent<ButtonAnim>();
  return button.AddComponent<engine::Button>();
}

engine::Button& AddDialogCloseButton(engine::Node& dialog, const DialogLook& look) {
  constexpr float kInset = 40.0f;
  constexpr float kSide = 110.0f;
  const engine::Vec2 corner = dialog.rect().sizeDelta / 2.0f;
  // The centre is 40 in from the corner and half the side is 55, so the button overhangs both
  // edges by 15.
  return AddDialogButton(dialog, "Close", "X", {corner.x - kInset, corner.y - kInset}, {kSide, kSide},
                         ButtonKind::Secondary, look);
}

ButtonColor& AddGreyLook(engine::Button& button, engine::Color grey) {
  engine::Node& node = button.node();
  engine::Node& face = AddRoundedBox(node, "Grey", {0.0f, 0.0f}, node.rect().sizeDelta, kButtonRadius, grey);
  // The box pieces hold indices 0 to 5 and the label 6; taking index 6 moves the label to 7, above
  // the grey face.
  face.SetSiblingIndex(kRoundedBoxPieces);
  // ButtonColor shows and hides the face through this image's object; the image itself stays clear.
  auto& veil = face.AddComponent<engine::Image>();
  veil.color = engine::Color::Clear();
  veil.raycastTarget = false;
  face.SetActive(false);
  auto& look = node.AddComponent<ButtonColor>();
  look.mask = &veil;
  // Must equal the face's real colour, because ButtonColor picks the readable text colour from it
  // and the veil image is clear.
  look.maskFace = grey;
  return look;
}

}  // namespace game
