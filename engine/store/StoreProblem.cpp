/*
 * Reduces SQLite result codes to the few causes the store reports, and gives each cause a fixed
 * English phrase.
 */
#include "engine/store/StoreProblem.h"

#include <sqlite3.h>

namespace engine {

StoreProblem StoreProblemOf(int sqliteCode) {
  // The low byte of an extended code is its primary code: SQLITE_IOERR_WRITE, 778, gives 10,
  // SQLITE_IOERR, which falls to the default.
  switch (sqliteCode & 0xff) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE: return StoreProblem::None;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return StoreProblem::Locked;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH: return StoreProblem::NoAccess;
    case SQLITE_READONLY: return StoreProblem::ReadOnly;
    case SQLITE_FULL: return StoreProblem::DiskFull;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return StoreProblem::Damaged;
    // SQLITE_ERROR lands here too, although StoreFile's IsDamage counts it as damage when reading.
    default: return StoreProblem::DiskError;
  }
}

const char* StoreProblemName(StoreProblem problem) {
  switch (problem) {
    case StoreProblem::None: return "none";
    case StoreProblem::Locked: return "locked by another program";
    case StoreProblem::NoAccess: return "no access";
    case StoreProblem::ReadOnly: return "read-only";
    case StoreProblem::DiskFull: return "disk full";
    case StoreProblem::DiskError: return "disk error";
    case StoreProblem::Damaged: return "damaged";
  }
  // A value without a case ends here, so the result is never null.
  return "?";
}

}  // namespace engine
