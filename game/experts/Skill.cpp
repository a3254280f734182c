/*
 * Maps a skill to and from three JSON keys, which must match in both functions or saved cards no
 * longer read back.
 */
#include "game/experts/Skill.h"

#include <nlohmann/json.hpp>

namespace game {

void to_json(nlohmann::ordered_json& json, const Skill& skill) {
  json = nlohmann::ordered_json{{"category", skill.category}, {"level", skill.level}, {"maxlevel", skill.maxlevel}};
}

void from_json(const nlohmann::json& json, Skill& skill) {
  json.at("category").get_to(skill.category);
  json.at("level").get_to(skill.level);
  json.at("maxlevel").get_to(skill.maxlevel);
}

}  // namespace game
