// The packaged expert catalogue: per question language the three quality lists and one JSON record per
// expert, as the expert manager copies them into the player's card files.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/content/ContentValidator.h"
#include "tools/content/ExpertSource.h"

namespace content {

class ExpertPacker {
 public:
  /// The record of a new player: level 0, every skill at level 0, fields in the card files' order.
  static std::string RecordJson(const ExpertEntry& expert);
  /// Adds the lists and records of the five question languages, and of the English tutorial-group
  /// folder (the same catalogue), to `resources`. A catalogue the game cannot load adds to `errors`.
  static void AddResources(const ExpertSource& experts, std::map<std::string, std::string>& resources,
                           std::vector<Problem>& errors);
  /// Deletes packed records that are not among `resources`: experts that left the catalogue.
  static void RemoveStaleRecords(const std::map<std::string, std::string>& resources,
                                 const std::filesystem::path& assetsDir);
};

}  // namespace content
