// The stored-settings store the game keeps all player state in: typed values by string key.
// Reads are served from memory. Writes change memory at once and are handed to a background writer in
// coalesced batches at frame ends (at most every kHandOverInterval seconds), and at once on pause, quit,
// scene unloading and Flush. The file therefore always holds the state after some complete batch.
// Main thread only, like the rest of the engine.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/store/StoreBatch.h"
#include "engine/store/StoreProblem.h"
#include "engine/store/StoreTimings.h"
#include "engine/store/StoreValue.h"

namespace engine {

class StoreWriter;

class Store {
 public:
  /// Frame-end hand-overs are at least this many seconds of frame time apart: a few commits a second
  /// however often the game writes.
  static constexpr double kHandOverInterval = 0.25;

  struct Stats {
    uint64_t handOvers = 0;       // batches given to the writer
    uint64_t commits = 0;         // transactions committed by the writer
    uint64_t failedCommits = 0;   // kept and retried with the next batch
    uint64_t checkpoints = 0;     // write-ahead log checkpoints run by the writer
    uint64_t syncs = 0;           // log syncs for durable commits
    size_t pendingChanges = 0;    // keys changed since the last hand-over
  };

  /// The installed store; an in-memory one is installed when there is none.
  static Store& Current();
  /// Installs a store kept in dataDir + "/prefs.sqlite" (the folder is created), closing the previous one.
  /// When the file cannot be used the store still works from memory (logged, see saveProblem) and its
  /// writer keeps trying to open the file.
  static Store& Open(const std::string& dataDir, StoreTimings timings = {});
  /// Keys whose changes must survive a power cut soon after they are made (credits the player paid
  /// or played for), for every store opened from now on. Their batch is handed over at the frame end
  /// and the writer syncs the log after committing it, at most once every StoreWriter::kSyncSpacing.
  /// Other changes survive a killed process at once and a power cut from the next checkpoint.
  static void SetDurableKeys(std::function<bool(std::string_view key)> isDurable);
  /// Installs a store without a file, closing the previous one.
  static Store& UseInMemory();
  /// Closes the installed store: its changes are committed and its writer stopped.
  static void Close();

  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  /// A value equal to the one held (same type and bits) changes nothing and is not written again.
  /// Writing a key the store has seen before costs one lookup and allocates nothing (but a string value).
  void SetInt(std::string_view key, int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string value);
  /// The stored value, or `def` when the key is absent or holds another type.
  int32_t GetInt(std::string_view key, int32_t def = 0) const;
  float GetFloat(std::string_view key, float def = 0.0f) const;
  std::string GetString(std::string_view key, std::string def = "") const;
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Hands the pending changes over and blocks until they are committed; false when the commit failed
  /// (the changes are kept and retried). Returns at once for an in-memory store.
  bool Flush();

  /// Every entry, sorted by key (for dump-store).
  std::vector<StoreEntry> Snapshot() const;
  Stats stats() const;
  /// Why changes cannot be saved right now; None while they are, and for a store without a file.
  StoreProblem saveProblem() const;
  /// The file behind the store; empty when it lives in memory only.
  const std::string& path() const { return path_; }

 private:
  Store(std::string path, std::unique_ptr<StoreWriter> writer, std::vector<StoreEntry> entries);
  static std::unique_ptr<Store>& Slot();
  static Store& Install(std::unique_ptr<Store> store);
  static std::function<bool(std::string_view)>& DurableKeys();

  /// A key's value and its change in the pending batch. A deleted key keeps its slot (absent), so the
  /// key a batch points at lives as long as the store.
  struct Held {
    StoreValue value;
    bool present = false;
    uint32_t change = 0;  // position in pending_, valid while `batch` is the current batch number
    uint64_t batch = 0;
    int8_t durable = -1;  // -1 until the key is first changed
  };
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
  };
  using Table = std::unordered_map<std::string, Held, KeyHash, std::equal_to<>>;
  /// Room for the changes of a busy frame, reserved in every batch.
  static constexpr size_t kReservedChanges = 256;

  void Put(std::string_view key, StoreValue value);
  void Stage(const std::string& key, Held& slot, std::optional<StoreValue> change);
  template <class T>
  T Read(std::string_view key, T def) const;
  void HandOver();
  void OnFrameEnd();

  std::string path_;
  Table values_;
  StoreBatch pending_;
  uint64_t batchNumber_ = 1;
  std::unique_ptr<StoreWriter> writer_;
  uint64_t lastTicket_ = 0;
  uint64_t handOvers_ = 0;
  double sinceHandOver_ = 0.0;
  std::vector<Subscription> hooks_;
};

}  // namespace engine
