// Checks on single text fields of the question content.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace content {

/// What the level screen shows without shrinking the text below its smallest size: the question
/// panel holds about four lines of 40 characters, an option button one line of about 40.
inline constexpr size_t kMaxQuestionLength = 160;
inline constexpr size_t kMaxAnswerLength = 40;

/// Code points of valid UTF-8 text; nothing when the bytes are not valid UTF-8.
std::optional<size_t> CodePoints(std::string_view text);
/// True when the text begins or ends with white space.
bool HasOuterSpace(std::string_view text);
/// A picture name that stays inside the pictures folder: no "..", no absolute path, no backslash.
bool IsSafePictureName(std::string_view name);
/// A category name usable as a file name and a list line: letters, digits, '_', '-' and single
/// spaces inside.
bool IsCategoryName(std::string_view name);

}  // namespace content
