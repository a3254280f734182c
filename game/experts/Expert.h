// An expert as its card file holds it: the collectible character with its quality and skills.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/experts/Skill.h"

namespace game {

struct Expert {
  /// Also the card file's name, the icon name and the UI-text key of the display name.
  std::string name;
  /// 0 = locked (not owned yet); each upgrade adds 1.
  int level = 0;
  /// One of Quality's constants.
  int quality = 0;
  /// In file order.
  std::vector<Skill> skills;

  /// The first skill covering `category`, or nullptr.
  Skill* GetSkill(const std::string& category);
  const Skill* GetSkill(const std::string& category) const;
  /// Debug text: "Name : {0} \nLevel : {1} \nQual : {2}\n ".
  std::string ToString() const;
  bool operator==(const Expert&) const = default;

  /// The indented JSON of the card files, fields in declaration order.
  std::string ToJson() const;
  /// A record from JSON text; nothing when the text is not JSON or lacks a field, and then `why` says so.
  static std::optional<Expert> FromJson(std::string_view text, std::string* why = nullptr);
};

void to_json(nlohmann::ordered_json& json, const Expert& expert);
void from_json(const nlohmann::json& json, Expert& expert);

}  // namespace game
