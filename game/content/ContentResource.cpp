#include "game/content/ContentResource.h"

#include "engine/core/Log.h"
#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/res/Files.h"
#include "engine/res/Paths.h"
#include "engine/res/Resources.h"
#include "game/content/ContentLines.h"
#include "game/content/TextJiami.h"

namespace game {
namespace {

/// The records of one resource, or why there are none. Touches nothing shared, so it may run on any thread.
std::optional<QuestionList> ReadRecords(const std::string& name, std::string& why) {
  const auto path = engine::Resources::Resolve(name);
  auto packed = path ? engine::Files::ReadBuffer(*path) : std::nullopt;
  if (!packed) {
    why = "missing";
    return std::nullopt;
  }
  // Base64 makes four characters of three bytes.
  ContentLines::Scanner scanner(packed->size() / 4 * 3);
  const auto length =
      TextJiami::DecryptInPlace(packed->span(), [&](std::string_view piece) { scanner.Feed(piece); }, &why);
  if (!length) return std::nullopt;
  packed->Shrink(*length);
  return scanner.Finish(std::move(*packed));
}

/// Logs and records the failure; nothing to return.
std::nullopt_t Fail(const std::string& name, const std::string& why, LoadResult& failure) {
  engine::Log::Error("content resource \"" + name + "\": " + why);
  failure = LoadResult::Failed(name, why);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ContentResource::Load(const std::string& name, LoadResult& failure) {
  auto packed = engine::Resources::ReadText(name);
  if (!packed) return Fail(name, "missing", failure);
  std::string why;
  auto text = TextJiami::Decrypt(std::move(*packed), &why);
  if (!text) return Fail(name, why, failure);
  return text;
}

std::vector<QuestionList> ContentResource::LoadRecordsOfAll(const std::vector<std::string>& names,
                                                            LoadResult& failure) {
  struct Outcome {
    std::optional<QuestionList> records;
    std::string why;
  };
  std::vector<Outcome> outcomes(names.size());
  // Each resource is independent; a few threads take the next one until none is left. The folder is
  // resolved here, before they start.
  engine::Paths::AssetsDir();
  std::atomic<size_t> next{0};
  const auto work = [&] {
    for (size_t i; (i = next.fetch_add(1)) < names.size();) outcomes[i].records = ReadRecords(names[i], outcomes[i].why);
  };
  const size_t helpers = std::min<size_t>({kMaxThreads - 1, std::thread::hardware_concurrency() - 1, names.size() / 2});
  std::vector<std::thread> threads;
  for (size_t t = 0; t < helpers; ++t) threads.emplace_back(work);
  work();
  for (auto& thread : threads) thread.join();

  std::vector<QuestionList> lists;
  lists.reserve(names.size());
  for (size_t i = 0; i < names.size(); ++i) {
    if (!outcomes[i].records) {
      Fail(names[i], outcomes[i].why, failure);
      break;
    }
    lists.push_back(std::move(*outcomes[i].records));
  }
  return lists;
}

}  // namespace game
