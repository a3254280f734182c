/*
 * Converts a Skill to and from JSON; writing fixes the field order through ordered_json, while
 * reading takes each field by its key, both numbers through CardNumber.
 */
#include "game/experts/Skill.h"

#include <nlohmann/json.hpp>

#include "game/experts/CardNumber.h"

namespace game {

void to_json(nlohmann::ordered_json& json, const Skill& skill) {
  json = nlohmann::ordered_json{{"category", skill.category}, {"level", skill.level}, {"maxlevel", skill.maxlevel}};
}

void from_json(const nlohmann::json& json, Skill& skill) {
  json.at("category").get_to(skill.category);
  skill.level = CardNumber(json, "level");
  skill.maxlevel = CardNumber(json, "maxlevel");
}

}  // namespace game
