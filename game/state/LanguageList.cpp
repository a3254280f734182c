/*
 * Fills the table from question language name to code; other names, such as "Italian", have no
 * entry.
 */
#include "game/state/LanguageList.h"

#include "game/state/LanguageCode.h"

namespace game {

// The game:: prefix is needed: inside LanguageList the plain name LanguageCode means this map and
// hides the struct.
const std::map<std::string, std::string> LanguageList::LanguageCode = {
    {LanguageList::English, game::LanguageCode::English}, {LanguageList::Spanish, game::LanguageCode::Spanish},
    {LanguageList::French, game::LanguageCode::French},   {LanguageList::German, game::LanguageCode::German},
    {LanguageList::Portuguese, game::LanguageCode::Portuguese}};

}  // namespace game
