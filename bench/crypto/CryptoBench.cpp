// Throughput of the content decoding path on 10 MB, against a plain copy of the same bytes.
#include <benchmark/benchmark.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "engine/crypto/Aes128Cbc.h"
#include "engine/crypto/Base64.h"

namespace {

constexpr size_t kTextBytes = 10 * 1024 * 1024;
constexpr std::array<uint8_t, 16> kKey = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
constexpr std::array<uint8_t, 16> kIv = {16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};

// Xorshift generator with a fixed start value, so each run measures the same bytes. The start must
// not be zero, because the shifts and xors would then yield zeros forever.
std::vector<uint8_t> SomeBytes(size_t n) {
  std::vector<uint8_t> data(n);
  uint32_t x = 2463534242u;
  for (auto& b : data) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    b = static_cast<uint8_t>(x);
  }
  return data;
}

// Ciphertext of about 7.5 MB whose Base64 text is 10 MB.
const std::vector<uint8_t>& Ciphertext() {
  // The 16 leaves room for a full padding block: 7,864,304 + 16 = 7,864,320 bytes, which divides
  // by 3 and encodes to exactly 10,485,760 characters. Built once, on first use.
  static const std::vector<uint8_t> c = *engine::Aes128Cbc::Encrypt(SomeBytes(kTextBytes / 4 * 3 - 16), kKey, kIv);
  return c;
}
const std::string& Text() {
  static const std::string t = engine::Base64::Encode(Ciphertext());
  return t;
}

void BM_Memcpy(benchmark::State& state) {
  // Fetched ahead of the loop, so building the shared text is not timed.
  const std::string& text = Text();
  std::vector<char> out(text.size());
  for (auto _ : state) {
    std::memcpy(out.data(), text.data(), text.size());
    benchmark::DoNotOptimize(out.data());
    // Together with the line above, forces the copied bytes to count as used, so the compiler
    // cannot drop the copy.
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

void BM_Base64Decode(benchmark::State& state) {
  const std::string& text = Text();
  // Allocated once outside the loop, which keeps allocation out of the measured time.
  std::vector<uint8_t> out(engine::Base64::MaxDecodedSize(text.size()));
  for (auto _ : state) {
    auto length = engine::Base64::DecodeTo(text, out);
    benchmark::DoNotOptimize(length);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

void BM_Base64DecodeLineBreaks(benchmark::State& state) {
  std::string folded;
  // Breaks the text into lines of 64 characters: 10,485,760 / 64 = 163,840 lines, each with one
  // newline added. The byte count below includes these newlines.
  for (size_t i = 0; i < Text().size(); i += 64) folded.append(Text(), i, 64).push_back('\n');
  std::vector<uint8_t> out(engine::Base64::MaxDecodedSize(folded.size()));
  for (auto _ : state) {
    auto length = engine::Base64::DecodeTo(folded, out, engine::Base64::LineBreaks::Skip);
    benchmark::DoNotOptimize(length);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(folded.size()));
}

void BM_Base64Encode(benchmark::State& state) {
  const auto& data = Ciphertext();
  for (auto _ : state) {
    auto text = engine::Base64::Encode(data);
    benchmark::DoNotOptimize(text.data());
  }
  // Counts the binary input, while the decoding runs count Base64 text, so the rates have
  // different bases.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(data.size()));
}

void BM_AesDecryptInPlace(benchmark::State& state) {
  std::vector<uint8_t> work(Ciphertext().size());
  for (auto _ : state) {
    state.PauseTiming();
    // Decryption overwrites its buffer, so the ciphertext is restored before each pass, with the
    // timer paused to leave the copy out.
    std::memcpy(work.data(), Ciphertext().data(), work.size());
    state.ResumeTiming();
    auto length = engine::Aes128Cbc::DecryptInPlace(work, kKey, kIv);
    benchmark::DoNotOptimize(length);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(work.size()));
}

// What the content loader does per resource: Base64 into a buffer, then decipher in place.
void BM_DecodeThenDecrypt(benchmark::State& state) {
  const std::string& text = Text();
  std::vector<uint8_t> out(engine::Base64::MaxDecodedSize(text.size()));
  for (auto _ : state) {
    const size_t length = *engine::Base64::DecodeTo(text, out);
    // The span covers only the decoded length, as the buffer is sized for the maximum. No restore
    // is needed here, because each pass decodes into the buffer afresh.
    auto plain = engine::Aes128Cbc::DecryptInPlace(std::span(out.data(), length), kKey, kIv);
    benchmark::DoNotOptimize(plain);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Base64Decode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Base64DecodeLineBreaks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Base64Encode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AesDecryptInPlace)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeThenDecrypt)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
