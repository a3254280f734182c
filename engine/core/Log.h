// Leveled log with pluggable sinks; tests capture it line by line through LogCapture.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

const char* LogLevelName(LogLevel level);

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Write(LogLevel level, std::string_view message);
  static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }

  /// Adds a sink that sees every line; returns an id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);

  /// Lines below this level are not echoed to stderr (sinks still see them). Default: Warning.
  static void SetConsoleLevel(LogLevel level);
};

/// Collects every log line written while it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> Lines() const;
  bool Contains(std::string_view fragment) const;
  size_t Count(std::string_view fragment) const;
  void Clear();

 private:
  int sinkId_;
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
};

}  // namespace engine
