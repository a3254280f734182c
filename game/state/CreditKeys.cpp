#include "game/state/CreditKeys.h"

#include "game/ads/AdManager.h"
#include "game/state/PlayerKeyManager.h"

namespace game {

bool CreditKeys::IsCredit(std::string_view key) {
  // The card counts of every expert and language end so (see ExpertManager).
  return key == PlayerKeyManager::coin || key == "Energy" || key == AdManager::kAdForFree ||
         key.ends_with("_Card_Numbers") || key.ends_with("_Card_TotalNumbers");
}

}  // namespace game
