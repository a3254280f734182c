/*
 * Passes a value on to the row's text, doing nothing while displayData is unset.
 */
#include "game/profile/RecordItem.h"

#include "engine/ui/Text.h"

namespace game {

void RecordItem::SetData(const std::string& value) {
  if (displayData) displayData->text = value;
}

}  // namespace game
