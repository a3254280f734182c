/*
 * Turns expert cards into JSON text and back, and finds a skill by its category. Reading goes from
 * FromJson through parse and from_json, which throw on bad text, a missing key or a number that
 * CardNumber rejects; FromJson catches these and returns nothing.
 */
#include "game/experts/Expert.h"

#include "game/experts/CardNumber.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace game {
namespace {

constexpr int kIndent = 4;

}  // namespace

Skill* Expert::GetSkill(const std::string& category) {
  // The const overload does the search; casting its const away is allowed because this overload
  // runs on a non-const Expert.
  return const_cast<Skill*>(static_cast<const Expert&>(*this).GetSkill(category));
}

const Skill* Expert::GetSkill(const std::string& category) const {
  const auto it = std::find_if(skills.begin(), skills.end(), [&](const Skill& s) { return s.category == category; });
  return it == skills.end() ? nullptr : &*it;
}

std::string Expert::ToString() const {
  return "Name : " + name + " \nLevel : " + std::to_string(level) + " \nQual : " + std::to_string(quality) + "\n ";
}

std::string Expert::ToJson() const { return nlohmann::ordered_json(*this).dump(kIndent); }

std::optional<Expert> Expert::FromJson(std::string_view text, std::string* why) {
  try {
    return nlohmann::json::parse(text).get<Expert>();
  } catch (const nlohmann::json::exception& e) {
    if (why) *why = e.what();
    return std::nullopt;
  }
}

// ordered_json keeps the keys as inserted; plain json would sort them by name.
void to_json(nlohmann::ordered_json& json, const Expert& expert) {
  json = nlohmann::ordered_json{
      {"name", expert.name}, {"level", expert.level}, {"quality", expert.quality}, {"skills", expert.skills}};
}

void from_json(const nlohmann::json& json, Expert& expert) {
  json.at("name").get_to(expert.name);
  expert.level = CardNumber(json, "level");
  expert.quality = CardNumber(json, "quality");
  json.at("skills").get_to(expert.skills);
}

}  // namespace game
