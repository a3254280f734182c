/*
 * Turns the server's JSON text into a PushConfig, taking it whole or not at all. ReadPushConfig
 * parses the text and hands the document to Read, which goes through the members with small typed
 * readers. The first reader that meets a bad value throws BadConfig; ReadPushConfig catches it,
 * logs the reason and returns nothing. One bad app entry therefore refuses the entire
 * configuration, and the caller can turn to another copy.
 */
#include "game/promo/PushConfig.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/promo/CacheFileName.h"

namespace game {
namespace {

// Thrown by the readers below and caught in ReadPushConfig, so it does not leave this file; `why`
// becomes the end of the log line.
struct BadConfig {
  std::string why;
};

// An explicit null counts as absent, so both give the caller's default instead of a type error.
const nlohmann::json* Member(const nlohmann::json& object, const char* name) {
  const auto it = object.find(name);
  return it == object.end() || it->is_null() ? nullptr : &*it;
}

bool ReadBool(const nlohmann::json& object, const char* name, bool fallback) {
  const nlohmann::json* value = Member(object, name);
  if (!value) return fallback;
  if (!value->is_boolean()) throw BadConfig{std::string(name) + " is not a boolean"};
  return value->get<bool>();
}

double ReadNumber(const nlohmann::json& object, const char* name, double fallback, double max) {
  const nlohmann::json* value = Member(object, name);
  if (!value) return fallback;
  if (!value->is_number()) throw BadConfig{std::string(name) + " is not a number"};
  const double number = value->get<double>();
  // Zero and `max` themselves are accepted. Checking here keeps the later conversions to float and
  // to byte counts within range.
  if (!std::isfinite(number) || number < 0.0 || number > max) throw BadConfig{std::string(name) + " is out of range"};
  return number;
}

float ReadExtent(const nlohmann::json& object, const char* name, float fallback) {
  return static_cast<float>(ReadNumber(object, name, fallback, PushConfig::kMaxExtent));
}

PushItem ReadItem(const nlohmann::json& entry) {
  if (!entry.is_object()) throw BadConfig{"a PushList entry is not an object"};
  PushItem item;
  const nlohmann::json* name = Member(entry, "packageName");
  if (!name || !name->is_string()) throw BadConfig{"packageName is not a string"};
  // The name CacheFileName returns is what gets stored, so the cache index can be searched by
  // packageName directly.
  const std::optional<std::string> fileName = CacheFileName(name->get_ref<const std::string&>());
  if (!fileName) throw BadConfig{"packageName is not a plain file name"};
  item.packageName = *fileName;
  // The cap of 1048576 bytes is far below 2^24, so a whole byte count survives the conversion to
  // float exactly.
  item.assetSize = static_cast<float>(ReadNumber(entry, "assetSize", 0.0, PushConfig::kMaxPackageBytes));
  item.PushMode_Install = ReadBool(entry, "PushMode_Install", false);
  return item;
}

PanelSetting ReadPanelSetting(const nlohmann::json& doc) {
  PanelSetting setting;
  const nlohmann::json* object = Member(doc, "PanelSetting");
  if (!object) return setting;
  if (!object->is_object()) throw BadConfig{"PanelSetting is not an object"};
  setting.PanelWidth = ReadExtent(*object, "PanelWidth", setting.PanelWidth);
  setting.PanelHeight = ReadExtent(*object, "PanelHeight", setting.PanelHeight);
  setting.ItemWidth = ReadExtent(*object, "ItemWidth", setting.ItemWidth);
  setting.ItemHeight = ReadExtent(*object, "ItemHeight", setting.ItemHeight);
  setting.SpacingWidth = ReadExtent(*object, "SpacingWidth", setting.SpacingWidth);
  setting.SpaceHeight = ReadExtent(*object, "SpaceHeight", setting.SpaceHeight);
  return setting;
}

PushConfig Read(const nlohmann::json& doc) {
  if (!doc.is_object()) throw BadConfig{"not an object"};
  PushConfig config;
  if (const nlohmann::json* list = Member(doc, "PushList")) {
    if (!list->is_array()) throw BadConfig{"PushList is not an array"};
    // The count is checked before the loop, so an oversized list is refused without converting its
    // entries.
    if (list->size() > PushConfig::kMaxApps) throw BadConfig{"PushList has too many apps"};
    for (const nlohmann::json& entry : *list) config.PushList.push_back(ReadItem(entry));
  }
  config.panelSetting = ReadPanelSetting(doc);
  if (const nlohmann::json* count = Member(doc, "minPushCount")) {
    if (!count->is_number_integer()) throw BadConfig{"minPushCount is not a whole number"};
    // The parser keeps non-negative whole numbers as unsigned and negative ones as signed, so each
    // is compared in its own type before the narrowing to int. 64 passes, 65 and -1 are refused,
    // and 3.0 already failed the whole-number test.
    const bool inRange = count->is_number_unsigned() ? count->get<unsigned long long>() <= PushConfig::kMaxApps
                                                     : count->get<long long>() >= 0 &&
                                                           count->get<long long>() <= static_cast<long long>(PushConfig::kMaxApps);
    if (!inRange) throw BadConfig{"minPushCount is out of range"};
    config.minPushCount = count->get<int>();
  }
  config.PushMode_random = ReadBool(doc, "PushMode_random", false);
  config.PushMode_Install = ReadBool(doc, "PushMode_Install", false);
  return config;
}

}  // namespace

std::optional<PushConfig> ReadPushConfig(std::string_view text) {
  if (text.size() > PushConfig::kMaxBytes) {
    engine::Log::Warning("push config ignored: too large");
    return std::nullopt;
  }
  // With exceptions turned off, a syntax error yields a discarded value, which the next test
  // catches.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    engine::Log::Warning("push config ignored: not JSON");
    return std::nullopt;
  }
  try {
    return Read(doc);
  } catch (const BadConfig& bad) {
    engine::Log::Warning("push config ignored: " + bad.why);
    return std::nullopt;
  }
}

}  // namespace game
