/*
 * Extracts the encoded tile picture from a package text, refusing the package at the first check
 * that fails. The checks run from the size of the text through the JSON structure to the decoded
 * bytes, and Ignored gives them a common way to log and return nothing.
 */
#include "game/promo/PushPackage.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/crypto/Base64.h"
#include "engine/render/ImageLimits.h"
#include "game/promo/PushConfig.h"

namespace game {
namespace {

std::optional<std::vector<uint8_t>> Ignored(const std::string& why) {
  engine::Log::Warning("push package ignored: " + why);
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadPushPackage(std::string_view text) {
  // Tested before parsing, which would build the whole document in memory. Base64 turns four
  // characters into three bytes, so this also holds the picture below 786432 bytes.
  if (text.size() > PushConfig::kMaxPackageBytes) return Ignored("too large");
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) return Ignored("not JSON");
  if (!doc.is_object()) return Ignored("not an object");
  const auto assets = doc.find("Assets");
  if (assets == doc.end() || !assets->is_array()) return Ignored("Assets is not an array");
  if (assets->empty()) return Ignored("no assets");
  if (assets->size() > kMaxPackageAssets) return Ignored("too many assets");
  // Every asset must be well formed, although only the first is used; this also guarantees that
  // the unchecked access to front() below finds a string.
  for (const nlohmann::json& asset : *assets) {
    const auto picture = asset.is_object() ? asset.find("Picture") : asset.end();
    if (!asset.is_object() || picture == asset.end() || !picture->is_string()) {
      return Ignored("an asset has no Picture text");
    }
  }
  std::optional<std::vector<uint8_t>> bytes =
      engine::Base64::Decode(assets->front().at("Picture").get_ref<const std::string&>());
  if (!bytes) return Ignored("the picture is not Base64");
  // An empty string means the picture is accepted. The test works on the encoded bytes, before
  // anyone decodes them to pixels.
  if (const std::string refusal = engine::ImageLimits::Refusal(bytes->data(), bytes->size()); !refusal.empty()) {
    return Ignored("picture refused: " + refusal);
  }
  return bytes;
}

}  // namespace game
