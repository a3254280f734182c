// The checks the expert catalogue must pass: what the expert loaders read, and that every expert can
// be shown (display names in every UI language, a portrait) and helps in the categories of the game.
#pragma once

#include <vector>

#include "tools/content/ContentSource.h"
#include "tools/content/ContentValidator.h"
#include "tools/content/ExpertSource.h"

namespace content {

class ExpertValidator {
 public:
  static constexpr size_t kMinSkills = 1;
  static constexpr size_t kMaxSkills = 4;
  static constexpr int kMinMaxLevel = 3;
  /// The expert rows show five stars.
  static constexpr int kMaxMaxLevel = 5;

  static std::vector<Problem> Validate(const ExpertSource& experts, const ContentSource& content);
};

}  // namespace content
