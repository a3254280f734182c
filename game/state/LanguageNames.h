// The 17 language names, in the order of GameCommon::languageList; the first five are the question
// languages. Header-only so the content tools share the list without the game.
#pragma once

#include <array>
#include <string_view>

namespace game {

inline constexpr std::array<std::string_view, 17> kLanguageNames = {
    "English", "Spanish", "German",   "Portuguese", "French", "Italian", "Polish", "Dutch",     "Hungarian",
    "Czech",   "Arabic",  "Japanese", "Korean",     "Hindi",  "Russian", "Thai",   "Vietnamese"};
inline constexpr size_t kQuestionLanguageCount = 5;

}  // namespace game
