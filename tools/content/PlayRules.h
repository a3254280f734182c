// The rules that keep the questions fair and varied, over and above what the game needs to load
// them: every question has a topic and a difficulty, no answer is handed over by its question or
// its looks, the two plays do not ask the same fact, and the alternate list mixes its topics.
#pragma once

#include <vector>

#include "tools/content/ContentSource.h"
#include "tools/content/ContentValidator.h"

namespace content {

class PlayRules {
 public:
  /// The longest run of questions of one topic an alternate list may hold.
  static constexpr int kLongestTopicRun = 3;
  /// The alternate list opens with this many easy questions.
  static constexpr int kWarmUpQuestions = 150;
  /// Two questions of the two plays with the same right answer and this much word overlap ask the
  /// same fact; at kSameWords they do whatever their answers.
  static constexpr double kSameFactOverlap = 0.5;
  static constexpr double kSameWords = 0.75;

  static void Check(const ContentSource& source, std::vector<Problem>& problems);
};

}  // namespace content
