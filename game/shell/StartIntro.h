// The steps both start-screen intros share: the title letters that fall into place, the ribbon that
// fills, and the decorations and buttons that pop in.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/seq/Sequence.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace game::start_intro {

/// Seconds of a letter's drop, and between two of the eight letters (the title takes as long as a
/// four-letter one with 0.2 s between letters).
inline constexpr float kLetterDrop = 0.35f;
inline constexpr float kLetterGap = 0.1f;
/// The pause after the last letter.
inline constexpr float kTitlePause = 0.2f;
inline constexpr float kLetterOvershoot = 1.2f;
inline constexpr float kThingOvershoot = 1.1f;
/// The ribbon's fill grows by this much per second.
inline constexpr float kRibbonSpeed = 5.0f;

inline constexpr float kShimmerFade = 2.0f;
inline constexpr std::array<float, 3> kShimmerDelays{0.0f, 0.8f, 1.6f};
/// A star background that has scrolled this far left moves to the same distance on the right.
inline constexpr float kStarWrap = 2177.0f;

/// How far above its place a letter starts: 1150 units, more on screens taller than 16:9.
float LetterRise();

/// Saves each decoration's scale into `scale` and shrinks it to nothing.
void HideDecorations(const std::vector<engine::Node*>& things, std::vector<engine::Vec2>& scale);

/// Raises every letter by LetterRise and returns where each one belongs.
std::vector<engine::Vec2> RaiseLetters(const std::vector<engine::Node*>& letters);

/// Grows the ribbon's fill by kRibbonSpeed per second until it is full.
engine::Sequence FillRibbon(engine::Image* ribbon);

/// Drops `letter` back to `home` with a small overshoot and waits kLetterGap.
engine::Sequence DropLetter(engine::Node& letter, engine::Vec2 home);

/// Pops the decorations back to their saved scales one after another, then the play and expert
/// buttons (each when present).
engine::Sequence PopDecorations(const std::vector<engine::Node*>* things, const std::vector<engine::Vec2>* scale,
                                engine::Node* playbtn, engine::Node* expertbtn);

/// Without end: the star images fade in one after another, then out the same way (nothing without
/// a first star).
engine::Sequence StarShimmer(std::array<engine::Image*, 3> starImg);
/// Moves a star background left by `ds` per second, back to the right once it has left the screen.
void ScrollStar(engine::Node& bgstar, float ds);

/// The check at the end of a start screen's intro: a due update notice first, the daily reward once it
/// is dismissed; otherwise the daily reward at once.
void StartupCheck(bool logDaily);
/// The daily reward: the gift box when the screen holds one, otherwise the calendar. Each stays hidden
/// on the same day.
void ShowDailyReward(bool logDaily);

}  // namespace game::start_intro
