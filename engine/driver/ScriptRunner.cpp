/*
 * Turns script text into calls on a table of named commands and stops at the first one that does
 * not complete. The text becomes numbered word lists; the first word picks an entry in commands_
 * and the rest are its arguments. Commands that inject input only queue it, so they step one frame
 * afterwards to let the game react before the next line. A caller may apply the leading `set`
 * lines first; leadingSetsApplied_ then keeps the following Run from applying them twice.
 */
#include "engine/driver/ScriptRunner.h"

#include <charconv>
#include <cstdlib>
#include <optional>
#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/core/Log.h"
#include "engine/driver/TreeDump.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Lets the last argument of a command hold spaces without quotes. Runs of unquoted blanks come
// back as one space, since SplitWords has already dropped them.
std::string Join(const std::vector<std::string>& words, size_t from) {
  std::string out;
  for (size_t i = from; i < words.size(); ++i) {
    if (i > from) out += ' ';
    out += words[i];
  }
  return out;
}

// The whole string must be the number: "12x", an empty string and a value outside T's range all
// fail. from_chars takes neither leading blanks nor a plus sign, so "+5" fails too.
template <class T>
bool ParseNumber(const std::string& s, T& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end;
}

bool ParseFloat(const std::string& s, float& out) {
  // from_chars for float is missing in some standard libraries of our targets; strtof is exact too.
  if (s.empty()) return false;
  // strtof stops at the first character it cannot use, so "1.5s" leaves `end` on the 's' and fails
  // the comparison below. It also reads "inf" and "nan", so a caller that needs a finite range
  // must check it.
  char* end = nullptr;
  out = std::strtof(s.c_str(), &end);
  return end == s.c_str() + s.size();
}

// Binary mode writes newlines unchanged on every platform. A path that cannot be opened leaves the
// stream failed, which makes the result false.
bool WriteFile(const std::string& path, const std::string& text) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f << text;
  return static_cast<bool>(f);
}

// Marks the end of the leading `set` block. ApplyLeadingSets and Run both ask here, so they agree
// on where the block stops.
bool IsTimeCommand(const std::string& word) { return word == "wait" || word == "frames"; }

/// The words of each script line, with its 1-based line number; comments and blank lines dropped.
std::vector<std::pair<size_t, std::vector<std::string>>> Lines(const std::string& text) {
  std::vector<std::pair<size_t, std::vector<std::string>>> lines;
  std::istringstream in(text);
  std::string line;
  size_t number = 0;
  while (std::getline(in, line)) {
    // Counted before blank lines are dropped, so the numbers in messages match the script as an
    // editor shows it.
    ++number;
    // getline removes only the '\n'; with CRLF line ends the '\r' would otherwise stick to the
    // last word.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto words = ScriptRunner::SplitWords(line);
    // Each kept line has at least one word, which is what lets callers read words[0] unchecked.
    if (!words.empty()) lines.emplace_back(number, std::move(words));
  }
  return lines;
}

// Returns null with the reason in `why`; `why` is untouched when a node is returned.
Node* FindVisible(const std::string& path, std::string& why) {
  Node* node = SceneManager::FindNode(path);
  if (!node) {
    why = "no node at \"" + path + "\"";
  } else if (!node->activeInHierarchy()) {
    why = "node \"" + path + "\" is hidden";
    return nullptr;
  }
  return node;
}

}  // namespace

ScriptRunner::ScriptRunner(FrameStep step, Screenshot screenshot)
    : step_(std::move(step)), screenshot_(std::move(screenshot)) {
  // Built-ins go in first, so a later Register with the same name replaces one.
  RegisterBuiltins();
}

ScriptRunner::~ScriptRunner() {
  // The sink would otherwise stay registered with the log after this runner is gone. Zero means
  // that no sink was added.
  if (logSink_) Log::RemoveSink(logSink_);
}

void ScriptRunner::Register(const std::string& name, Command command) { commands_[name] = std::move(command); }

// Walks the line once with two flags. inWord is kept apart from word.empty() so that "" still
// yields a word, an empty one. For example, `set name string "a b" # x` gives four words: set,
// name, string and a b. An unclosed quote takes in the rest of the line.
std::vector<std::string> ScriptRunner::SplitWords(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false, quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    // Outside quotes a '#' ends the line even in the middle of a word: `a#b` gives just a.
    if (!quoted && c == '#') break;
    if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
      word += line[++i];
      inWord = true;
    } else if (c == '"') {
      quoted = !quoted;
      inWord = true;
    } else if (!quoted && (c == ' ' || c == '\t')) {
      if (inWord) words.push_back(std::move(word));
      // A moved-from string has an unspecified value, so it is cleared before the next word
      // starts.
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(std::move(word));
  return words;
}

// The quit check comes before each step, so a long wait ends at the first frame after a quit
// request.
void ScriptRunner::Frames(long count) {
  for (long i = 0; i < count && !Engine::quitRequested(); ++i) step_(kFrameSeconds);
}

ScriptResult ScriptRunner::ApplyLeadingSets(const std::string& scriptText) {
  leadingSetsApplied_ = 0;
  for (const auto& [number, words] : Lines(scriptText)) {
    if (IsTimeCommand(words[0])) break;
    if (words[0] != "set") continue;
    const CommandOutcome outcome = Execute(words);
    if (outcome.status != ScriptStatus::Completed) {
      return {outcome.status, "line " + std::to_string(number) + ": " + outcome.message};
    }
    leadingSetsApplied_ = number;
  }
  return {};
}

ScriptResult ScriptRunner::Run(const std::string& scriptText) {
  // The leading sets belong to this script only; a later script on this runner applies its own.
  const size_t setsApplied = std::exchange(leadingSetsApplied_, 0);
  bool reachedTime = false;
  for (const auto& [number, words] : Lines(scriptText)) {
    if (IsTimeCommand(words[0])) reachedTime = true;
    // Skipping goes by line number, so Run must get the same text that ApplyLeadingSets got.
    // Without that earlier call setsApplied is 0, and no line is skipped because numbers start at
    // 1.
    if (!reachedTime && words[0] == "set" && number <= setsApplied) continue;
    const CommandOutcome outcome = Execute(words);
    if (outcome.status != ScriptStatus::Completed) {
      ScriptResult r{outcome.status, "line " + std::to_string(number) + ": " + outcome.message};
      Log::Error("script " + r.message);
      return r;
    }
    // The game may quit under the script (window closed, stop signal): what follows cannot run.
    if (quit_ || Engine::quitRequested()) return {ScriptStatus::Completed, {}, true};
  }
  return {};
}

ScriptResult ScriptRunner::RunFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  // No line has run yet, so this message carries no line number and is not logged here.
  if (!f) return {ScriptStatus::UsageError, "cannot read script \"" + path + "\""};
  std::stringstream text;
  text << f.rdbuf();
  return Run(text.str());
}

// `words` must not be empty. The command name is removed, so a[0] in a handler is the first
// argument.
CommandOutcome ScriptRunner::Execute(const std::vector<std::string>& words) {
  auto it = commands_.find(words[0]);
  if (it == commands_.end()) return CommandOutcome::Usage("unknown command \"" + words[0] + "\" (see --help)");
  return it->second(std::vector<std::string>(words.begin() + 1, words.end()));
}

void ScriptRunner::RegisterBuiltins() {
  // Yields an outcome only when there are too few arguments; extra ones pass. The handlers capture
  // it by value because they outlive this function.
  auto need = [](const std::vector<std::string>& a, size_t n, const char* usage) -> std::optional<CommandOutcome> {
    if (a.size() < n) return CommandOutcome::Usage(std::string("usage: ") + usage);
    return std::nullopt;
  };

  Register("wait", [this, need](const auto& a) {
    if (auto u = need(a, 1, "wait SECONDS")) return *u;
    float seconds = 0;
    // A day of frames is far beyond any scenario; the bound keeps the frame count defined.
    if (!ParseFloat(a[0], seconds) || !(seconds >= 0 && seconds <= 86400)) {
      // The negated range test also brings NaN here, since every comparison with NaN is false.
      return CommandOutcome::Usage("wait needs seconds from 0 to 86400");
    }
    // Rounds to the nearest frame: 0.5 s is 30 frames, 0.01 s (0.6 of a frame) is 1, and 0.005 s
    // (0.3) is none.
    Frames(std::lround(seconds / kFrameSeconds));
    return CommandOutcome::Ok();
  });
  Register("frames", [this, need](const auto& a) {
    if (auto u = need(a, 1, "frames N")) return *u;
    long n = 0;
    if (!ParseNumber(a[0], n) || n < 0) return CommandOutcome::Usage("frames needs a count >= 0");
    Frames(n);
    return CommandOutcome::Ok();
  });
  Register("tap", [this, need](const auto& a) {
    if (auto u = need(a, 1, "tap PATH")) return *u;
    const std::string path = Join(a, 0);
    std::string why;
    Node* node = FindVisible(path, why);
    if (!node) return CommandOutcome::Fail(why);
    // IsHittable would refuse an off-screen node as well; testing this first gives the script a
    // more exact message.
    if (!Input::OnScreen(node->WorldBounds().Center())) {
      return CommandOutcome::Fail("node \"" + path + "\" lies outside the screen");
    }
    if (!Input::IsHittable(*node)) return CommandOutcome::Fail("node \"" + path + "\" is covered or takes no taps");
    Input::Tap(node->WorldBounds().Center());
    // Tap has only queued the down and the up; this frame delivers both.
    Frames(1);
    return CommandOutcome::Ok();
  });
  Register("tapxy", [this, need](const auto& a) {
    if (auto u = need(a, 2, "tapxy X Y")) return *u;
    float x = 0, y = 0;
    if (!ParseFloat(a[0], x) || !ParseFloat(a[1], y)) return CommandOutcome::Usage("tapxy needs two numbers");
    // Design-canvas coordinates: origin top left, y down, 1080 × 1920 stretched over the canvas.
    const Vec2 canvas = Scene::canvasSize;
    // Moves the origin to the centre and turns y upwards: (540, 960) becomes (0, 0), and (0, 0)
    // becomes the top left corner at (-canvas.x / 2, canvas.y / 2). Unlike `tap`, nothing checks
    // what lies at the point.
    Input::Tap({(x / 1080.0f - 0.5f) * canvas.x, (0.5f - y / 1920.0f) * canvas.y});
    Frames(1);
    return CommandOutcome::Ok();
  });
  Register("type", [this, need](const auto& a) {
    if (auto u = need(a, 1, "type TEXT")) return *u;
    // The whole text travels as one key event, not one per character.
    Input::Type(Join(a, 0));
    Frames(1);
    return CommandOutcome::Ok();
  });
  Register("back", [this](const auto&) {
    Input::PressBack();
    Frames(1);
    return CommandOutcome::Ok();
  });
  Register("screenshot", [this, need](const auto& a) {
    if (auto u = need(a, 1, "screenshot FILE.png")) return *u;
    // Calling an empty std::function would throw, so a runner built without a screenshot callback
    // answers with a usage error.
    if (!screenshot_) return CommandOutcome::Usage("screenshot needs --offscreen or a window");
    const std::string error = screenshot_(a[0]);
    return error.empty() ? CommandOutcome::Ok() : CommandOutcome::Fail(error);
  });
  Register("dump-tree", [need](const auto& a) {
    if (auto u = need(a, 1, "dump-tree FILE.json")) return *u;
    return WriteFile(a[0], DumpTreeJson()) ? CommandOutcome::Ok() : CommandOutcome::Fail("cannot write " + a[0]);
  });
  Register("dump-store", [need](const auto& a) {
    if (auto u = need(a, 1, "dump-store FILE.json")) return *u;
    return WriteFile(a[0], DumpStoreJson()) ? CommandOutcome::Ok() : CommandOutcome::Fail("cannot write " + a[0]);
  });
  Register("set", [need](const auto& a) {
    // An empty string value has to be written as "", which still counts as the third word.
    if (auto u = need(a, 3, "set KEY int|float|string VALUE")) return *u;
    const std::string& key = a[0];
    const std::string& type = a[1];
    const std::string value = Join(a, 2);
    Store& store = Store::Current();
    if (type == "int") {
      // Parsing straight into 32 bits makes 2147483648 an error instead of letting it wrap. The
      // store is touched only after the value has parsed.
      int32_t v = 0;
      if (!ParseNumber(value, v)) return CommandOutcome::Usage("not a 32-bit integer: " + value);
      store.SetInt(key, v);
    } else if (type == "float") {
      float v = 0;
      if (!ParseFloat(value, v)) return CommandOutcome::Usage("not a number: " + value);
      store.SetFloat(key, v);
    } else if (type == "string") {
      store.SetString(key, value);
    } else {
      return CommandOutcome::Usage("set type must be int, float or string");
    }
    return CommandOutcome::Ok();
  });
  Register("expect-scene", [need](const auto& a) {
    if (auto u = need(a, 1, "expect-scene NAME")) return *u;
    const std::string active = SceneManager::ActiveSceneName();
    if (active == a[0]) return CommandOutcome::Ok();
    return CommandOutcome::Fail("expected scene \"" + a[0] + "\", active is \"" + active + "\"");
  });
  Register("expect-text", [need](const auto& a) {
    if (auto u = need(a, 2, "expect-text PATH TEXT")) return *u;
    // The path is a single word here, so one with spaces needs quotes; the words after it form the
    // text. Hidden nodes are accepted as well.
    Node* node = SceneManager::FindNode(a[0]);
    if (!node) return CommandOutcome::Fail("no node at \"" + a[0] + "\"");
    const Text* text = node->GetComponent<Text>();
    if (!text) return CommandOutcome::Fail("node \"" + a[0] + "\" has no text");
    const std::string expected = Join(a, 1);
    if (text->text == expected) return CommandOutcome::Ok();
    return CommandOutcome::Fail("text of \"" + a[0] + "\" is \"" + text->text + "\", expected \"" + expected + "\"");
  });
  Register("expect-active", [need](const auto& a) {
    if (auto u = need(a, 2, "expect-active PATH true|false")) return *u;
    if (a[1] != "true" && a[1] != "false") return CommandOutcome::Usage("expect-active needs true or false");
    Node* node = SceneManager::FindNode(a[0]);
    if (!node) return CommandOutcome::Fail("no node at \"" + a[0] + "\"");
    const bool expected = a[1] == "true";
    if (node->activeInHierarchy() == expected) return CommandOutcome::Ok();
    // Reached only when the state differs from the expected one, so expecting true means that the
    // node is hidden.
    return CommandOutcome::Fail("node \"" + a[0] + "\" is " + (expected ? "hidden" : "active"));
  });
  Register("expect-store", [need](const auto& a) {
    if (auto u = need(a, 2, "expect-store KEY VALUE")) return *u;
    Store& store = Store::Current();
    const std::string expected = Join(a, 1);
    for (const StoreEntry& e : store.Snapshot()) {
      if (e.key != a[0]) continue;
      bool equal = false;
      std::string actual;
      // The stored type decides how to compare. Integers compare as text, so 07 does not match a
      // stored 7.
      if (const auto* i = std::get_if<int32_t>(&e.value)) {
        actual = std::to_string(*i);
        equal = actual == expected;
      } else if (const auto* f = std::get_if<float>(&e.value)) {
        float want = 0;
        actual = std::to_string(*f);
        // Compares parsed values, because to_string prints six decimals: a stored 0.1 prints as
        // 0.100000 and would not equal the text 0.1.
        equal = ParseFloat(expected, want) && want == *f;
      } else {
        actual = std::get<std::string>(e.value);
        equal = actual == expected;
      }
      if (equal) return CommandOutcome::Ok();
      return CommandOutcome::Fail("store \"" + a[0] + "\" is " + actual + ", expected " + expected);
    }
    return CommandOutcome::Fail("store has no key \"" + a[0] + "\"");
  });
  Register("log", [this, need](const auto& a) {
    if (auto u = need(a, 1, "log FILE")) return *u;
    // Drops the sink of an earlier `log`, so lines go to one file at a time.
    if (logSink_) Log::RemoveSink(logSink_);
    logFile_ = a[0];
    // The sink shares ownership of the stream, which keeps the file open after this handler
    // returns. Append mode keeps what the file already held.
    auto file = std::make_shared<std::ofstream>(logFile_, std::ios::app);
    if (!*file) return CommandOutcome::Fail("cannot write " + logFile_);
    logSink_ = Log::AddSink([file](LogLevel level, std::string_view line) {
      *file << '[' << LogLevelName(level) << "] " << line << '\n';
      file->flush();
    });
    return CommandOutcome::Ok();
  });
  Register("quit", [this](const auto&) {
    // quit_ ends Run after this line, while RequestQuit tells the engine itself.
    quit_ = true;
    Engine::RequestQuit();
    return CommandOutcome::Ok();
  });
}

}  // namespace engine
