// Reads one packaged content resource and deciphers it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/content/LoadResult.h"
#include "game/content/QuestionRecord.h"

namespace game {

class ContentResource {
 public:
  /// LoadRecordsOfAll uses at most this many threads, its own included.
  static constexpr size_t kMaxThreads = 4;

  /// The plain text of the resource; nothing when it is missing or does not decipher, and then
  /// `failure` names it (the failure is logged too).
  static std::optional<std::string> Load(const std::string& name, LoadResult& failure);
  /// The question records (the line rules of ContentLines) of every named resource, each read,
  /// deciphered and parsed in one pass over one buffer, the resources spread over a few threads: the
  /// results in the order of the names, up to the first that fails as for Load (logged, and named in
  /// `failure`).
  static std::vector<QuestionList> LoadRecordsOfAll(const std::vector<std::string>& names, LoadResult& failure);
};

}  // namespace game
