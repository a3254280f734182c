/*
 * Picks the give-up label's text key by the form passed to Apply and writes the looked-up string
 * into the node's Text; without a Text nothing happens.
 */
#include "game/experiments/TestObj_FailText.h"

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "game/i18n/LanguageService.h"

namespace game {

void TestObj_FailText::Apply(bool experimental) {
  auto* text = node().GetComponent<engine::Text>();
  if (!text) return;
  text->text = LanguageService::GetStringByKey(experimental ? "giveup_text2" : "giveup_text1", text->text);
}

}  // namespace game
