// Why the store cannot write its file right now, in the terms a player can act on.
#pragma once

namespace engine {

enum class StoreProblem {
  None,
  Locked,      // another program holds the file
  NoAccess,    // the file or its folder may not be opened
  ReadOnly,    // the file or its folder may not be written
  DiskFull,
  DiskError,   // the disk reported an input/output error
  Damaged,     // the file is damaged and could not be moved aside
};

/// The problem behind an SQLite result code (primary or extended); None for success codes.
StoreProblem StoreProblemOf(int sqliteCode);
/// A short English name for logs ("locked", "no access", ...).
const char* StoreProblemName(StoreProblem problem);

}  // namespace engine
