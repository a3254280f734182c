// The boot's content loader (decipher + parse of every list and bank), on the shipped content and on
// 4 and 16 times as many questions, against two references on the same enciphered bytes: the floor (read the files, one memcpy) and the `openssl enc -d -base64` command.
// Throughput is MB/s of enciphered input, in wall time (the command runs in another process).
//
// The openssl command cannot read our exact format (the swapped bytes break its CBC padding check and it
// knows nothing of the trailer), so it gets a standard-format file of the same size: the same plain text
// enciphered without the swap, as one Base64 line.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/crypto/Aes128Cbc.h"
#include "engine/crypto/Base64.h"
#include "engine/res/Files.h"
#include "engine/res/Paths.h"
#include "engine/store/Store.h"
#include "game/content/ContentPaths.h"
#include "game/content/GameData.h"
#include "game/content/TextJiami.h"
#include "game/content/TriviaReader.h"
#include "game/state/GameCommon.h"

namespace fs = std::filesystem;
using game::GameCommon;

namespace {


struct ContentSet {
  fs::path assets;
  std::vector<fs::path> files;  // every content resource
  size_t bytes = 0;
  fs::path opensslFile;         // the standard-format equivalent
};

std::string Hex(const uint8_t* data, size_t n) {
  static const char* digits = "0123456789abcdef";
  std::string hex;
  for (size_t i = 0; i < n; ++i) hex += {digits[data[i] >> 4], digits[data[i] & 15]};
  return hex;
}

std::array<uint8_t, 16> ContentKey() {
  std::array<uint8_t, 16> key{};
  const std::string text = "qwzt83rv";  // the default build setting; the comparison needs only a key
  for (size_t i = 0; i < 8; ++i) key[2 * i] = static_cast<uint8_t>(text[i]);
  return key;
}

void Collect(ContentSet& set) {
  for (const auto& entry : fs::recursive_directory_iterator(set.assets)) {
    const std::string rel = fs::relative(entry.path(), set.assets).generic_string();
    const bool content = rel.find("/CategoryDic/") != std::string::npos || rel.starts_with("NewGameplay/") ||
                         rel.ends_with("/category.txt");
    if (entry.is_regular_file() && content) {
      set.files.push_back(entry.path());
      set.bytes += fs::file_size(entry.path());
    }
  }
  // The same plain text in one standard openssl file, so both decipher the same amount of data.
  std::string plain;
  for (const auto& file : set.files) plain += *game::TextJiami::Decrypt(*engine::Files::ReadText(file));
  const auto key = ContentKey();
  const auto cipher = *engine::Aes128Cbc::Encrypt(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(plain.data()), plain.size()), key, key);
  set.opensslFile = fs::temp_directory_path() / ("quizzaro-openssl-" + set.assets.filename().string() + ".b64");
  engine::Files::WriteAtomically(set.opensslFile, engine::Base64::Encode(cipher));
}

// The shipped content with every bank and question list `times` as long (its lines repeated), the
// category lists as they are.
ContentSet& Multiplied(int times) {
  static std::map<int, ContentSet> sets;
  auto [it, fresh] = sets.try_emplace(times);
  ContentSet& s = it->second;
  if (!fresh) return s;
  if (times == 1) {
    s.assets = QUIZZARO_ASSETS_DIR;
    Collect(s);
    return s;
  }
  s.assets = fs::temp_directory_path() / ("quizzaro-content-x" + std::to_string(times));
  fs::remove_all(s.assets);
  for (const fs::path& file : Multiplied(1).files) {
    const fs::path rel = fs::relative(file, Multiplied(1).assets);
    std::string plain = *game::TextJiami::Decrypt(*engine::Files::ReadText(file));
    if (!rel.generic_string().ends_with("/category.txt")) {
      // Up to the first empty line: what follows it is never read.
      const size_t stop = plain.find("\n\n");
      std::string lines = plain.substr(0, stop == std::string::npos ? plain.size() : stop + 1);
      if (!lines.empty() && lines.back() != '\n') lines += '\n';
      plain.clear();
      for (int i = 0; i < times; ++i) plain += lines;
    }
    engine::Files::WriteAtomically(s.assets / rel, game::TextJiami::Encrypt(plain) + "#quizzaro");
  }
  Collect(s);
  return s;
}

ContentSet& Pick(const benchmark::State& state) { return Multiplied(static_cast<int>(state.range(0))); }

void BM_Loader(benchmark::State& state) {
  ContentSet& set = Pick(state);
  engine::Store::UseInMemory();
  engine::Paths::SetAssetsDir(set.assets);
  for (auto _ : state) {
    game::GameData::Language_categoryList.clear();
    game::GameData::language_CategoryDic.clear();
    game::TriviaReader::Language_QuestionList.clear();
    if (!game::GameData::LoadCategoryList() || !game::TriviaReader::LoadList() || !game::GameData::LoadCategoryDic()) {
      state.SkipWithError("content does not load");
      return;
    }
    benchmark::DoNotOptimize(game::GameData::language_CategoryDic.size());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * set.bytes));
  state.counters["input_MB"] = static_cast<double>(set.bytes) / 1e6;
}

void BM_Floor(benchmark::State& state) {
  ContentSet& set = Pick(state);
  std::vector<char> copy;
  for (auto _ : state) {
    for (const auto& file : set.files) {
      const auto bytes = engine::Files::ReadText(file);
      copy.resize(bytes->size());
      std::memcpy(copy.data(), bytes->data(), bytes->size());
      benchmark::DoNotOptimize(copy.data());
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * set.bytes));
}

void BM_OpensslCommand(benchmark::State& state) {
  ContentSet& set = Pick(state);
  const auto key = ContentKey();
  const std::string hex = Hex(key.data(), key.size());
  const std::string command = "openssl enc -d -aes-128-cbc -base64 -A -K " + hex + " -iv " + hex + " -in '" +
                              set.opensslFile.string() + "'";
  std::vector<char> out(1 << 16);
  for (auto _ : state) {
    FILE* pipe = popen(command.c_str(), "r");
    size_t total = 0;
    while (size_t n = std::fread(out.data(), 1, out.size(), pipe)) total += n;
    if (pclose(pipe) != 0 || total == 0) {
      state.SkipWithError("openssl failed");
      return;
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fs::file_size(set.opensslFile)));
}

// Argument: how many times the shipped content (1: as shipped).
BENCHMARK(BM_Loader)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Floor)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpensslCommand)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
