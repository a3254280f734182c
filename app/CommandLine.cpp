/*
 * Turns the argument list into an Options value or one usage error, and holds the help text.
 * ParseCommandLine walks the list once from left to right: a flag sets its field, while an option
 * with a value also takes the next argument and moves the shared index past it. The first bad
 * argument ends the walk with the options only partly filled, so the error must be looked at
 * first, as main does. Nothing is applied here; RunGame acts on the options.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace app {
namespace {

// Both numbers must fill their parts exactly: "1080x1920" gives 1080 and 1920, while "1080x1920x2"
// stops at the second 'x', short of the end, and fails. An empty part, a leading space or a plus
// sign fails too, as from_chars accepts none of them. The numbers go straight into w and h, so a
// refused "9000x100" still leaves 9000 in w; use them only after true.
bool ParseSize(const std::string& s, int& w, int& h) {
  const size_t x = s.find('x');
  if (x == std::string::npos) return false;
  const char* b = s.data();
  auto r1 = std::from_chars(b, b + x, w);
  auto r2 = std::from_chars(b + x + 1, b + s.size(), h);
  return r1.ec == std::errc() && r1.ptr == b + x && r2.ec == std::errc() && r2.ptr == b + s.size() && w > 0 &&
         h > 0 && w <= 8192 && h <= 8192;
}

}  // namespace

// A repeated option overwrites the earlier one, and so do the mode flags: --headless --offscreen
// ends as Offscreen. Parsing goes on after --help, so a bad argument behind it is still an error.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  ParseResult r;
  Options& o = r.options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Steps i onto the value, so the loop's own ++i then lands on the next option. The value is
    // taken even when it looks like an option: "--script --gl" names a script --gl and sets no
    // flag. At the end of the list it fills the error and returns null, and the caller must return
    // at once.
    auto value = [&](const char* name) -> const std::string* {
      if (i + 1 >= args.size()) {
        r.error = std::string(name) + " needs a value";
        return nullptr;
      }
      return &args[++i];
    };
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--headless") {
      o.mode = RunMode::Headless;
    } else if (a == "--offscreen") {
      o.mode = RunMode::Offscreen;
    } else if (a == "--gl") {
      o.offscreenGl = true;
    } else if (a == "--size") {
      const std::string* v = value("--size");
      if (!v) return r;
      if (!ParseSize(*v, o.width, o.height)) {
        r.error = "--size needs WxH, for example 1080x1920";
        return r;
      }
    } else if (a == "--data-dir") {
      const std::string* v = value("--data-dir");
      if (!v) return r;
      o.dataDir = *v;
    } else if (a == "--assets") {
      const std::string* v = value("--assets");
      if (!v) return r;
      o.assetsDir = *v;
    } else if (a == "--seed") {
      const std::string* v = value("--seed");
      if (!v) return r;
      uint64_t seed = 0;
      auto res = std::from_chars(v->data(), v->data() + v->size(), seed);
      // Both checks are needed: "12a" reads as 12 with no error code but stops at 'a', while
      // 18446744073709551616, one past the uint64_t range, is reported through the code.
      if (res.ec != std::errc() || res.ptr != v->data() + v->size()) {
        r.error = "--seed needs a whole number";
        return r;
      }
      o.seed = seed;
    } else if (a == "--now") {
      const std::string* v = value("--now");
      if (!v) return r;
      o.now = *v;
    } else if (a == "--ads") {
      const std::string* v = value("--ads");
      if (!v) return r;
      // An empty value is refused too, so an empty ads field can only mean that the option was not
      // given; RunGame then falls back to the build's setting.
      if (*v != "house" && *v != "none") {
        r.error = "--ads needs house or none";
        return r;
      }
      o.ads = *v;
    } else if (a == "--update-url") {
      const std::string* v = value("--update-url");
      if (!v) return r;
      o.updateUrl = *v;
    } else if (a == "--promo-url") {
      const std::string* v = value("--promo-url");
      if (!v) return r;
      o.promoUrl = *v;
    } else if (a == "--script") {
      const std::string* v = value("--script");
      if (!v) return r;
      o.script = *v;
    } else {
      r.error = "unknown option \"" + a + "\" (see --help)";
      return r;
    }
  }
  return r;
}

// One raw literal, printed as it stands; a closing parenthesis straight before a double quote
// would end it early. The default size repeats Options, and exit statuses 3 and 4 repeat
// kContentFailure and kNoDisplay in GameApp.cpp, so change them together.
const char* UsageText() {
  return R"(Usage: quizzaro [--headless|--offscreen [--gl]] [--size WxH] [--data-dir DIR] [--assets DIR]
                [--seed N] [--now "yyyy/MM/dd HH:mm:ss"] [--ads house|none] [--update-url URL]
                [--promo-url URL] [--script FILE]

--version prints the game's version. Modes: a real window by default (mouse = touch, Escape = back); --offscreen draws into memory
(screenshots work, no window); --headless draws nothing.
  --gl            with --offscreen: draw with the GL renderer over EGL (Mesa's llvmpipe without a GPU),
                  as a device's renderer draws; SDL's software renderer when there is no EGL
  --size WxH      screen size in pixels (default 1080x1920)
  --data-dir DIR  where the player's progress is kept (default $XDG_DATA_HOME/quizzaro)
  --assets DIR    read the packaged resources from DIR
  --seed N        seed of the random source
  --now TIME      the wall clock starts at TIME and follows the game's frames
  --ads house|none  house: the game's own house ads fill every ad (videos, interstitials, banner);
                  none: no ad ever loads (default: the build's setting)
  --update-url URL  the server whose URL/quizzaro.json asks this version to update; "" fetches
                  nothing (default: the build's setting)
  --promo-url URL  the promotion folder of the maker's server: URL/PushConfig lists the sibling apps,
                  URL/<package id> is each app's tile package; "" fetches nothing (default: the
                  build's setting)
  --script FILE   run FILE with virtual time, then exit

Script commands, one per line ('#' starts a comment; "double quotes" group words):
  wait SECONDS               advance virtual time in 1/60 s frames
  frames N                   advance N frames
  tap PATH                   press and release the node at PATH (names from the scene root joined
                             by '/'); fails when it is absent, hidden or covered
  tapxy X Y                  tap at design-canvas coordinates (0..1080, 0..1920 from the top left)
  type TEXT                  type TEXT into the text box last tapped
  back                       the back key
  screenshot FILE.png        save the current frame (needs --offscreen or a window)
  dump-tree FILE.json        every node: path, active, rect, text, sprite, alpha
  dump-store FILE.json       every stored key: {"type": ..., "value": ...}
  set KEY int|float|string VALUE
                             store a value; set lines before the first wait/frames apply before
                             the first frame
  expect-scene NAME          the active scene is NAME
  expect-text PATH TEXT      the text of the node at PATH is TEXT
  expect-active PATH true|false
  expect-store KEY VALUE     the stored value of KEY is VALUE
  log FILE                   append every log line to FILE from now on
  open-scene NAME            change to the scene NAME (through the scene switcher once it exists)
  play-category CATEGORY     on a classic level screen, start a level on CATEGORY without the roll
  answer right|wrong         tap the right (or a wrong) option of the question in play
  ui-language LANGUAGE       screens built from now on show the UI texts of LANGUAGE (the
                             questions keep the stored language)
  kill                       end the process at once, as the system's kill does (no flush)
  await-promo                let frames pass at the real pace until the promotion (--promo-url) has
                             loaded its tiles or given up
  quit                       stop here

Exit status: 0 the script ran to its end (or the window was closed), 1 an expectation failed or a
node was missing (the message names the script line), 2 usage error, 3 the game content could not
be loaded, 4 the window (or offscreen renderer) could not be opened.
)";
}

}  // namespace app
