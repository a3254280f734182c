/*
 * Builds the three boosters of the classic screen through one shared template, with a different
 * component type for each button. All of them get the same theme look and the same energy icon
 * builder, so a change to either shows on the whole row.
 */
#include "game/play/classic/ClassicBoosters.h"

#include "engine/ui/Image.h"
#include "game/i18n/LanguageService.h"
#include "game/play/BoosterFace.h"
#include "game/play/classic/ExpertCaller.h"
#include "game/play/classic/deleteBtn.h"
#include "game/play/classic/resetBtn.h"

namespace game {
namespace {

/// The bolt of the energy counter.
engine::Node& AddEnergyIcon(engine::Node& parent, engine::Vec2 pos, float size) {
  return AddImage(parent, "Energy", "counters/energy", pos, {size, size}, engine::Color::White(), true).node();
}

}  // namespace

void AddClassicBoosters(engine::Node& buttons, int themeId) {
  const DialogLook look = DialogLook::ForTheme(themeId);
  // Positions run from left to right: one spacing left of the origin, the origin itself, one
  // spacing right.
  AddBooster<deleteBtn>(buttons, "deleteBtn", LanguageService::GetStringByKey("booster_remove", "50/50"),
                        -kBoosterSpacing, AddEnergyIcon, look);
  AddBooster<resetBtn>(buttons, "resetBtn", LanguageService::GetStringByKey("booster_change", "Skip"), 0.0f,
                       AddEnergyIcon, look);
  AddBooster<ExpertCaller>(buttons, "ExpertCaller", LanguageService::GetStringByKey("booster_expert", "Expert"),
                           kBoosterSpacing, AddEnergyIcon, look);
}

}  // namespace game
