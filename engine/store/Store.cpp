#include "engine/store/Store.h"

#include <algorithm>
#include <bit>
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

std::function<bool(std::string_view)>& Store::DurableKeys() {
  static std::function<bool(std::string_view)> isDurable;
  return isDurable;
}

void Store::SetDurableKeys(std::function<bool(std::string_view key)> isDurable) {
  DurableKeys() = std::move(isDurable);
}

Store& Store::Current() {
  if (!Slot()) return UseInMemory();
  return *Slot();
}

Store& Store::Open(const std::string& dataDir, StoreTimings timings) {
  // The previous store lets go of its file first: it may be the same one.
  Close();
  const std::string path = dataDir + "/prefs.sqlite";
  std::vector<StoreEntry> entries;
  StoreFile::Opened opened = StoreFile::Open(path, entries, timings.busyTimeout);
  if (!opened.file) {
    Log::Error("Store: " + path + " cannot be used now (" + StoreProblemName(opened.problem) + ": " + opened.error +
               "); it is left as it is, and changes stay in memory until it can be written");
  }
  if (!opened.entriesRead) entries.clear();
  auto writer = std::make_unique<StoreWriter>(path, std::move(opened.file), opened.problem, opened.entriesRead, timings);
  return Install(std::unique_ptr<Store>(new Store(path, std::move(writer), std::move(entries))));
}

Store& Store::UseInMemory() {
  Close();
  return Install(std::unique_ptr<Store>(new Store("", nullptr, {})));
}

void Store::Close() { Slot().reset(); }

Store::Store(std::string path, std::unique_ptr<StoreWriter> writer, std::vector<StoreEntry> entries)
    : path_(std::move(path)), writer_(std::move(writer)) {
  values_.reserve(entries.size());
  for (auto& entry : entries) values_.insert_or_assign(std::move(entry.key), Held{std::move(entry.value), true});
  if (!writer_) return;
  pending_.Reserve(kReservedChanges);
  hooks_.push_back(Engine::OnPhase(FramePhase::FrameEnd, [this] { OnFrameEnd(); }));
  // The app may be killed at any time once paused or going away, so those hand over at once.
  hooks_.push_back(Engine::PauseChanged().Subscribe([this](bool) { HandOver(); }));
  hooks_.push_back(SceneManager::SceneUnloading().Subscribe([this](const std::string&) { HandOver(); }));
  hooks_.push_back(Engine::Quitting().Subscribe([this] { Flush(); }));
}

Store::~Store() {
  hooks_.clear();
  HandOver();
  writer_.reset();  // commits what was handed over and joins the thread; the batches point at our keys
}

void Store::Put(std::string_view key, StoreValue value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    it = values_.try_emplace(std::string(key)).first;
  } else if (it->second.present && Same(it->second.value, value)) {
    // Memory already holds what the file gets (pending or handed over), so an equal value needs no
    // commit; callers that write every frame cost nothing while the value stays.
    return;
  }
  Held& slot = it->second;
  if (writer_) Stage(it->first, slot, value);
  slot.value = std::move(value);
  slot.present = true;
}

void Store::Stage(const std::string& key, Held& slot, std::optional<StoreValue> change) {
  if (slot.durable < 0) slot.durable = DurableKeys() && DurableKeys()(key) ? 1 : 0;
  if (slot.durable) pending_.MarkDurable();
  if (slot.batch == batchNumber_) {
    pending_.Replace(slot.change, std::move(change));
    return;
  }
  slot.change = static_cast<uint32_t>(pending_.Add(key, std::move(change)));
  slot.batch = batchNumber_;
}

void Store::SetInt(std::string_view key, int32_t value) { Put(key, value); }
void Store::SetFloat(std::string_view key, float value) { Put(key, value); }
void Store::SetString(std::string_view key, std::string value) { Put(key, std::move(value)); }

template <class T>
T Store::Read(std::string_view key, T def) const {
  auto it = values_.find(key);
  if (it == values_.end() || !it->second.present) return def;
  const T* value = std::get_if<T>(&it->second.value);
  return value ? *value : def;
}

int32_t Store::GetInt(std::string_view key, int32_t def) const { return Read(key, def); }
float Store::GetFloat(std::string_view key, float def) const { return Read(key, def); }
std::string Store::GetString(std::string_view key, std::string def) const { return Read(key, std::move(def)); }

bool Store::HasKey(std::string_view key) const {
  const auto it = values_.find(key);
  return it != values_.end() && it->second.present;
}

void Store::DeleteKey(std::string_view key) {
  const auto it = values_.find(key);
  if (it == values_.end() || !it->second.present) return;
  it->second.present = false;
  it->second.value = StoreValue();
  if (writer_) Stage(it->first, it->second, std::nullopt);
}

void Store::DeleteAll() {
  for (auto& [key, slot] : values_) {
    slot.present = false;
    slot.value = StoreValue();
  }
  if (!writer_) return;
  pending_.DeleteAll();
  ++batchNumber_;
}

void Store::OnFrameEnd() {
  sinceHandOver_ += Time::unscaledDeltaTime;
  // The tolerance keeps 15 frames of 1/60 s, summed in floats, from waiting a 16th frame.
  if (sinceHandOver_ >= kHandOverInterval - 1e-6 || pending_.durable()) HandOver();
}

void Store::HandOver() {
  if (!writer_ || pending_.empty()) return;
  // The next batch starts with room for as many changes as this one had, so writes never grow it.
  StoreBatch next;
  next.Reserve(std::max(kReservedChanges, pending_.changes().size()));
  lastTicket_ = writer_->HandOver(std::exchange(pending_, std::move(next)));
  ++batchNumber_;
  ++handOvers_;
  sinceHandOver_ = 0.0;
}

bool Store::Flush() {
  if (!writer_) return true;
  HandOver();
  if (lastTicket_ == 0) return writer_->problem() == StoreProblem::None;
  return writer_->WaitCommitted(lastTicket_);
}

std::vector<StoreEntry> Store::Snapshot() const {
  std::vector<StoreEntry> entries;
  entries.reserve(values_.size());
  for (const auto& [key, slot] : values_) {
    if (slot.present) entries.push_back({key, slot.value});
  }
  std::sort(entries.begin(), entries.end(), [](const StoreEntry& a, const StoreEntry& b) { return a.key < b.key; });
  return entries;
}

StoreProblem Store::saveProblem() const { return writer_ ? writer_->problem() : StoreProblem::None; }

Store::Stats Store::stats() const {
  Stats s;
  s.handOvers = handOvers_;
  if (writer_) {
    const StoreWriter::Counters c = writer_->counters();
    s.commits = c.commits;
    s.failedCommits = c.failedCommits;
    s.checkpoints = c.checkpoints;
    s.syncs = c.syncs;
  }
  s.pendingChanges = pending_.changes().size();
  return s;
}

}  // namespace engine
