#include "engine/store/Store.h"

#include <algorithm>
#include <bit>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/StoreFile.h"
#include "engine/store/StoreWriter.h"

namespace engine {
namespace {

// Floats compare by their bits: -0 over 0 is a change, and a NaN equals itself.
bool Same(const StoreValue& a, const StoreValue& b) {
  const float* fa = std::get_if<float>(&a);
  const float* fb = std::get_if<float>(&b);
  if (fa && fb) return std::bit_cast<uint32_t>(*fa) == std::bit_cast<uint32_t>(*fb);
  return a == b;
}

}  // namespace

std::unique_ptr<Store>& Store::Slot() {
  static std::unique_ptr<Store> current;
  return current;
}

Store& Store::Install(std::unique_ptr<Store> store) {
  Slot() = std::move(store);
  return *Slot();
}

Store& Store::Current() {
  if (!Slot()) return UseInMemory();
  return *Slot();
}

Store& Store::Open(const std::string& dataDir, StoreTimings timings) {
  // The previous store lets go of its file first: it may be the same one.
  Close();
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (ec) {
    Log::Error("Store: cannot create the data folder " + dataDir + ": " + ec.message() + "; changes stay in memory");
    return UseInMemory();
  }
  const std::string path = dataDir + "/prefs.sqlite";
  std::vector<StoreEntry> entries;
  std::unique_ptr<StoreFile> file = StoreFile::Open(path, entries, timings.busyTimeout);
  if (!file) return Install(std::unique_ptr<Store>(new Store("", nullptr, std::move(entries))));
  return Install(std::unique_ptr<Store>(new Store(
      path, std::make_unique<StoreWriter>(std::move(file), timings.retryInterval), std::move(entries))));
}

Store& Store::UseInMemory() {
  Close();
  return Install(std::unique_ptr<Store>(new Store("", nullptr, {})));
}

void Store::Close() { Slot().reset(); }

Store::Store(std::string path, std::unique_ptr<StoreWriter> writer, std::vector<StoreEntry> entries)
    : path_(std::move(path)), writer_(std::move(writer)) {
  values_.reserve(entries.size());
  for (auto& entry : entries) values_.insert_or_assign(std::move(entry.key), std::move(entry.value));
  if (!writer_) return;
  hooks_.push_back(Engine::OnPhase(FramePhase::FrameEnd, [this] { OnFrameEnd(); }));
  // The app may be killed at any time once paused or going away, so those hand over at once.
  hooks_.push_back(Engine::PauseChanged().Subscribe([this](bool) { HandOver(); }));
  hooks_.push_back(SceneManager::SceneUnloading().Subscribe([this](const std::string&) { HandOver(); }));
  hooks_.push_back(Engine::Quitting().Subscribe([this] { Flush(); }));
}

Store::~Store() {
  hooks_.clear();
  HandOver();
  writer_.reset();  // commits what was handed over and joins the thread
}

void Store::Put(const std::string& key, StoreValue value) {
  // Memory already holds what the file gets (pending or handed over), so an equal value needs no
  // commit; callers that write every frame cost nothing while the value stays.
  if (const auto it = values_.find(key); it != values_.end() && Same(it->second, value)) return;
  if (writer_) pending_.Set(key, value);
  values_.insert_or_assign(key, std::move(value));
}

void Store::SetInt(const std::string& key, int32_t value) { Put(key, value); }
void Store::SetFloat(const std::string& key, float value) { Put(key, value); }
void Store::SetString(const std::string& key, std::string value) { Put(key, std::move(value)); }

template <class T>
T Store::Read(const std::string& key, T def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  const T* value = std::get_if<T>(&it->second);
  return value ? *value : def;
}

int32_t Store::GetInt(const std::string& key, int32_t def) const { return Read(key, def); }
float Store::GetFloat(const std::string& key, float def) const { return Read(key, def); }
std::string Store::GetString(const std::string& key, std::string def) const { return Read(key, std::move(def)); }

bool Store::HasKey(const std::string& key) const { return values_.contains(key); }

void Store::DeleteKey(const std::string& key) {
  if (values_.erase(key) > 0 && writer_) pending_.Delete(key);
}

void Store::DeleteAll() {
  values_.clear();
  if (writer_) pending_.DeleteAll();
}

void Store::OnFrameEnd() {
  sinceHandOver_ += Time::unscaledDeltaTime;
  // The tolerance keeps 15 frames of 1/60 s, summed in floats, from waiting a 16th frame.
  if (sinceHandOver_ >= kHandOverInterval - 1e-6) HandOver();
}

void Store::HandOver() {
  if (!writer_ || pending_.empty()) return;
  lastTicket_ = writer_->HandOver(std::exchange(pending_, StoreBatch()));
  ++handOvers_;
  sinceHandOver_ = 0.0;
}

bool Store::Flush() {
  if (!writer_) return true;
  HandOver();
  return lastTicket_ == 0 || writer_->WaitCommitted(lastTicket_);
}

std::vector<StoreEntry> Store::Snapshot() const {
  std::vector<StoreEntry> entries;
  entries.reserve(values_.size());
  for (const auto& [key, value] : values_) entries.push_back({key, value});
  std::sort(entries.begin(), entries.end(), [](const StoreEntry& a, const StoreEntry& b) { return a.key < b.key; });
  return entries;
}

Store::Stats Store::stats() const {
  Stats s;
  s.handOvers = handOvers_;
  if (writer_) {
    const StoreWriter::Counters c = writer_->counters();
    s.commits = c.commits;
    s.failedCommits = c.failedCommits;
    s.checkpoints = c.checkpoints;
  }
  s.pendingChanges = pending_.changes().size();
  return s;
}

}  // namespace engine
