/*
 * Puts a layer between SQLite and the platform's file system that can undo whatever has not been
 * synced, as a loss of power would. Writes and truncations first save the old content in a journal
 * per path, and a successful sync drops that journal. Cut plays the remaining journals back into
 * the files and then blocks the guarded file operations for good, so the process has to be killed
 * afterwards. Install must run before the database is opened, as only files opened through this
 * layer are journalled. One mutex guards the journals and the cut flag.
 */
#include "PowerCutVfs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace power_cut {
namespace {

struct Overwritten {
  sqlite3_int64 offset;
  std::vector<char> bytes;
};

/// What a file held at its last sync: its size then, and what has been overwritten since.
struct Journal {
  sqlite3_int64 syncedSize = 0;
  // In the order of the changes. Ranges may overlap, which is why Cut goes through them backwards.
  std::vector<Overwritten> overwritten;
};

// SQLite allocates this as raw memory and hands it around as a sqlite3_file, so `base` has to stay
// the first member. The real file's own structure lies directly behind this one, and `real` points
// there.
struct File {
  sqlite3_file base;
  sqlite3_file* real;
  std::string path;
};

sqlite3_vfs* realVfs = nullptr;
sqlite3_vfs vfs;
sqlite3_io_methods methods;
std::mutex mutex;
std::map<std::string, Journal> journals;  // files with unsynced changes
bool cut = false;
std::atomic<uint64_t> syncs{0};

sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

/// Every file operation holds the lock; after the cut none ever returns.
std::unique_lock<std::mutex> Hold() {
  std::unique_lock lock(mutex);
  // The lock is released while sleeping so that other threads are not stuck on the mutex. Since
  // the call never returns, SQLite gets no error to react to and can't write anything after the
  // cut.
  while (cut) {
    lock.unlock();
    std::this_thread::sleep_for(std::chrono::hours(1));
    lock.lock();
  }
  return lock;
}

/// Notes what [offset, offset + size) holds before it is changed, the first time since the last sync
/// also the file's size.
void Remember(File* f, sqlite3_int64 offset, sqlite3_int64 size) {
  sqlite3_int64 current = 0;
  f->real->pMethods->xFileSize(f->real, &current);
  auto [it, fresh] = journals.try_emplace(f->path);
  if (fresh) it->second.syncedSize = current;
  // Only bytes that exist can be saved. Writing 80 bytes at 50 into a file of 100 keeps bytes 50
  // to 99 and the size 100. A pure append keeps no bytes, but its journal entry still records the
  // size to go back to.
  const sqlite3_int64 end = std::min(offset + size, current);
  if (end <= offset) return;
  Overwritten old{offset, std::vector<char>(static_cast<size_t>(end - offset))};
  // Calls the real method directly; Read would lock the mutex that the caller already holds.
  f->real->pMethods->xRead(f->real, old.bytes.data(), static_cast<int>(old.bytes.size()), offset);
  it->second.overwritten.push_back(std::move(old));
}

int Close(sqlite3_file* f) {
  auto lock = Hold();
  File* file = reinterpret_cast<File*>(f);
  const int rc = file->real->pMethods->xClose(file->real);
  // SQLite frees the memory without running destructors, so the string made in Open is destroyed
  // by hand. The journal stays, because closing a file does not sync it.
  file->path.~basic_string();
  return rc;
}
int Read(sqlite3_file* f, void* out, int n, sqlite3_int64 offset) {
  auto lock = Hold();
  return Real(f)->pMethods->xRead(Real(f), out, n, offset);
}
int Write(sqlite3_file* f, const void* in, int n, sqlite3_int64 offset) {
  auto lock = Hold();
  Remember(reinterpret_cast<File*>(f), offset, n);
  return Real(f)->pMethods->xWrite(Real(f), in, n, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  auto lock = Hold();
  File* file = reinterpret_cast<File*>(f);
  sqlite3_int64 current = 0;
  file->real->pMethods->xFileSize(file->real, &current);
  // Shrinking from 100 to 40 saves the 60 bytes from 40 on, before they are lost.
  if (size < current) Remember(file, size, current - size);
  return file->real->pMethods->xTruncate(file->real, size);
}
int Sync(sqlite3_file* f, int flags) {
  auto lock = Hold();
  File* file = reinterpret_cast<File*>(f);
  const int rc = file->real->pMethods->xSync(file->real, flags);
  // A failed sync keeps the journal, since its changes may still be lost. The count below takes in
  // failed syncs too.
  if (rc == SQLITE_OK) journals.erase(file->path);
  ++syncs;
  return rc;
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
  auto lock = Hold();
  return Real(f)->pMethods->xFileSize(Real(f), size);
}
// This and the forwarders down to ShmUnmap don't take the mutex: they journal nothing and still
// return after the cut.
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags); }
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  auto lock = Hold();
  File* file = reinterpret_cast<File*>(f);
  file->real = reinterpret_cast<sqlite3_file*>(file + 1);
  const int rc = realVfs->xOpen(realVfs, name, file->real, flags, outFlags);
  if (rc != SQLITE_OK) {
    // A null method table tells SQLite not to call Close, which would destroy a path that has not
    // been constructed yet.
    file->base.pMethods = nullptr;
    return rc;
  }
  // The memory is raw, so the string is constructed in place. SQLite passes a null name for
  // temporary files.
  new (&file->path) std::string(name ? name : "");
  file->base.pMethods = &methods;
  return SQLITE_OK;
}
int Delete(sqlite3_vfs*, const char* name, int syncDir) {
  auto lock = Hold();
  // A deletion counts as final at once: Cut neither brings the file back nor applies its old
  // journal to a new file at the same path.
  journals.erase(name);
  return realVfs->xDelete(realVfs, name, syncDir);
}
// The real functions get `realVfs`, not this layer's own structure, as they may read their private
// data from it.
int Access(sqlite3_vfs*, const char* name, int flags, int* out) { return realVfs->xAccess(realVfs, name, flags, out); }
int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
  return realVfs->xFullPathname(realVfs, name, n, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) { return realVfs->xDlOpen(realVfs, name); }
void DlError(sqlite3_vfs*, int n, char* out) { realVfs->xDlError(realVfs, n, out); }
void (*DlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) { return realVfs->xDlSym(realVfs, handle, symbol); }
void DlClose(sqlite3_vfs*, void* handle) { realVfs->xDlClose(realVfs, handle); }
int Randomness(sqlite3_vfs*, int n, char* out) { return realVfs->xRandomness(realVfs, n, out); }
int Sleep(sqlite3_vfs*, int micros) { return realVfs->xSleep(realVfs, micros); }
int CurrentTime(sqlite3_vfs*, double* out) { return realVfs->xCurrentTime(realVfs, out); }
int GetLastError(sqlite3_vfs*, int n, char* out) { return realVfs->xGetLastError(realVfs, n, out); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return realVfs->xCurrentTimeInt64(realVfs, out); }

}  // namespace

void Install() {
  if (realVfs) return;
  sqlite3_initialize();
  // Looked up before this layer becomes the default; afterwards the search would find this layer
  // and its calls would forward to themselves.
  realVfs = sqlite3_vfs_find(nullptr);
  // Version 2 includes the shared-memory methods that WAL uses, but not the memory-mapped fetch
  // pair, hence the two nulls at the end.
  methods = {2,     Close,     Read,       Write,        Truncate, Sync,  FileSize, Lock,
             Unlock, CheckReservedLock, FileControl, SectorSize, DeviceCharacteristics, ShmMap, ShmLock,
             ShmBarrier, ShmUnmap, nullptr, nullptr};
  // The file size asked of SQLite has to cover File and the real structure behind it: 56 and 120
  // bytes would make 176.
  vfs = {2,
         static_cast<int>(sizeof(File)) + realVfs->szOsFile,
         realVfs->mxPathname,
         nullptr,
         "power-cut",
         nullptr,
         Open,
         Delete,
         Access,
         FullPathname,
         DlOpen,
         DlError,
         DlSym,
         DlClose,
         Randomness,
         Sleep,
         CurrentTime,
         GetLastError,
         CurrentTimeInt64,
         nullptr,
         nullptr,
         nullptr};
  sqlite3_vfs_register(&vfs, 1);
}

void Cut() {
  // Waits for a guarded operation in progress to finish. Hold would not do here, as it never
  // returns once the cut is made.
  std::lock_guard lock(mutex);
  for (auto& [path, journal] : journals) {
    const int fd = ::open(path.c_str(), O_WRONLY);
    if (fd < 0) continue;
    // Newest first: if A was overwritten by B and then by C, the journal holds A, B, and only the
    // backward order ends with A.
    for (auto it = journal.overwritten.rbegin(); it != journal.overwritten.rend(); ++it) {
      [[maybe_unused]] const ssize_t n = ::pwrite(fd, it->bytes.data(), it->bytes.size(), it->offset);
    }
    // Comes after the writes, because saved ranges may lie beyond the synced size and would make
    // the file longer again.
    [[maybe_unused]] const int rc = ::ftruncate(fd, journal.syncedSize);
    ::close(fd);
  }
  // Set under the same lock, so no write can slip in between the undoing and the block.
  cut = true;
}

// A running total for the process; a caller that wants a rate takes the difference of two
// readings.
uint64_t Syncs() { return syncs.load(); }

}  // namespace power_cut
