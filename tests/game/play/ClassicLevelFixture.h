// A classic level screen started on a category with the options up, the roll skipped, and the small
// expert catalogue cleared after each test.
#pragma once

#include <string>

#include "ExpertTables.h"
#include "LevelFixture.h"
#include "game/play/classic/GameControl.h"
#include "game/state/GameCommon.h"

class ClassicLevelFixture : public LevelFixture {
 protected:
  void TearDown() override {
    test_support::ClearExperts();
    LevelFixture::TearDown();
  }
  static game::GameControl& StartLevel(const std::string& category) {
    game::GameCommon::SetLevel(3);
    Open("Game");
    game::PanelManager::single->CloseRollingPanel();
    Seconds(0.4);
    game::GameControl::single->InitTrivia(category);
    Seconds(kOptionsIn);
    return *game::GameControl::single;
  }
};
