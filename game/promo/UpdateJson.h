// The update manifest the maker's server sends: which versions (and countries) are asked to move to
// which app. Plain records, read from untrusted text by ReadUpdateJson.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct UpdateItem {
  /// How many times the notice shows; kBlockingTimes or more makes it blocking.
  int RemindTimes = 0;
  /// Comma-separated lower-case country codes; empty means every country.
  std::string Country;
  /// Comma-separated version codes of the running app.
  std::string RemindVersion;
};

struct Update {
  std::vector<UpdateItem> Type;
  std::string NewAppID;
};

struct UpdateJson {
  Update update;
};

/// The manifest in `text`, or nothing (logged) when it does not parse, a member has the wrong type
/// or a size is beyond what a real manifest holds.
std::optional<UpdateJson> ReadUpdateJson(std::string_view text);

/// The comma-separated entries of `list`, blanks around them removed, empty ones dropped.
std::vector<std::string> SplitList(std::string_view list);

}  // namespace game
