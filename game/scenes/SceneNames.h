// The names of the game's scenes.
#pragma once

namespace game::scenes {

// Gives the code one spelling for the scene names, from which RegisterGameScenes takes its keys. A
// constant and its text can differ: kBoot stands for "Loading". Among the registered screens a
// trailing 2 marks theme id 1.
inline constexpr const char* kBoot = "Loading";
inline constexpr const char* kStart = "Start";
inline constexpr const char* kStart2 = "Start2";
inline constexpr const char* kNewStart = "NewStart";
inline constexpr const char* kNewStart2 = "NewStart2";
inline constexpr const char* kGame = "Game";
inline constexpr const char* kGame2 = "Game2";
inline constexpr const char* kNewGame = "NewGame";
inline constexpr const char* kNewGame2 = "NewGame2";
inline constexpr const char* kExpert = "Expert";
inline constexpr const char* kExpert2 = "Expert2";
inline constexpr const char* kProfile = "Profile";
inline constexpr const char* kProfile2 = "Profile2";
inline constexpr const char* kTrivia = "Trivia";
inline constexpr const char* kDailyGame = "DailyGame";

}  // namespace game::scenes
