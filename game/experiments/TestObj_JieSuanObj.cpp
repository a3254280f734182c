/*
 * Applies one of two fixed offsets and heights to its own node, leaving the width alone, and
 * toggles whichever texts are wired.
 */
#include "game/experiments/TestObj_JieSuanObj.h"

namespace game {

void TestObj_JieSuanObj::Apply(bool experimental) {
  engine::RectTransform& rect = node().rect();
  rect.anchoredPosition = experimental ? engine::Vec2{0.0f, -34.0f} : engine::Vec2{0.0f, -160.0f};
  rect.sizeDelta.y = experimental ? 405.0f : 153.0f;
  for (engine::Node* text : {timeText, progressText}) {
    if (text) text->SetActive(experimental);
  }
}

}  // namespace game
