// A store file of any content: opening it either reads it or moves it aside for a fresh store that
// works; it never crashes, and a usable store always results.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/StoreFile.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fs::path dir = [] {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    const fs::path d = fs::temp_directory_path() / ("quizzaro-store-fuzz-" + std::to_string(getpid()));
    fs::create_directories(d);
    return d;
  }();
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string file = (dir / "prefs.sqlite").string();
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  std::vector<engine::StoreEntry> entries;
  engine::StoreFile::Opened opened = engine::StoreFile::Open(file, entries, std::chrono::milliseconds(0));
  if (!opened.file) __builtin_trap();  // nothing else holds the file: damaged or not, a store must open
  engine::StoreBatch batch;
  const std::string key = "fuzz";
  batch.Add(key, engine::StoreValue(int32_t{1}));
  if (!opened.file->Commit(batch)) __builtin_trap();
  return 0;
}
