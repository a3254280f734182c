// The colours of the two visual themes by role. Builders take their colours from here, so a third
// theme is one more row in ThemePalette.cpp (and its art folder).
#pragma once

#include "engine/core/Math.h"

namespace game {

struct ThemePalette {
  /// Behind a screen, and the text and signs drawn straight on it.
  engine::Color background;
  engine::Color onBackground;
  /// Cards (dialogs, the question) with their shadow and the text on them.
  engine::Color card;
  engine::Color cardShadow;
  engine::Color ink;
  /// A light tint of the card that sets faces apart from it (language entries), and unused skill rows.
  engine::Color cardTint;
  engine::Color rowTint;
  /// Title ribbons and frames, and the text on them.
  engine::Color accent;
  engine::Color onAccent;
  /// A screen's or a dialog's main button, its label and the play button's label outline.
  engine::Color primary;
  engine::Color onPrimary;
  engine::Color primaryOutline;
  /// The other buttons.
  engine::Color secondary;
  engine::Color onSecondary;
  /// Small pills on the background (the hearts' timer, the level's chips) and their text.
  engine::Color chip;
  engine::Color onChip;
  /// The labels on the answer buttons.
  engine::Color optionText;

  /// The coin, energy and fame counters (their plus button and bar fill are primary).
  struct Counter {
    engine::Color rim;
    engine::Color pill;
    engine::Color shadow;
    engine::Color number;
    engine::Color barTrack;
  } counter;

  /// The category roll's machine (its frame is the accent).
  struct Roll {
    engine::Color window;
    engine::Color bulbOn;
    engine::Color newTag;
    /// An unlit bulb is the accent darkened by this factor.
    float bulbOffShade;
  } roll;
};

/// Theme id 0 (night purple and gold) or 1 (mint and coral); any other id reads as 0.
const ThemePalette& Palette(int themeId);

}  // namespace game
