/*
 * Echoes a line to stderr when its level reaches the console level, then passes it to the sinks
 * whatever its level. Sinks run on the writing thread, in the order they were added, from a map
 * guarded by a mutex; the console level is atomic and needs no lock. LogCapture registers itself
 * as such a sink and gathers lines under a mutex of its own.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <map>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::map<int, Log::Sink> sinks;
  int nextId = 1;
  std::atomic<int> consoleLevel{static_cast<int>(LogLevel::Warning)};
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
  LogState& state = State();
  if (static_cast<int>(level) >= state.consoleLevel.load()) {
    // The explicit length is needed because a string_view need not end in a null character.
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(message.size()), message.data());
  }
  // Copy so a sink may add or remove sinks without deadlocking.
  std::map<int, Sink> sinks;
  {
    std::lock_guard lock(state.mutex);
    sinks = state.sinks;
  }
  for (auto& [id, sink] : sinks) sink(level, message);
}

int Log::AddSink(Sink sink) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  // Ids only count up, so a removed sink's id is not handed to a later one.
  int id = state.nextId++;
  state.sinks.emplace(id, std::move(sink));
  return id;
}

void Log::RemoveSink(int id) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.sinks.erase(id);
}

void Log::SetConsoleLevel(LogLevel level) { State().consoleLevel = static_cast<int>(level); }

LogCapture::LogCapture()
    : sinkId_(Log::AddSink([this](LogLevel, std::string_view line) {
        // Write has released the log's mutex by now, so lines from several threads can arrive at
        // once.
        std::lock_guard lock(mutex_);
        lines_.emplace_back(line);
      })) {}

LogCapture::~LogCapture() { Log::RemoveSink(sinkId_); }

std::vector<std::string> LogCapture::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

size_t LogCapture::Count(std::string_view fragment) const {
  std::lock_guard lock(mutex_);
  size_t n = 0;
  // Counts lines, not occurrences: a line holding the fragment twice adds one.
  for (const auto& line : lines_) {
    if (line.find(fragment) != std::string::npos) ++n;
  }
  return n;
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace engine
