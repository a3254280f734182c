/*
 * Backs the catalogue with two arrays indexed by the numeric value of a PanelId: a constant table
 * of how each dialog behaves, and a changing one of handles to the live Panels. Dialogs fill the
 * second through RegisterDialog as they wake, and the panel manager reads both when it opens or
 * closes an id. A lookup made before the dialog has registered gives null.
 */
#include "game/shell/PanelCatalogue.h"

#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/Node.h"
#include "game/shell/Panel.h"

namespace game {
namespace {

using enum PanelId;
using enum Underneath;

// In PanelId order.
constexpr std::array<PanelTraits, kPanelCount> kTraits{{
    {shopPanel, "shopPanel", true, false, BackAtOnce},
    {settingPanel, "settingPanel", false, true, GrowsBack},
    {pausePanel, "pausePanel", true, false, GrowsBack},
    {.id = rollingPanel, .name = "rollingPanel", .mayOpenAsSub = false, .clickOnOpen = false, .underneath = BackAtOnce,
     .opensAtOnce = true},
    {failPanel, "failPanel", false, false, BackAtOnce},
    {expertCard, "expertCard", false, false, BackAtOnce},
    {.id = expertPanel, .name = "expertPanel", .mayOpenAsSub = false, .clickOnOpen = false, .underneath = BackAtOnce,
     .closeFadesMask = false},
    {helpPanel, "helpPanel", false, false, BackAtOnce},
    {quitPanel, "quitPanel", false, false, BackAtOnce},
    {ratePanel, "ratePanel", false, false, BackAtOnce},
    {profileChangePanel, "profileChangePanel", false, false, BackAtOnce},
    {questPanel, "questPanel", false, false, BackAtOnce},
    {languagePanel, "languagePanel", true, true, GrowsBack},
    {getMoneyPanel, "getMoneyPanel", true, true, GrowsBack},
    {themePanel, "themePanel", true, true, GrowsBack},
    {updatePanel, "updatePanel", false, false, BackAtOnce},
    {dailyPanel, "dailyPanel", false, false, BackAtOnce},
    {recordPanel, "recordPanel", false, false, BackAtOnce},
    {nquestPanel, "nquestPanel", false, false, BackAtOnce},
    {categoryPanel, "categoryPanel", false, false, BackAtOnce},
    {categoryunlockPanel, "categoryunlockPanel", true, false, GrowsBack},
}};

// Checked at compile time because Traits indexes the table without searching: with the rows of
// helpPanel (7) and quitPanel (8) swapped, each would silently get the other's behaviour.
constexpr bool InIdOrder() {
  for (size_t i = 0; i < kTraits.size(); ++i) {
    if (static_cast<size_t>(kTraits[i].id) != i) return false;
  }
  return true;
}
static_assert(InIdOrder(), "kTraits must list the panels in PanelId order");

// A function-local static is built on first use, so a registration does not depend on the order in
// which the program's globals are set up.
std::array<engine::Handle<Panel>, kPanelCount>& Registry() {
  static std::array<engine::Handle<Panel>, kPanelCount> registry;
  return registry;
}

}  // namespace

const PanelTraits& PanelCatalogue::Traits(PanelId id) { return kTraits[static_cast<size_t>(id)]; }

void PanelCatalogue::Register(PanelId id, Panel& panel) { Registry()[static_cast<size_t>(id)] = &panel; }

void PanelCatalogue::RegisterDialog(PanelId id, engine::Component& dialog) {
  if (Panel* panel = dialog.GetComponent<Panel>()) {
    Register(id, *panel);
  } else {
    engine::Log::Error(std::string("No Panel beside the dialog of ") + Traits(id).name);
  }
  // Runs in both cases, so a dialog without a Panel is hidden as well; as it was not registered,
  // the manager cannot show it.
  dialog.node().SetActive(false);
}

Panel* PanelCatalogue::Find(PanelId id) { return Registry()[static_cast<size_t>(id)].Get(); }

}  // namespace game
