/*
 * Keeps two constant colour sets and hands out one of them by reference, so callers read shared
 * objects instead of building their own. The designated initializers must follow the member order
 * of ThemePalette, so moving a field in the struct means moving it in both rows here.
 */
#include "game/shell/ThemePalette.h"

namespace game {
namespace {

using engine::Color;

constexpr Color White() { return Color::White(); }

// Roles that look alike still have their own literals: 0x2b1d5c serves as ink, onPrimary and chip,
// and changing one leaves the other two as they are.
const ThemePalette kNight{
    .background = Color::Hex(0x3b2a7a),
    .onBackground = White(),
    .card = Color::Hex(0xfff8ec),
    .cardShadow = Color::Hex(0x1d1240),
    .ink = Color::Hex(0x2b1d5c),
    .cardTint = Color::Hex(0xece3fb),
    .rowTint = Color::Hex(0xebe5ff),
    .accent = Color::Hex(0x6c4fd8),
    .onAccent = White(),
    .primary = Color::Hex(0xffc83d),
    .onPrimary = Color::Hex(0x2b1d5c),
    .primaryOutline = Color::Hex(0xffe9a0),
    .secondary = Color::Hex(0x7a63c9),
    .onSecondary = White(),
    .chip = Color::Hex(0x2b1d5c),
    .onChip = White(),
    .optionText = White(),
    .counter = {.rim = Color::Hex(0x6c4fd8),
                .pill = Color::Hex(0x1d1240),
                .shadow = Color::Hex(0x120a2c),
                .number = White(),
                .barTrack = Color::Hex(0x3b2a7a)},
    .roll = {.window = Color::Hex(0x1d1240), .bulbOn = Color::Hex(0xffe27a), .newTag = Color::Hex(0xff5a7a),
             .bulbOffShade = 0.6f},
};

// Dark text on a light background, the reverse of the night row, so builders cannot assume white
// text on the screen or on chips.
const ThemePalette kMint{
    .background = Color::Hex(0xdff3ef),
    .onBackground = Color::Hex(0x1f3b4d),
    .card = Color::Hex(0xffffff),
    .cardShadow = Color::Hex(0x9cc9c0),
    .ink = Color::Hex(0x1f3b4d),
    .cardTint = Color::Hex(0xe3f4f0),
    .rowTint = Color::Hex(0xe3f4f1),
    .accent = Color::Hex(0x2bb3a3),
    .onAccent = White(),
    .primary = Color::Hex(0xff7f66),
    .onPrimary = White(),
    .primaryOutline = Color::Hex(0xaa3828),
    .secondary = Color::Hex(0x5b8fa8),
    .onSecondary = White(),
    .chip = Color::Hex(0xffffff),
    .onChip = Color::Hex(0x1f3b4d),
    .optionText = Color::Hex(0x27305e),
    .counter = {.rim = Color::Hex(0xc4e6df),
                .pill = White(),
                .shadow = Color::Hex(0x9cc9c0),
                .number = Color::Hex(0x1f3b4d),
                .barTrack = Color::Hex(0xd5ebe6)},
    .roll = {.window = Color::Hex(0x1f3b4d), .bulbOn = Color::Hex(0xfff3b0), .newTag = Color::Hex(0xff7f66),
             .bulbOffShade = 0.7f},
};

}  // namespace

// Only 1 selects mint; 0, 2 and -1 all give night. A further row stays unreachable until it gets
// its own case here.
const ThemePalette& Palette(int themeId) { return themeId == 1 ? kMint : kNight; }

}  // namespace game
