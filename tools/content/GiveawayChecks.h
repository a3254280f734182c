// Text checks for the ways a question gives itself away: the right answer repeating a word of the
// question, one option alone carrying a gloss, and two questions that are nearly the same words.
#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace content {

/// The right answer first, then the three wrong ones.
using Answers = std::array<std::string_view, 4>;

/// Words shorter than this many letters are too common to count as an echo.
inline constexpr size_t kEchoWordLength = 4;

/// The words of a text, lower-cased (Latin, Greek and Cyrillic), split at spaces and punctuation.
std::vector<std::string> FoldedWords(std::string_view text);

/// The question word the right answer repeats (the same word, or one word beginning or ending the
/// other) when no wrong answer repeats it too; nothing when the question gives no such hint.
std::optional<std::string> EchoedWord(std::string_view question, const Answers& answers);

/// True when exactly one option carries a bracketed gloss, which marks it out from the others.
bool LoneGloss(const Answers& answers);

/// The words of an English question that carry its fact: all but the small words every question has.
using WordSet = std::set<std::string>;
WordSet FactWords(std::string_view question);

/// How much two questions say the same: shared fact words over all their fact words (0 to 1).
double WordOverlap(const WordSet& a, const WordSet& b);

/// Two answers written with the same words (case and punctuation aside).
bool SameAnswer(std::string_view a, std::string_view b);

}  // namespace content
