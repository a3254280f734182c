// quizzaro: the game on the desktop, offscreen or headless (see --help).
#include <cstdio>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "app/CommandLine.h"
#include "app/GameApp.h"

// Deals with everything that needs no engine before RunGame. The order decides mixed cases: a
// usage error beats --help, which beats --version, so "--help --bogus" prints the error and exits
// with 2.
int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const app::ParseResult parsed = app::ParseCommandLine(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "quizzaro: %s\n", parsed.error.c_str());
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(app::UsageText(), stdout);
    return 0;
  }
  if (parsed.options.version) {
    std::printf("quizzaro %s\n", settings::kAppVersion);
    return 0;
  }
  return app::RunGame(parsed.options);
}
