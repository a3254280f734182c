/*
 * Lays a themed background, a back button and a title onto a new screen canvas, and returns the
 * canvas so the caller can add its content over them. Background and title colours come from
 * ScreenLook, the button's from DialogLook, both for the same theme id.
 */
#include "game/scenes/ScreenHeader.h"

#include "engine/core/Math.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/Backbtn.h"
#include "game/shell/ButtonAnim.h"
#include "game/shell/DialogLook.h"
#include "game/shell/ScreenCanvas.h"
#include "game/shell/ScreenParts.h"
#include "game/shell/ThemePalette.h"

namespace game {

ScreenLook ScreenLook::ForTheme(int themeId) {
  const ThemePalette& p = Palette(themeId);
  return {p.background, p.onBackground};
}

engine::Node& AddCollectionCanvas(engine::Scene& scene, const std::string& title, int themeId) {
  const ScreenLook screen = ScreenLook::ForTheme(themeId);
  const DialogLook look = DialogLook::ForTheme(themeId);
  engine::Node& canvas = AddScreenCanvas(scene);
  engine::Node& background = canvas.AddChild("Background");
  background.rect().Stretch();
  background.AddComponent<engine::Image>().color = screen.background;

  engine::Image& back = AddImage(canvas, "Backbtn", "ui/circle", {-440.0f, 850.0f}, {130.0f, 130.0f}, look.primary);
  back.raycastTarget = true;
  // A left-pointing chevron from two turned bars.
  for (float turn : {45.0f, -45.0f}) {
    // A 52 long bar turned by 45 degrees reaches about 18 above and below its centre. With the
    // centres at 14 and -14 the bars therefore overlap around the middle and close the tip.
    const float y = turn > 0.0f ? 14.0f : -14.0f;
    AddImage(back.node(), turn > 0.0f ? "Up" : "Down", "", {-6.0f, y}, {52.0f, 16.0f}, look.primaryText)
        .node().rect().localRotation = turn;
  }
  back.node().AddComponent<ButtonAnim>();
  back.node().AddComponent<engine::Button>();
  back.node().AddComponent<Backbtn>();
  PinToTop(back.node());
  engine::Text& heading = AddText(canvas, "Title", title, {0.0f, 850.0f}, {640.0f, 110.0f}, 72, screen.title);
  PinToTop(heading.node());
  return canvas;
}

}  // namespace game
