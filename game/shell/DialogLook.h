// The shared look of the shell's dialogs in both themes: a card with a title ribbon, texts and
// pressable buttons, all with truly round corners (circles at the corners of two crossed bars, since
// sprites are not nine-sliced).
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "game/shell/ScreenParts.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace game {

class ButtonColor;

struct DialogLook {
  engine::Color card;
  engine::Color cardShadow;
  engine::Color ribbon;
  engine::Color ribbonText;
  engine::Color text;
  engine::Color primary;
  engine::Color primaryText;
  engine::Color secondary;
  engine::Color secondaryText;

  /// Theme id 0 (night purple and gold) or 1 (mint and coral).
  static DialogLook ForTheme(int themeId);
};

enum class ButtonKind { Primary, Secondary };

/// `c` with its red, green and blue scaled by `factor` (below 1 darkens).
engine::Color Darker(engine::Color c, float factor);

/// An opaque rounded rectangle of `size` under `parent`: a horizontal and a vertical bar and a circle
/// at each corner. Overlaps would show through a translucent colour, so the colour should be opaque.
engine::Node& AddRoundedBox(engine::Node& parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                            float radius, engine::Color color);
/// Repaints every piece of a box made by AddRoundedBox (its direct children).
void PaintRoundedBox(engine::Node& box, engine::Color color);
/// A dialog object under `canvas`, centred, with its card of `size` and the title ribbon on its top edge.
/// The object is the one that pops; the caller adds the Panel and the dialog's component.
engine::Node& AddDialog(engine::Node& canvas, const std::string& name, engine::Vec2 size, const std::string& title,
                        const DialogLook& look);
/// A rounded button with a label that shrinks while pressed.
engine::Button& AddDialogButton(engine::Node& parent, const std::string& name, const std::string& label,
                                engine::Vec2 pos, engine::Vec2 size, ButtonKind kind, const DialogLook& look);
/// The round "X" in the top right corner of a dialog made by AddDialog.
engine::Button& AddDialogCloseButton(engine::Node& dialog, const DialogLook& look);
/// The grey look of a button made by AddDialogButton: a hidden opaque face in `grey` over the button's
/// own face and under its label and whatever was added to it, shown by the returned ButtonColor's SetGrey.
ButtonColor& AddGreyLook(engine::Button& button, engine::Color grey);

}  // namespace game
