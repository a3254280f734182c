// One skill of an expert: the question category it helps with, and how far it has grown.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace game {

struct Skill {
  std::string category;
  /// 0 gives no help yet.
  int level = 0;
  int maxlevel = 0;

  bool isFull() const { return level >= maxlevel; }
  bool operator==(const Skill&) const = default;
};

// The card-file form: fields in declaration order. Reading throws nlohmann::json::exception on a
// missing field or a wrong type.
void to_json(nlohmann::ordered_json& json, const Skill& skill);
void from_json(const nlohmann::json& json, Skill& skill);

}  // namespace game
