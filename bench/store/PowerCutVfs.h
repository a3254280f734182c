// A SQLite VFS over the default one that can cut the power, as SQLite's own crash tests do: every write
// not yet synced is dropped. It keeps, per file, what each unsynced write or truncation overwrote; a
// sync forgets it, and the cut puts it all back (newest first). Files deleted or closed keep their
// record, since closing does not sync. It also counts the syncs.
#pragma once

#include <cstdint>

namespace power_cut {

/// Registers the VFS as the default for this process (once).
void Install();
/// Puts every unsynced write back to what the file held at its last sync and holds every file
/// operation from then on, so nothing reaches a file after the cut. The caller then ends the process.
void Cut();
/// Syncs of files asked for since Install.
uint64_t Syncs();

}  // namespace power_cut
