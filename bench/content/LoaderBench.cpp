// The boot's content loader (decipher + parse of every list and bank) against two references on the
// same enciphered bytes: the floor (read the files, one memcpy) and the `openssl enc -d -base64` command.
// Throughput is MB/s of enciphered input, in wall time (the command runs in another process).
//
// The openssl command cannot read our exact format (the swapped bytes break its CBC padding check and it
// knows nothing of the trailer), so it gets a standard-format file of the same size: the same plain text
// enciphered without the swap, as one Base64 line.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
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

constexpr int kSyntheticQuestions = 50000;
constexpr int kSyntheticCategories = 20;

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

ContentSet& Shipped() {
  static ContentSet set = [] {
    ContentSet s;
    s.assets = QUIZZARO_ASSETS_DIR;
    Collect(s);
    return s;
  }();
  return set;
}

void Put(const fs::path& assets, const std::string& name, const std::string& text) {
  engine::Files::WriteAtomically(assets / (name + ".txt"), game::TextJiami::Encrypt(text) + "#quizzaro");
}

// 50,000 category-bank questions of typical length spread over the five languages, plus short lists.
ContentSet& Synthetic() {
  static ContentSet set = [] {
    ContentSet s;
    s.assets = fs::temp_directory_path() / "quizzaro-synthetic-content";
    fs::remove_all(s.assets);
    const int perBank = kSyntheticQuestions / (kSyntheticCategories * static_cast<int>(GameCommon::kQuestionLanguages));
    std::string list;
    for (int c = 0; c < kSyntheticCategories; ++c) list += "Category" + std::to_string(c) + "  " + std::to_string(c) + "\n";
    for (size_t l = 0; l < GameCommon::kQuestionLanguages; ++l) {
      const std::string& language = GameCommon::languageList[l];
      for (const char* group : {"Normal", "New"}) Put(s.assets, game::ContentPaths::CategoryList(language, group), list);
      for (int c = 0; c < kSyntheticCategories; ++c) {
        std::string bank;
        for (int q = 0; q < perBank; ++q) {
          const std::string number = std::to_string(q);
          bank.append("c").append(std::to_string(c)).append("q").append(number);
          bank.append("\tNONE\tWhich of these is the question number ").append(number);
          bank.append(" of a synthetic bank, written to be as long as a real one?\tThe right answer\tA wrong answer\t"
                      "Another wrong one\tThe last wrong one\n");
        }
        Put(s.assets, game::ContentPaths::CategoryBank(language, "Category" + std::to_string(c)), bank);
      }
    }
    for (const std::string& language : GameCommon::languageList) {
      Put(s.assets, game::ContentPaths::NewGameplay(language), "n1\tA short list?\tYes\tNo\tMaybe\tNever\n");
    }
    Collect(s);
    return s;
  }();
  return set;
}

ContentSet& Pick(const benchmark::State& state) { return state.range(0) == 0 ? Shipped() : Synthetic(); }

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

// Argument 0: the shipped content; 1: the synthetic 50,000 questions.
BENCHMARK(BM_Loader)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Floor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpensslCommand)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
