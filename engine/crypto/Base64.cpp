#include "engine/crypto/Base64.h"

#include <array>

#if defined(__x86_64__)
#include <immintrin.h>
#define QUIZZARO_BASE64_AVX2 1
#endif

namespace engine {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// One table per position in a quad, each holding the 6-bit value already shifted into place, so a
// quad decodes with four loads and three ORs. Any character outside the alphabet sets kBad.
constexpr uint32_t kBad = 0x01000000;

struct QuadTables {
  std::array<std::array<uint32_t, 256>, 4> shifted{};
};

constexpr QuadTables MakeQuadTables() {
  QuadTables t;
  for (auto& table : t.shifted) table.fill(kBad);
  for (uint32_t v = 0; v < 64; ++v) {
    const auto c = static_cast<unsigned char>(kAlphabet[v]);
    t.shifted[0][c] = v << 18;
    t.shifted[1][c] = v << 12;
    t.shifted[2][c] = v << 6;
    t.shifted[3][c] = v;
  }
  return t;
}

constexpr QuadTables kTables = MakeQuadTables();

uint32_t SextetOf(char c) { return kTables.shifted[3][static_cast<unsigned char>(c)]; }

struct Cursor {
  const char* in;
  const char* end;
  uint8_t* out;
  uint8_t* outEnd;
};

void PutTriple(uint8_t* out, uint32_t v) {
  out[0] = static_cast<uint8_t>(v >> 16);
  out[1] = static_cast<uint8_t>(v >> 8);
  out[2] = static_cast<uint8_t>(v);
}

// Decodes whole quads of alphabet characters; stops at the first quad holding anything else.
void DecodeQuads(Cursor& c) {
  const auto* in = reinterpret_cast<const unsigned char*>(c.in);
  const auto* end = reinterpret_cast<const unsigned char*>(c.end);
  uint8_t* out = c.out;
  while (end - in >= 4) {
    const uint32_t v = kTables.shifted[0][in[0]] | kTables.shifted[1][in[1]] | kTables.shifted[2][in[2]] |
                       kTables.shifted[3][in[3]];
    if (v & kBad) break;
    PutTriple(out, v);
    in += 4;
    out += 3;
  }
  c.in = reinterpret_cast<const char*>(in);
  c.out = out;
}

#ifdef QUIZZARO_BASE64_AVX2
// 32 characters → 24 bytes per step: classify and translate with nibble lookups, then pack the
// sextets with multiply-adds (the method of Muła and Lemire). Any block with a character outside
// the alphabet is left for the scalar path, which finds and judges it.
[[gnu::target("avx2")]] void DecodeBlocksAvx2(Cursor& c) {
  const __m256i lutLo = _mm256_setr_epi8(0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x13, 0x1A,
                                         0x1B, 0x1B, 0x1B, 0x1A, 0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11,
                                         0x11, 0x11, 0x13, 0x1A, 0x1B, 0x1B, 0x1B, 0x1A);
  const __m256i lutHi = _mm256_setr_epi8(0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08, 0x10, 0x10, 0x10, 0x10,
                                         0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08,
                                         0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10);
  const __m256i lutRoll = _mm256_setr_epi8(0, 16, 19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0, 0, 16, 19, 4,
                                           -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0);
  const __m256i mask2F = _mm256_set1_epi8(0x2F);
  const __m256i mergePairs = _mm256_set1_epi32(0x01400140);
  const __m256i mergeQuads = _mm256_set1_epi32(0x00011000);
  const __m256i pickBytes = _mm256_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1, 2, 1, 0, 6, 5,
                                             4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
  const __m256i joinLanes = _mm256_setr_epi32(0, 1, 2, 4, 5, 6, -1, -1);

  const char* in = c.in;
  uint8_t* out = c.out;
  // The store writes 32 bytes of which 24 are output, hence the room check.
  while (c.end - in >= 32 && c.outEnd - out >= 32) {
    const __m256i text = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in));
    const __m256i hiNibbles = _mm256_and_si256(_mm256_srli_epi32(text, 4), mask2F);
    const __m256i loNibbles = _mm256_and_si256(text, mask2F);
    const __m256i lo = _mm256_shuffle_epi8(lutLo, loNibbles);
    const __m256i hi = _mm256_shuffle_epi8(lutHi, hiNibbles);
    if (!_mm256_testz_si256(lo, hi)) break;
    const __m256i isSlash = _mm256_cmpeq_epi8(text, mask2F);
    const __m256i roll = _mm256_shuffle_epi8(lutRoll, _mm256_add_epi8(isSlash, hiNibbles));
    const __m256i sextets = _mm256_add_epi8(text, roll);
    const __m256i pairs = _mm256_maddubs_epi16(sextets, mergePairs);
    const __m256i quads = _mm256_madd_epi16(pairs, mergeQuads);
    const __m256i packed = _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(quads, pickBytes), joinLanes);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), packed);
    in += 32;
    out += 24;
  }
  c.in = in;
  c.out = out;
}

bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}
#endif

bool IsLineBreak(char ch) { return ch == '\n' || ch == '\r'; }

enum class Step { Continue, Finished, Invalid };

// Decodes one quad the fast paths refused: one with line breaks inside, the padded final quad,
// or invalid text. Consumes at least one character unless it fails.
Step DecodeOneQuadCarefully(Cursor& c, Base64::LineBreaks lineBreaks) {
  const bool skipBreaks = lineBreaks == Base64::LineBreaks::Skip;
  uint32_t value = 0;
  int count = 0;    // characters of the quad seen, padding included
  int padding = 0;
  while (c.in != c.end && count < 4) {
    const char ch = *c.in++;
    if (skipBreaks && IsLineBreak(ch)) continue;
    if (ch == '=') {
      if (count < 2) return Step::Invalid;
      ++padding;
    } else {
      const uint32_t sextet = SextetOf(ch);
      if (padding > 0 || (sextet & kBad)) return Step::Invalid;
      value |= sextet << (6 * (3 - count));
    }
    ++count;
  }
  if (count == 0) return Step::Finished;  // only line breaks were left
  if (count < 4) return Step::Invalid;    // unpadded tail
  if (padding == 0) {
    PutTriple(c.out, value);
    c.out += 3;
    return Step::Continue;
  }
  *c.out++ = static_cast<uint8_t>(value >> 16);
  if (padding == 1) *c.out++ = static_cast<uint8_t>(value >> 8);
  // Padding ends the text; only line breaks may follow.
  for (; c.in != c.end; ++c.in) {
    if (!(skipBreaks && IsLineBreak(*c.in))) return Step::Invalid;
  }
  return Step::Finished;
}

}  // namespace

std::optional<size_t> Base64::DecodeTo(std::string_view text, std::span<uint8_t> out, LineBreaks lineBreaks) {
  if (out.size() < MaxDecodedSize(text.size())) return std::nullopt;
  Cursor c{text.data(), text.data() + text.size(), out.data(), out.data() + out.size()};
#ifdef QUIZZARO_BASE64_AVX2
  const bool vector = HasAvx2();
#endif
  while (true) {
#ifdef QUIZZARO_BASE64_AVX2
    if (vector) DecodeBlocksAvx2(c);
#endif
    DecodeQuads(c);
    if (c.in == c.end) break;
    const Step step = DecodeOneQuadCarefully(c, lineBreaks);
    if (step == Step::Invalid) return std::nullopt;
    if (step == Step::Finished) break;
  }
  return static_cast<size_t>(c.out - out.data());
}

bool Base64::DecodeInto(std::string_view text, std::vector<uint8_t>& out, LineBreaks lineBreaks) {
  out.resize(MaxDecodedSize(text.size()));
  const auto length = DecodeTo(text, out, lineBreaks);
  out.resize(length.value_or(0));
  return length.has_value();
}

std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view text, LineBreaks lineBreaks) {
  std::vector<uint8_t> out;
  if (!DecodeInto(text, out, lineBreaks)) return std::nullopt;
  return out;
}

std::string Base64::Encode(std::span<const uint8_t> data) {
  std::string text((data.size() + 2) / 3 * 4, '=');
  char* out = text.data();
  size_t i = 0;
  for (; i + 3 <= data.size(); i += 3) {
    const uint32_t v = (uint32_t{data[i]} << 16) | (uint32_t{data[i + 1]} << 8) | data[i + 2];
    *out++ = kAlphabet[(v >> 18) & 63];
    *out++ = kAlphabet[(v >> 12) & 63];
    *out++ = kAlphabet[(v >> 6) & 63];
    *out++ = kAlphabet[v & 63];
  }
  const size_t rest = data.size() - i;
  if (rest > 0) {
    const uint32_t v = (uint32_t{data[i]} << 16) | (rest == 2 ? uint32_t{data[i + 1]} << 8 : 0u);
    out[0] = kAlphabet[(v >> 18) & 63];
    out[1] = kAlphabet[(v >> 12) & 63];
    if (rest == 2) out[2] = kAlphabet[(v >> 6) & 63];
  }
  return text;
}

}  // namespace engine
