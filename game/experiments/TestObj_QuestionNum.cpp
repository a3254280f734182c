/*
 * Places its node by form and theme: y depends on the theme alone, and x is 0 in the experimental
 * form under either theme.
 */
#include "game/experiments/TestObj_QuestionNum.h"

#include "game/shell/UITheme.h"

namespace game {

void TestObj_QuestionNum::Apply(bool experimental) {
  const bool secondTheme = UITheme::themeID() == 1;
  const float y = secondTheme ? 230.0f : 205.0f;
  const float x = experimental ? 0.0f : (secondTheme ? 400.0f : 330.0f);
  node().rect().anchoredPosition = {x, y};
  if (frame) frame->SetActive(experimental);
}

}  // namespace game
