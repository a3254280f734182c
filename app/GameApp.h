// Sets up the engine for one run of the game and runs it: real time in a window, or virtual time
// under a script.
#pragma once

#include "app/CommandLine.h"

namespace app {

/// Returns the process exit status (see UsageText).
int RunGame(const Options& options);

}  // namespace app
