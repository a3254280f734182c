// The names of the game's scenes.
#pragma once

namespace game::scenes {

inline constexpr const char* kBoot = "Loading";
inline constexpr const char* kStart = "Start";
inline constexpr const char* kStart2 = "Start2";
inline constexpr const char* kNewStart = "NewStart";
inline constexpr const char* kNewStart2 = "NewStart2";

}  // namespace game::scenes
