// Names of stored keys that several screens share.
#pragma once

namespace game {

struct PlayerKeyManager {
  static constexpr const char* sound = "Sound";
  static constexpr const char* music = "Music";
  static constexpr const char* coin = "Total Coin";
  static constexpr const char* date = "Date";
  static constexpr const char* signdays = "Sign Days";
  static constexpr const char* tutorialstep = "Tutorial Step";
  static constexpr const char* LANGUAGE = "Language";
};

}  // namespace game
