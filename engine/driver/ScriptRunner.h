// Runs a driver script: one command per line, '#' starts a comment. The same runner serves the
// command line (--script) and the scenario tests. Time is virtual: `wait` and `frames` tick the frame
// loop in 1/60 s steps as fast as the machine allows.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

/// How a script ended; the values are the process exit status.
enum class ScriptStatus { Completed = 0, ExpectationFailed = 1, UsageError = 2 };

struct ScriptResult {
  ScriptStatus status = ScriptStatus::Completed;
  /// "line N: ..." for a failure; empty on success.
  std::string message;
  /// True when the script ended with `quit`.
  bool quit = false;
};

/// A command's outcome: ok, a failed expectation / missing node (1), or a usage error (2).
struct CommandOutcome {
  ScriptStatus status = ScriptStatus::Completed;
  std::string message;
  static CommandOutcome Ok() { return {}; }
  static CommandOutcome Fail(std::string m) { return {ScriptStatus::ExpectationFailed, std::move(m)}; }
  static CommandOutcome Usage(std::string m) { return {ScriptStatus::UsageError, std::move(m)}; }
};

class ScriptRunner {
 public:
  using Command = std::function<CommandOutcome(const std::vector<std::string>& args)>;
  /// Advances the game by one frame of the given seconds.
  using FrameStep = std::function<void(float seconds)>;
  /// Saves the current frame as PNG; returns an error text, empty on success.
  using Screenshot = std::function<std::string(const std::string& path)>;

  explicit ScriptRunner(FrameStep step, Screenshot screenshot = {});

  /// Adds or replaces a command (the game registers its own this way).
  void Register(const std::string& name, Command command);
  bool Has(const std::string& name) const { return commands_.count(name) > 0; }

  /// Runs the script text. `set` lines before the first `wait`/`frames` are applied by ApplyLeadingSets.
  ScriptResult Run(const std::string& scriptText);
  ScriptResult RunFile(const std::string& path);
  /// Applies the `set` commands that stand before the first `wait` or `frames`, so a script can start
  /// from any saved state; Run then skips them.
  ScriptResult ApplyLeadingSets(const std::string& scriptText);

  /// Splits a line into words; double quotes group words ("a b"), \" and \\ escape.
  static std::vector<std::string> SplitWords(const std::string& line);
  static constexpr float kFrameSeconds = 1.0f / 60.0f;

  /// The `log FILE` target: every log line from then on is appended to it.
  const std::string& logFile() const { return logFile_; }

 private:
  void RegisterBuiltins();
  CommandOutcome Execute(const std::vector<std::string>& words);
  void Frames(long count);

  FrameStep step_;
  Screenshot screenshot_;
  std::map<std::string, Command> commands_;
  std::string logFile_;
  int logSink_ = 0;
  size_t leadingSetsApplied_ = 0;  // lines already applied by ApplyLeadingSets
  bool quit_ = false;

 public:
  ~ScriptRunner();
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;
};

}  // namespace engine
