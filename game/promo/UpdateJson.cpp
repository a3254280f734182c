/*
 * Turns the manifest text into plain records in two stages. The JSON library parses the text
 * without throwing, then the helpers read the members they need, check type and size, and throw
 * BadManifest at the first one that fails. ReadUpdateJson catches that, logs the reason and
 * returns nothing, so a caller gets a complete manifest or none, not a half-filled one. SplitList
 * works on its own and is applied later, to the comma-separated members that are stored here
 * unsplit.
 */
#include "game/promo/UpdateJson.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace game {
namespace {

// Far above any real manifest; a document past them is not one.
constexpr size_t kMaxRules = 64;
constexpr size_t kMaxTextLength = 2048;
constexpr long long kMaxRemindTimes = 1'000'000;

// Carries the reason for a rejection from the readers up to ReadUpdateJson, which catches it by
// this type alone.
struct BadManifest {
  std::string why;
};

// A missing or null member reads as empty text; only a wrong type or more than kMaxTextLength
// bytes rejects the manifest.
std::string ReadText(const nlohmann::json& object, const char* name) {
  const auto it = object.find(name);
  if (it == object.end() || it->is_null()) return {};
  if (!it->is_string()) throw BadManifest{std::string(name) + " is not a string"};
  std::string text = it->get<std::string>();
  if (text.size() > kMaxTextLength) throw BadManifest{std::string(name) + " is too long"};
  return text;
}

int ReadTimes(const nlohmann::json& object) {
  const auto it = object.find("RemindTimes");
  if (it == object.end() || it->is_null()) return 0;
  if (!it->is_number_integer()) throw BadManifest{"RemindTimes is not a whole number"};
  const long long times = it->get<long long>();
  // Unsigned numbers are compared before any conversion, because 18446744073709551615 would turn
  // into -1 as a long long. 1000000 passes and 1000001 is refused, so the cast to int below cannot
  // overflow.
  if (it->is_number_unsigned() ? it->get<unsigned long long>() > kMaxRemindTimes
                               : times < 0 || times > kMaxRemindTimes) {
    throw BadManifest{"RemindTimes is out of range"};
  }
  return static_cast<int>(times);
}

UpdateJson Read(const nlohmann::json& doc) {
  if (!doc.is_object()) throw BadManifest{"not an object"};
  const auto update = doc.find("Update");
  if (update == doc.end() || !update->is_object()) throw BadManifest{"Update is not an object"};
  UpdateJson manifest;
  manifest.update.NewAppID = ReadText(*update, "NewAppID");
  const auto rules = update->find("Type");
  // Without rules the manifest is still valid; it simply matches no version.
  if (rules == update->end() || rules->is_null()) return manifest;
  if (!rules->is_array()) throw BadManifest{"Type is not an array"};
  if (rules->size() > kMaxRules) throw BadManifest{"Type has too many rules"};
  for (const nlohmann::json& rule : *rules) {
    if (!rule.is_object()) throw BadManifest{"a rule is not an object"};
    manifest.update.Type.push_back({ReadTimes(rule), ReadText(rule, "Country"), ReadText(rule, "RemindVersion")});
  }
  return manifest;
}

}  // namespace

std::optional<UpdateJson> ReadUpdateJson(std::string_view text) {
  // The last argument turns parse exceptions off; malformed text comes back as a discarded value
  // instead.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    engine::Log::Warning("update manifest ignored: not JSON");
    return std::nullopt;
  }
  try {
    return Read(doc);
  } catch (const BadManifest& bad) {
    engine::Log::Warning("update manifest ignored: " + bad.why);
    return std::nullopt;
  }
}

std::vector<std::string> SplitList(std::string_view list) {
  std::vector<std::string> entries;
  size_t start = 0;
  while (start <= list.size()) {
    // With no comma left, find gives npos and the minimum makes the list's end the boundary. For
    // "a, b" the first pass takes "a" and sets start to 2; the second takes " b", trims it and
    // sets start to 5, past the size of 4, which ends the loop.
    const size_t comma = std::min(list.find(',', start), list.size());
    std::string_view entry = list.substr(start, comma - start);
    while (!entry.empty() && entry.front() == ' ') entry.remove_prefix(1);
    while (!entry.empty() && entry.back() == ' ') entry.remove_suffix(1);
    if (!entry.empty()) entries.emplace_back(entry);
    start = comma + 1;
  }
  return entries;
}

}  // namespace game
